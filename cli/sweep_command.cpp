/*
 * Turns the command line of `sweep` into a SweepRequest and passes it to the sweep layer, which
 * either outlines the sweep or writes it. RequestOf only collects arguments; judging the lists and
 * the base is left to OutlineSweep and MakeSweep, whose refusals are printed here and give status
 * 1. Results go to `out`, and notes and refusals to `err`. The separator has to be set before the
 * request is built or used, because it is not part of the request.
 */
#include "cli/sweep_command.h"

#include <optional>
#include <string>
#include <vector>

#include "cli/argument_scan.h"
#include "cli/usage_error.h"
#include "map/map_loader.h"
#include "sweep/new_sweep.h"
#include "sweep/sweep_failure.h"

namespace velmor::cli {

namespace {

// Fills the request from the words and options without opening BASE. For `sweep base.dat BLM=0,1
// SPF=1,2 --replicates 3`, base is base.dat, lists holds the two KEYWORD=LIST words in the order
// given, and replicates comes from "3". That order matters, as the first keyword is the outermost
// in the combinations.
sweep::SweepRequest RequestOf(const ScannedArguments& scanned) {
  const std::vector<std::string>& positional = scanned.Positional();
  // At least one list is required besides BASE. The check also makes the accesses to positional[0]
  // and begin() + 1 below valid.
  if (positional.size() < 2) throw UsageError("sweep takes BASE and KEYWORD=LIST...");
  sweep::SweepRequest request;
  request.base = positional[0];
  request.style = scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;
  request.lists.assign(positional.begin() + 1, positional.end());
  // out, runDir and layer stay optional: an option that is not given reaches the sweep layer as
  // absent, not as an empty string, so that the layer can choose its own default.
  request.out = scanned.Value("--out");
  request.runDir = scanned.Value("--run-dir");
  // Converted only when given, so that the request otherwise keeps the value it was constructed
  // with.
  if (const std::optional<std::string> replicates = scanned.Value("--replicates")) {
    request.replicates = sweep::ReplicateCount(*replicates);
  }
  // Falls back on the request's own initial value, so the default program is defined in one place,
  // in SweepRequest.
  request.program = scanned.Value("--trenova").value_or(request.program);
  // Takes every occurrence, unlike the options read with Value. This goes together with the
  // `.repeated = true` of this option in the table below.
  request.sbatchOptions = scanned.Values("--sbatch-option");
  request.replace = scanned.Flag("--replace");
  request.layer = scanned.Value("--layer");
  return request;
}

// --plan: the values of each keyword as a list sweep takes, and nothing written.
int PrintPlan(const sweep::SweepRequest& request, std::ostream& out, std::ostream& err) {
  try {
    // Everything that the plan prints comes from this one call, made before the first line of
    // output, so a sweep refused here prints no part of a plan.
    const sweep::SweepOutline outline = sweep::OutlineSweep(request);
    // Notes go to `err`, so `out` holds only the plan itself.
    for (const std::string& note : outline.notes) err << "velmor-cli: " << note << '\n';
    if (!outline.plannedBlm.empty()) out << "BLM=auto: " << outline.plannedBlm << '\n';
    // Writes each axis in the form that the command line takes: the values 0, 1 and 10 of BLM give
    // `BLM=0,1,10`. A range such as lin: or BLM=auto is thus shown as the explicit values it
    // stands for, and a line can be copied back as an argument.
    for (const auto& [keyword, values] : outline.axes) {
      out << keyword << '=';
      for (std::size_t i = 0; i < values.size(); ++i) out << (i > 0 ? "," : "") << values[i];
      out << '\n';
    }
    out << outline.runs << " runs of " << request.base << "; nothing written\n";
    return 0;
  } catch (const sweep::SweepRefusal& refusal) {
    err << "velmor-cli: " << refusal.what() << '\n';
    return 1;
  }
}

// Both ways through, the plan and the real sweep, share the same request and the same checks
// before it, so --plan refuses the same usage errors as the run it previews.
int RunSweep(const ScannedArguments& scanned, std::ostream& out, std::ostream& err) {
  // Its effect is kept outside this function, since nothing is returned or passed on. It therefore
  // comes first, ahead of any reading of values.
  UseSeparator(scanned.Separator());
  const sweep::SweepRequest request = RequestOf(scanned);
  // Stands before the --plan test, so a layer given to a build without map support ends with 2
  // even when nothing would be written.
  if (request.layer && !map::HasMapSupport()) {
    err << "velmor-cli: " << map::kNoMapSupport << '\n';
    return 2;
  }
  if (scanned.Flag("--plan")) return PrintPlan(request, out, err);
  // Gives each line the program's prefix. MakeSweep receives it for what it has to say while
  // working, and the refusal below uses it too. It holds `err` by reference, so it must not be
  // kept beyond this call.
  const auto note = [&err](const std::string& line) { err << "velmor-cli: " << line << '\n'; };
  try {
    // Either returns the description of a finished sweep or throws. The list of files is printed
    // only after it returns, so a refused sweep lists none.
    const sweep::SweepMade made = sweep::MakeSweep(request, note);
    for (const std::string& file : made.written) out << file << '\n';
    // The summary comes last, after one line per file. With 12 runs it reads like `12 runs of
    // base.dat in base-sweep, sweep id abcd`, and the ending about the earlier sweep is added only
    // if one was replaced.
    out << made.runs << " runs of " << request.base << " in " << made.shownDir << ", sweep id "
        << made.id << (made.replacedEarlier ? ", in place of the earlier sweep" : "") << '\n';
    return 0;
  } catch (const sweep::SweepRefusal& refusal) {
    note(refusal.what());
    return 1;
  }
}

}  // namespace

// RequestOf and RunSweep look options up by the names given here, so a renamed option has to be
// changed in both places. The header's declaration makes this const object visible to other files.
// `failureStatus` is what Run returns for a conversion or file error that escapes RunSweep, and it
// equals the status of a refusal.
const CommandEntry kSweepCommand = {
    .name = "sweep",
    .options = {kFormattedOption,
                kSeparatorOption,
                {.name = "--out",
                 .argument = "DIR",
                 .help = "the sweep's directory; default: BASE's name without its\n"
                         "extension and with -sweep, beside BASE",
                 .completes = Completes::Directories},
                {.name = "--replace",
                 .help = "replace an earlier sweep of BASE in DIR even where its runs\n"
                         "have results, which are then out of reach"},
                {.name = "--plan",
                 .help = "print the values of each keyword (and, for BLM=auto, how\n"
                         "its range was found) and write nothing"},
                {.name = "--run-dir",
                 .argument = "DIR",
                 .help = "where Trenova runs, so that BASE's relative input and output\n"
                         "directories mean what they mean now; default: BASE's\n"
                         "directory",
                 .completes = Completes::Directories},
                {.name = "--replicates",
                 .argument = "N",
                 .help = "N runs of every setting with the seeds RANDSEED, RANDSEED+1,\n"
                         "... (1, 2, ... when BASE's RANDSEED is not above 0), the\n"
                         "same in every setting; RANDSEED becomes a swept keyword"},
                {.name = "--trenova",
                 .argument = "PATH",
                 .help = "the program jobs.txt and sweep.sbatch run when TRENOVA is\n"
                         "not set",
                 .completes = Completes::Files},
                {.name = "--sbatch-option",
                 .argument = "OPTION",
                 .help = "one more #SBATCH line of sweep.sbatch, such as\n"
                         "--time=02:00:00 or --mem=4G; may be repeated",
                 .repeated = true},
                {.name = "--layer",
                 .argument = "FILE[:LAYER]",
                 .help = "the planning unit layer (a GeoPackage, a shapefile, any vector\n"
                         "file GDAL reads; LAYER names one of several), recorded in the\n"
                         "manifest, relative to DIR where it can be, for the map of\n"
                         "results --write-layer and the Sweep Results window",
                 .completes = Completes::Files}},
    .operands = "BASE KEYWORD=LIST...",
    .operandsComplete = Completes::FileThenSweepNames,
    .summary = "write a family of runs over lists of values",
    .help =
        "Writes one parameter file per combination of the lists' values, with job\n"
        "lists for GNU parallel and Slurm. LIST is v1,v2,... (values as set reads\n"
        "them; write decimals with '.'), lin:START:STOP:N (N evenly spaced values,\n"
        "both ends included) or log:START:STOP:N (N values evenly spaced in log10,\n"
        "START and STOP above 0); an integer keyword takes a range's values rounded.\n"
        "BLM=auto takes the range from the run's own files: R, the total planning\n"
        "unit cost over the total boundary length; the values 0, R x 10^k for k = -2,\n"
        "-1.5, ..., 2 and 10^4 x R, each to two significant digits. SPF=LIST\n"
        "multiplies every feature's spf by each factor (above 0), SPF[ID,...]=LIST\n"
        "those of the features named: each factor gets a copy of the species file in\n"
        "DIR, spf_TAG.dat, byte for byte the original but its spf values, which that\n"
        "setting's SPECNAME names from INPUTDIR. Several KEYWORD=LIST make every\n"
        "combination, the first keyword outermost.\n"
        "\n"
        "Each run is DIR/TAG.dat in BASE's style, with BASE's other values and lines.\n"
        "TAG joins KEYWORD-VALUE parts with '_' (values as show prints them, with\n"
        "characters other than letters, digits, '.', '-' and '+' made '-'). The run's\n"
        "SCENNAME is BASE's SCENNAME, '_', the sweep's id (four lower-case letters, new\n"
        "for each sweep), '_' and the tag in lower case (Trenova finds upper-case\n"
        "keywords inside any line); where those do not all fit in 30 characters, the\n"
        "tags with short keyword names (b BLM, n NUMITNS, s RANDSEED, r NUMREPS, ...);\n"
        "else BASE_ID_NNN, NNN the run's row of sweep.tsv, BASE cut to fit. So no two\n"
        "runs, and no two sweeps, write the same outputs. Every combination is checked\n"
        "as set checks its file; a refused one stops the sweep before anything is\n"
        "written. A base whose SAVESUMMARY or SAVETARGMET is 0 leaves results nothing\n"
        "to read: sweep says so on stderr.\n"
        "\n"
        "DIR must be new, empty or hold only an earlier sweep of the same BASE (as its\n"
        "sweep.manifest says) with its logs/ folder; the earlier sweep is then\n"
        "replaced whole and its logs stay (where its runs have results, only with\n"
        "--replace given). A DIR that is a symbolic link stands for the directory it\n"
        "names.\n"
        "While a sweep writes DIR it holds DIR.lock beside it: a second sweep into DIR\n"
        "meanwhile is refused; a link in its place is refused. An earlier sweep that\n"
        "an interrupted one moved aside (DIR.old-*, its logs perhaps in DIR.new-*) is\n"
        "put back first; whatever else an interrupted sweep left beside DIR is kept\n"
        "and named on stderr. Beside the runs: sweep.tsv (each run's file\n"
        "relative to the run directory, its SCENNAME and values), sweep.manifest (the\n"
        "base, the sweep's id, the run directory and the files), jobs.txt (one shell\n"
        "command a run, for parallel -j N < jobs.txt; TRENOVA names the program,\n"
        "default trenova or --trenova's, and TRENOVA_THREADS the threads of each run,\n"
        "default 1; each run's screen output goes to logs/ID_TAG.log and how it ended,\n"
        "\"exit N\" or \"signal N\", to logs/ID_TAG.status) and sweep.sbatch (a Slurm\n"
        "job array whose task I runs line I of jobs.txt: sbatch sweep.sbatch [OFFSET\n"
        "[PROGRAM]], Slurm's own output in logs/). Prints each file written, then a\n"
        "summary with the sweep's id.\n",
    .failureStatus = 1,
    .run = RunSweep,
};

}  // namespace velmor::cli
