#include "cli/sweep_command.h"

#include <filesystem>
#include <sstream>

#include "cli/argument_scan.h"
#include "cli/save_refusals.h"
#include "cli/sweep_directory.h"
#include "cli/sweep_files.h"
#include "cli/sweep_lists.h"
#include "cli/sweep_plan.h"
#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/parameter_file.h"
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

std::vector<SweepAxis> ParseAxes(const std::vector<std::string>& lists, FileStyle style) {
  std::vector<SweepAxis> axes;
  for (const std::string& list : lists) {
    SweepAxis axis = ParseSweepAxis(list);
    const std::string keyword = axis.field->keyword;
    if (keyword == "SCENNAME") {
      throw UsageError("SCENNAME is not swept: each run's is BASE's, '_' and its tag");
    }
    // Its runs would differ in their names alone.
    if (!StyleHolds(*axis.field, style)) {
      throw UsageError(keyword + " is not in the formatted style");
    }
    for (const SweepAxis& earlier : axes) {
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
  dir += "-sweep";
  return file_system::CoreName(dir);
}

// A relative path with '/' between its parts, as Trenova takes it on every platform.
std::string SlashSeparated(const fs::path& relative) {
  std::string text;
  for (const fs::path& part : relative) {
    if (!text.empty()) text += '/';
    text += file_system::CoreName(part);
  }
  return text;
}

void CheckOneLine(const std::string& path) {
  if (path.find_first_of("\r\n") != std::string::npos) {
    throw UsageError("the path " + path + " holds a line end, which no line of " + kJobsName +
                     " can carry");
  }
}

// Where a sweep goes and where its runs run.
struct SweepPlace {
  std::string shownDir;  // DIR as the user gave it, for what is printed
  fs::path dir;
  std::string base;  // BASE as an absolute path, as the manifest names it
  fs::path runDir;
  fs::path dirFromRun;  // DIR relative to the run directory
  bool replacesEarlier;
};

SweepPlace PlaceSweep(const ScannedArguments& scanned, const std::string& base) {
  SweepPlace place;
  place.shownDir = scanned.Value("--out").value_or(DefaultDirectory(base));
  place.dir = SweepDirectoryPath(place.shownDir);
  const fs::path basePath = fs::weakly_canonical(fs::absolute(file_system::NativePath(base)));
  place.base = file_system::CoreName(basePath);
  place.replacesEarlier = CheckSweepDirectory(place.dir, place.shownDir, place.base);
  const std::optional<std::string> runDir = scanned.Value("--run-dir");
  place.runDir = fs::weakly_canonical(
      fs::absolute(runDir ? file_system::NativePath(*runDir) : basePath.parent_path()));
  // Trenova takes a path that starts with '/' for an option: each run's file is relative.
  place.dirFromRun = place.dir.lexically_relative(place.runDir);
  if (place.dirFromRun.empty()) {
    throw SweepRefusal(place.shownDir +
                       " cannot be reached by a relative path from the run directory");
  }
  CheckOneLine(file_system::CoreName(place.runDir));
  CheckOneLine(file_system::CoreName(place.dirFromRun));
  return place;
}

int Sweep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ScannedArguments scanned(
      args, {{"--formatted", false}, {"--separator", true}, {"--out", true}, {"--run-dir", true}});
  const std::vector<std::string>& positional = scanned.Positional();
  if (positional.size() < 2) throw UsageError("sweep takes BASE and KEYWORD=LIST...");
  const FileStyle style = scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;
  UseSeparator(scanned.Separator());
  const std::string& base = positional[0];
  const std::vector<SweepAxis> axes =
      ParseAxes(std::vector<std::string>(positional.begin() + 1, positional.end()), style);

  LoadedFile file = LoadParameterFile(base, style);
  const TRunParameters baseParams = file.params;
  try {
    const std::vector<SweepRun> runs = PlanSweep(axes, baseParams.savename);
    if (!EveryRunPasses(baseParams, axes, runs, err)) return 1;
    const SweepPlace place = PlaceSweep(scanned, base);

    SweepStaging staging(place.dir);
    std::vector<std::string> keywords;
    for (const SweepAxis& axis : axes) keywords.push_back(axis.field->keyword);
    std::string table = sweep::SweepTableHeader(keywords);
    std::string jobs;
    sweep::SweepManifest manifest;
    manifest.base = place.base;
    manifest.files.reserve(runs.size() + 3);
    std::ostringstream written;
    const auto wrote = [&](const std::string& name) {
      written << file_system::CoreName(file_system::NativePath(place.shownDir) / name) << '\n';
    };
    for (const SweepRun& run : runs) {
      const std::string name = run.tag + ".dat";
      file.params = baseParams;
      ApplyRun(file.params, axes, run);
      staging.Write(name, ParameterFileText(file, style));
      const std::string fromRun = SlashSeparated(place.dirFromRun / name);
      sweep::SweepTableRow row{fromRun, run.scenname, {}};
      for (std::size_t a = 0; a < axes.size(); ++a) {
        row.values.push_back(FieldValueText(RunValue(axes, a, run.index)));
      }
      table += sweep::SweepTableLine(row);
      jobs += JobLine(file_system::CoreName(place.runDir), fromRun);
      manifest.files.push_back(name);
      wrote(name);
    }
    const std::pair<const char*, std::string> beside[] = {
        {kTableName, table},
        {kJobsName, jobs},
        {kSbatchName,
         SbatchScript(JobName(base), runs.size(), file_system::CoreName(place.dir / kJobsName))},
    };
    for (const auto& [name, content] : beside) {
      staging.Write(name, content);
      manifest.files.push_back(name);
      wrote(name);
    }
    staging.Write(kManifestName, sweep::ManifestText(manifest));
    wrote(kManifestName);
    staging.PutInPlace();

    out << written.str() << runs.size() << " runs of " << base << " in " << place.shownDir
        << (place.replacesEarlier ? ", in place of the earlier sweep" : "") << '\n';
    return 0;
  } catch (const SweepRefusal& refusal) {
    err << "velmor-cli: " << refusal.what() << '\n';
    return 1;
  }
}

int RunSweep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    return Sweep(args, out, err);
  } catch (const fs::filesystem_error& error) {
    throw FileSystemFailure(error.code(), file_system::CoreName(error.path1()));
  }
}

}  // namespace

