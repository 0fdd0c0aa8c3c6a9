/*
 * Expands lists of keyword values into one parameter file per combination, with the job lists that
 * run them. Sweep parses the arguments, reads the base and refuses kept lines that would override
 * a swept keyword. Then it settles the paths, takes the lock, plans the runs and checks them. Only
 * after that does it write, into a staging directory that is put in place at the end. Each run
 * starts from a fresh copy of the base's set, so no run inherits another's values.
 */
#include "cli/sweep_command.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>

#include "cli/argument_scan.h"
#include "cli/failure_report.h"
#include "cli/kept_line_refusal.h"
#include "cli/save_refusals.h"
#include "cli/shown_text.h"
#include "cli/sweep_directory.h"
#include "cli/sweep_files.h"
#include "cli/sweep_id.h"
#include "cli/sweep_lists.h"
#include "cli/sweep_lock.h"
#include "cli/sweep_plan.h"
#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/parameter_file.h"
#include "params/trenova_paths.h"
#include "sweep/run_log.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_table.h"

namespace velmor::cli {

namespace fs = std::filesystem;
using sweep::kJobsName;
using sweep::kManifestName;
using sweep::kSbatchName;
using sweep::kTableName;

namespace {

constexpr const char* kSeedKeyword = "RANDSEED";
constexpr const char* kScenarioKeyword = "SCENNAME";  // each run's is written

std::vector<SweepAxis> ParseAxes(const std::vector<std::string>& lists, FileStyle style) {
  std::vector<SweepAxis> axes;
  for (const std::string& list : lists) {
    SweepAxis axis = ParseSweepAxis(list);
    const std::string keyword = axis.field->keyword;
    if (keyword == kScenarioKeyword) {
      throw UsageError("SCENNAME is not swept: each run's is BASE's, '_' and its tag");
    }
    // Its runs would differ in their names alone.
    if (!StyleHolds(*axis.field, style)) {
      throw UsageError(keyword + " is not in the formatted style");
    }
    for (const SweepAxis& earlier : axes) {
      // Fields are compared by address, here and in ReplicateAxis, which relies on there being one
      // FieldInfo object for each keyword.
      if (earlier.field == axis.field) throw UsageError(keyword + " is swept twice");
    }
    axes.push_back(std::move(axis));
  }
  return axes;
}

// Checks every combination as `set` checks its file; prints the first refusal.
bool EveryRunPasses(const TRunParameters& base, const std::vector<SweepAxis>& axes,
                    const std::vector<SweepRun>& runs, std::ostream& err) {
  for (const SweepRun& run : runs) {
    TRunParameters params = base;
    ApplyRun(params, axes, run);
    // The refusals are held back so that the line naming the combination can go before them, such
    // as "Run BLM=0.1 RANDSEED=2:".
    std::ostringstream refusals;
    if (PassesSaveChecks(params, refusals)) continue;
    err << "Run";
    for (std::size_t a = 0; a < axes.size(); ++a) {
      err << ' ' << axes[a].field->keyword << '=' << FieldValueText(RunValue(axes, a, run.index));
    }
    err << ":\n" << refusals.str();
    return false;
  }
  return true;
}

std::string DefaultDirectory(const std::string& base) {
  const fs::path path = file_system::NativePath(base);
  fs::path dir = path.parent_path() / path.stem();
  // Appending with += extends the last name, where / would add a part below it: data/input.dat
  // gives data/input-sweep.
  dir += "-sweep";
  return file_system::CoreName(dir);
}

// A relative path with '/' between its parts, as Trenova takes it on every platform.
std::string SlashSeparated(const fs::path& relative) {
  std::string text;
  for (const fs::path& part : relative) {
    // No separator goes before the first part, so a relative path never comes out with a leading
    // '/'. The parts "..", "s" and "a.dat" give ../s/a.dat.
    if (!text.empty()) text += '/';
    text += file_system::CoreName(part);
  }
  return text;
}

void CheckOneLine(const std::string& path) {
  // The job list holds one command a line, so a line end inside a path would split one job into
  // two.
  if (path.find_first_of("\r\n") != std::string::npos) {
    // Escaped writes the line end as \n or \r, which keeps this message on one line too.
    throw UsageError("the path " + Escaped(path) + " holds a line end, which no line of " +
                     kJobsName + " can carry");
  }
}

// Where a sweep goes and where its runs run.
struct SweepPlace {
  std::string shownDir;  // DIR as the user gave it, for what is printed
  fs::path dir;
  std::string base;  // BASE as an absolute path, as the manifest names it
  fs::path runDir;
  fs::path dirFromRun;  // DIR relative to the run directory
};

SweepPlace PlaceSweep(const ScannedArguments& scanned, const std::string& base) {
  SweepPlace place;
  place.shownDir = scanned.Value("--out").value_or(DefaultDirectory(base));
  place.dir = SweepDirectoryPath(place.shownDir);
  const fs::path basePath = fs::weakly_canonical(fs::absolute(file_system::NativePath(base)));
  // An absolute, resolved name stays the same whatever directory the command is started from.
  // CheckSweepDirectory and PutInPlace are given this name for the base.
  place.base = file_system::CoreName(basePath);
  const std::optional<std::string> runDir = scanned.Value("--run-dir");
  // Made absolute, with links resolved as far as the path exists, because lexically_relative below
  // works on the text of the two paths and never looks at the disk. With /work as the run
  // directory and /work/s as DIR it gives s.
  place.runDir = fs::weakly_canonical(
      fs::absolute(runDir ? file_system::NativePath(*runDir) : basePath.parent_path()));
  // Trenova takes a path that starts with '/' for an option: each run's file is relative.
  place.dirFromRun = place.dir.lexically_relative(place.runDir);
  // The result is empty when no relative path leads from one to the other, as between two drives
  // on Windows. Equal directories give ".", which is not empty and passes.
  if (place.dirFromRun.empty()) {
    throw SweepRefusal(place.shownDir +
                       " cannot be reached by a relative path from the run directory");
  }
  CheckOneLine(file_system::CoreName(place.runDir));
  CheckOneLine(file_system::CoreName(place.dirFromRun));
  return place;
}

// --replicates N: RANDSEED as the last keyword, replicate k taking the same seed in every
// setting: the base's seed + k - 1 when it is above 0, else k (Trenova 4 takes a negative seed
// as the seed itself, so -1 would repeat the same runs).
std::optional<SweepAxis> ReplicateAxis(const std::optional<std::string>& option,
                                       const std::vector<SweepAxis>& axes, std::int32_t baseSeed) {
  if (!option) return std::nullopt;
  const FieldInfo& seed = KnownField(kSeedKeyword);
  for (const SweepAxis& axis : axes) {
    if (axis.field == &seed) {
      throw UsageError(std::string(kSeedKeyword) +
                       " is swept by --replicates: give one or the other");
    }
  }
  const std::string& text = *option;
  // The order of these tests matters: stoi throws on an empty string and on a number beyond int,
  // so it runs only on one to seven digits. Leading zeros are accepted within that length, so 007
  // means 7.
  if (text.empty() || text.size() > 7 ||
      text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 ||
      std::stoi(text) > kMostSweepRuns) {
    throw UsageError("--replicates takes a number of runs from 1 to " +
                     std::to_string(kMostSweepRuns));
  }
  const std::int64_t count = std::stoi(text);
  const std::int64_t first = baseSeed > 0 ? baseSeed : 1;
  // Worked in 64 bits, because the sum may pass the very limit it is compared with. From a base
  // seed of 2147483646, two replicates end exactly at 2147483647 and are accepted; three are
  // refused.
  if (first + count - 1 > std::numeric_limits<std::int32_t>::max()) {
    throw UsageError("--replicates " + text + " takes RANDSEED beyond " +
                     std::to_string(std::numeric_limits<std::int32_t>::max()));
  }
  SweepAxis axis{&seed, {}};
  for (std::int64_t k = 0; k < count; ++k) {
    // Three replicates of a base seed of 42 get 42, 43 and 44; with a base seed of -1 they get 1,
    // 2 and 3. The limit tested above keeps this cast from changing a value.
    axis.values.emplace_back(static_cast<std::int32_t>(first + k));
  }
  return axis;
}

std::vector<std::string> SbatchOptions(const ScannedArguments& scanned) {
  std::vector<std::string> options = scanned.Values("--sbatch-option");
  for (const std::string& option : options) {
    // Each option becomes a line of its own in the batch script, so a line end inside one would
    // start a further line there.
    if (option.empty() || option[0] != '-' || option.find_first_of("\r\n") != std::string::npos) {
      throw UsageError(
          "--sbatch-option takes one option of sbatch, such as --time=02:00:00, not '" + option +
          "'");
    }
  }
  return options;
}

// Says on stderr when the runs leave nothing for results to read.
void WarnOfMissingOutputs(const TRunParameters& base, const std::vector<SweepAxis>& axes,
                          const std::vector<SweepRun>& runs, std::ostream& err) {
  std::size_t noSummary = 0;
  std::size_t noTargets = 0;
  for (const SweepRun& run : runs) {
    // Counted on each run's own set and not on the base, because these keywords can be swept
    // themselves: SAVESUMMARY=0,1 alone gives a warning for "1 of 2 runs".
    TRunParameters params = base;
    ApplyRun(params, axes, run);
    noSummary += params.savesummary == 0 ? 1 : 0;
    noTargets += params.savespecies == 0 ? 1 : 0;
  }
  // Gives no count when every run is concerned, so the sentence then speaks of the sweep as a
  // whole.
  const auto in = [&runs](std::size_t count) {
    return count == runs.size()
               ? std::string()
               : " in " + std::to_string(count) + " of " + std::to_string(runs.size()) + " runs";
  };
  if (noSummary > 0) {
    err << "velmor-cli: warning: SAVESUMMARY is 0" << in(noSummary)
        << ": those runs write no summary, so results has nothing of theirs to compare\n";
  }
  if (noTargets > 0) {
    err << "velmor-cli: warning: SAVETARGMET is 0" << in(noTargets)
        << ": those runs write no target files, so results --features has none of theirs\n";
  }
}

int Sweep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ScannedArguments scanned(args, {{"--formatted", false},
                                        {"--separator", true},
                                        {"--out", true},
                                        {"--run-dir", true},
                                        {"--replicates", true},
                                        {"--trenova", true},
                                        {"--sbatch-option", true}});
  const std::vector<std::string>& positional = scanned.Positional();
  if (positional.size() < 2) throw UsageError("sweep takes BASE and KEYWORD=LIST...");
  const FileStyle style = scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;
  UseSeparator(scanned.Separator());
  const std::string& base = positional[0];
  std::vector<SweepAxis> axes =
      ParseAxes(std::vector<std::string>(positional.begin() + 1, positional.end()), style);
  const std::string program = scanned.Value("--trenova").value_or("trenova");
  if (program.empty()) throw UsageError("--trenova takes the program's path");
  CheckOneLine(program);
  const std::vector<std::string> sbatchOptions = SbatchOptions(scanned);