const CommandEntry kSweepCommand = {
    "sweep",
    "[--formatted] [--separator C] [--out DIR] [--run-dir DIR] BASE KEYWORD=LIST...",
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
    "SCENNAME is BASE's SCENNAME, '_' and the tag in lower case (Trenova finds\n"
    "upper-case keywords inside any line), so no two runs write the same outputs.\n"
    "Every combination is checked as set checks its file; a refused one stops the\n"
    "sweep before anything is written.\n"
    "\n"
    "DIR must be new, empty or hold only an earlier sweep of the same BASE (as its\n"
    "sweep.manifest says), which is then replaced whole. Beside the runs:\n"
    "sweep.tsv (each run's file relative to the run directory, its SCENNAME and\n"
    "values), jobs.txt (one shell command a run, for parallel -j N < jobs.txt;\n"
    "TRENOVA names the program, default trenova, and TRENOVA_THREADS the threads\n"
    "of each run, default 1) and sweep.sbatch (a Slurm job array whose task I runs\n"
    "line I of jobs.txt). Prints each file written, then a summary.\n"
    "\n"
    "--out DIR         the sweep's directory; default: BASE's name without its\n"
    "                  extension and with -sweep, beside BASE\n"
    "--run-dir DIR     where Trenova runs, so that BASE's relative input and output\n"
    "                  directories mean what they mean now; default: BASE's\n"
    "                  directory\n",
    1,
    RunSweep,
};

}  // namespace velmor::cli