  LoadedFile file = NamingFile(base, [&] { return LoadParameterFile(base, style); });
  // A copy, because file.params is overwritten for each run below, while every run has to start
  // from the base as it was read.
  const TRunParameters baseParams = file.params;
  // Added after the given keywords, which makes RANDSEED the innermost one: all the seeds of a
  // setting come one after another. It also means the checks below cover it like any swept
  // keyword.
  if (std::optional<SweepAxis> seeds =
          ReplicateAxis(scanned.Value("--replicates"), axes, baseParams.iseed)) {
    axes.push_back(std::move(*seeds));
  }
  // The base's kept lines go into each run's file, so one that sets a swept keyword would override
  // the value the run is meant to have. The sweep ends here, before DIR is looked at.
  for (const SweepAxis& axis : axes) {
    if (KeptLineOverrides(file, base, axis.field->keyword, err)) return 1;
  }
  // SCENNAME needs the same check although it is no axis, since it differs from run to run.
  if (KeptLineOverrides(file, base, kScenarioKeyword, err)) return 1;
  try {
    const SweepPlace place = PlaceSweep(scanned, base);
    // Taken before RemoveLeftovers, so that the staging directory of a sweep still at work is not
    // mistaken for a leftover. Locals are destroyed in reverse order, so the lock also outlives
    // `staging` below.
    const SweepLock lock(place.dir, place.shownDir);
    RemoveLeftovers(place.dir);
    // Has a value when DIR already holds a sweep of this base. It is used for choosing the new id
    // and for the wording of the summary line.
    const std::optional<sweep::SweepManifest> earlier =
        CheckSweepDirectory(place.dir, place.shownDir, place.base);
    // The id is needed before planning, because it becomes part of each run's SCENNAME and,
    // further down, of each log's name.
    const std::string id = NewSweepId(place.dir, earlier, baseParams.savename,
                                      file_system::NativePath(PathFromRunDirectory(
                                          place.runDir, TrenovaDirectory(baseParams.outdir))));
    const std::vector<SweepRun> runs = PlanSweep(axes, baseParams.savename, id);
    // Stands before SweepStaging, so a refused combination ends the sweep with no run file
    // written.
    if (!EveryRunPasses(baseParams, axes, runs, err)) return 1;
    WarnOfMissingOutputs(baseParams, axes, runs, err);
    ListDroppedLines(file, base, err);

    // The files are written through `staging` and reach DIR only with PutInPlace, so a failure in
    // between does not leave DIR with half a sweep.
    SweepStaging staging(place.dir);
    std::vector<std::string> keywords;
    for (const SweepAxis& axis : axes) keywords.push_back(axis.field->keyword);
    std::string table = sweep::SweepTableHeader(keywords);
    std::string jobs;
    sweep::SweepManifest manifest;
    manifest.base = place.base;
    manifest.id = id;
    manifest.runDirectory = file_system::CoreName(place.runDir);
    manifest.style = style;
    // Room for the runs and for the table, the job list and the batch script. The manifest does
    // not list itself.
    manifest.files.reserve(runs.size() + 3);
    // The names are collected here and printed only after PutInPlace, so a sweep that fails midway
    // announces no files.
    std::ostringstream written;
    const auto wrote = [&](const std::string& name) {
      written << file_system::CoreName(file_system::NativePath(place.shownDir) / name) << '\n';
    };
    const fs::path logsFromRun = place.dirFromRun / sweep::kLogsName;
    for (const SweepRun& run : runs) {
      const std::string name = run.tag + ".dat";
      // Needed in each round: ParameterFileText applies the writer's defaults to the set it is
      // given, and ApplyRun has changed it as well.
      file.params = baseParams;
      ApplyRun(file.params, axes, run);
      staging.Write(name, ParameterFileText(file, style));
      // Relative to the run directory, where the program is started: with DIR at s below it and a
      // tag of BLM-0.1, this is s/BLM-0.1.dat.
      const std::string fromRun = SlashSeparated(place.dirFromRun / name);
      sweep::SweepTableRow row{fromRun, run.scenname, {}};
      // Goes through the axes in the order that gave the header its keywords, so each value falls
      // under its own column.
      for (std::size_t a = 0; a < axes.size(); ++a) {
        row.values.push_back(FieldValueText(RunValue(axes, a, run.index)));
      }
      table += sweep::SweepTableLine(row);
      // The job line is added in the same pass as the table row, so the n-th job and the n-th row
      // below the header describe the same run.
      jobs += JobLine({file_system::CoreName(place.runDir), fromRun,
                       SlashSeparated(logsFromRun / sweep::RunLogStem(id, run.tag))},
                      program);
      manifest.files.push_back(name);
      wrote(name);
    }
    // The paths are built from place.dir and not from the staging directory, because the script is
    // used after the files have moved.
    SbatchSettings sbatch{JobName(base),
                          runs.size(),
                          file_system::CoreName(place.dir / kJobsName),
                          file_system::CoreName(place.dir / sweep::kLogsName),
                          program,
                          sbatchOptions};
    const std::pair<const char*, std::string> beside[] = {
        {kTableName, table},
        {kJobsName, jobs},
        {kSbatchName, SbatchScript(sbatch)},
    };
    // These three are entered in the manifest like the runs' files, so a later sweep into DIR can
    // recognise them as part of this one.
    for (const auto& [name, content] : beside) {
      staging.Write(name, content);
      manifest.files.push_back(name);
      wrote(name);
    }
    // Comes last because its text lists the files gathered above; a name added to manifest.files
    // after this would be absent from it.
    staging.Write(kManifestName, sweep::ManifestText(manifest));
    wrote(kManifestName);
    // A returned path is no failure of the new sweep, which is in place by then. Only remains of
    // the earlier one are left, so this warns and the status stays 0.
    if (const std::optional<fs::path> left = staging.PutInPlace(place.shownDir, place.base)) {
      err << "velmor-cli: warning: the earlier sweep's files could not all be removed: they are "
             "left in '"
          << file_system::CoreName(*left) << "'\n";
    }

    out << written.str() << runs.size() << " runs of " << base << " in " << place.shownDir
        << ", sweep id " << id << (earlier ? ", in place of the earlier sweep" : "") << '\n';
    return 0;
  } catch (const SweepRefusal& refusal) {
    // Leaving the try block has already destroyed the lock and, if it was made, the staging
    // object, so their clean-up is over when this is printed.
    err << "velmor-cli: " << refusal.what() << '\n';
    return 1;
  }
}

int RunSweep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return Sweep(args, out, err);
  } catch (const fs::filesystem_error& error) {
    // Run has no handler for filesystem_error, so it is translated here into the failure built
    // from its error code and the first path involved.
    throw FileSystemFailure(error.code(), file_system::CoreName(error.path1()));
  }
}

}  // namespace

// The long text repeats rules that the code above carries out, such as the default directory, the
// replicate seeds and the limits on DIR, so a change to one has to be made in both.
const CommandEntry kSweepCommand = {
    "sweep",
    "[--formatted] [--separator C] [--out DIR] [--run-dir DIR] [--replicates N] "
    "[--trenova PATH] [--sbatch-option OPTION]... BASE KEYWORD=LIST...",
    "write a family of runs over lists of values",
    "Writes one parameter file per combination of the lists' values, with job\n"
    "lists for GNU parallel and Slurm. LIST is v1,v2,... (values as set reads\n"
    "them; write decimals with '.'), lin:START:STOP:N (N evenly spaced values,\n"
    "both ends included) or log:START:STOP:N (N values evenly spaced in log10,\n"
    "START and STOP above 0); an integer keyword takes a range's values rounded.\n"
    "Several KEYWORD=LIST make every combination, the first keyword outermost.\n"
    "\n"
    "Each run is DIR/TAG.dat in BASE's style, with BASE's other values and lines.\n"
    "TAG joins KEYWORD-VALUE parts with '_' (values as show prints them, with\n"
    "characters other than letters, digits, '.', '-' and '+' made '-'). The run's\n"
    "SCENNAME is BASE's SCENNAME, '_', the sweep's id (four lower-case letters, new\n"
    "for each sweep), '_' and the tag in lower case (Trenova finds upper-case\n"
    "keywords inside any line), so no two runs, and no two sweeps, write the same\n"
    "outputs. Every combination is checked as set checks its file; a refused one\n"
    "stops the sweep before anything is written. A base whose SAVESUMMARY or\n"
    "SAVETARGMET is 0 leaves results nothing to read: sweep says so on stderr.\n"
    "\n"
    "DIR must be new, empty or hold only an earlier sweep of the same BASE (as its\n"
    "sweep.manifest says) with its logs/ folder; the earlier sweep is then\n"
    "replaced whole and its logs stay. A DIR that is a symbolic link stands for\n"
    "the directory it names. While a sweep writes DIR it holds DIR.lock beside it:\n"
    "a second sweep into DIR meanwhile is refused. What an interrupted sweep of DIR\n"
    "left beside it (DIR.new-XXXXXXXX) is removed. Beside the runs: sweep.tsv\n"
    "(each run's file relative to the run directory, its SCENNAME and values),\n"
    "sweep.manifest (the base, the sweep's id, the run directory and the files),\n"
    "jobs.txt (one shell command a run, for parallel -j N < jobs.txt; TRENOVA\n"
    "names the program, default trenova or --trenova's, and TRENOVA_THREADS the\n"
    "threads of each run, default 1; each run's screen output goes to\n"
    "logs/ID_TAG.log and how it ended, \"exit N\" or \"signal N\", to\n"
    "logs/ID_TAG.status) and sweep.sbatch (a Slurm job array whose task I runs line\n"
    "I of jobs.txt: sbatch sweep.sbatch [OFFSET [PROGRAM]], Slurm's own output in\n"
    "logs/). Prints each file written, then a summary with the sweep's id.\n"
    "\n"
    "--out DIR         the sweep's directory; default: BASE's name without its\n"
    "                  extension and with -sweep, beside BASE\n"
    "--run-dir DIR     where Trenova runs, so that BASE's relative input and output\n"
    "                  directories mean what they mean now; default: BASE's\n"
    "                  directory\n"
    "--replicates N    N runs of every setting with the seeds RANDSEED, RANDSEED+1,\n"
    "                  ... (1, 2, ... when BASE's RANDSEED is not above 0), the\n"
    "                  same in every setting; RANDSEED becomes a swept keyword\n"
    "--trenova PATH    the program jobs.txt and sweep.sbatch run when TRENOVA is\n"
    "                  not set\n"
    "--sbatch-option OPTION\n"
    "                  one more #SBATCH line of sweep.sbatch, such as\n"
    "                  --time=02:00:00 or --mem=4G; may be repeated\n",
    1,
    RunSweep,
};

}  // namespace velmor::cli
