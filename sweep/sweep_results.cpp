#include "sweep/sweep_results.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_set>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/trenova_paths.h"
#include "sweep/blm_judgement.h"
#include "sweep/feature_results.h"
#include "sweep/iteration_calibration.h"
#include "sweep/output_files.h"
#include "sweep/run_directory.h"
#include "sweep/run_file_parameters.h"
#include "sweep/run_log.h"
#include "sweep/run_read_cache.h"
#include "sweep/shown_text.h"
#include "sweep/spf_calibration.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_table.h"

namespace velmor::sweep {

namespace {

// What is read of a run's status file and of the end of its log.
constexpr std::size_t kStatusRead = 64;
constexpr std::size_t kLogEndRead = 4096;

std::string InDirectory(const std::string& dir, const std::string& name) {
  return file_system::CoreName(file_system::NativePath(dir) / file_system::NativePath(name));
}

std::string NameOf(const std::string& file) {
  // sweep.tsv separates with '/' on every platform.
  const std::size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string TagOf(const std::string& name) {
  return name.size() > kRunFileSuffix.size() && name.ends_with(kRunFileSuffix)
             ? name.substr(0, name.size() - kRunFileSuffix.size())
             : name;
}

double Median(std::vector<double> values) {
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + middle, values.end());
  if (values.size() % 2 == 1) return values[middle];
  const double upper = values[middle];
  const double lower = *std::max_element(values.begin(), values.begin() + middle);
  // Halfway without overflow near the largest doubles: a sum of opposite signs, or a difference
  // of like signs, stays within range.
  return (lower < 0) == (upper < 0) ? lower + (upper - lower) / 2 : (lower + upper) / 2;
}

// The last line of a failed run's screen output, when it has one, for a reason; its last few
// lines kept in `run` for the window.
std::string LogTail(const std::string& logPath, RunFileResults& run) {
  constexpr std::size_t kShownLines = 5;
  try {
    if (const std::optional<std::string> log = ReadFilePart(logPath, FilePart::End, kLogEndRead)) {
      run.logEnd = LastLogLines(*log, kShownLines);
      if (!run.logEnd.empty()) return ": " + run.logEnd.back();
    }
  } catch (const FileAccessError&) {
    // The status says enough.
  }
  return {};
}

// Where a run file's outputs are and how it ended.
struct RunPlace {
  // The sweep's directory, which holds the logs folder.
  std::string dir;
  // Where the runs start; relative paths in the table and of the outputs are resolved against it.
  std::string runDirectory;
  // Not owned: it points into the SweepResults being filled, which has to stay in place while run
  // files are read.
  const SweepManifest* manifest;
  std::unordered_set<std::string> logs;  // the names in logs/, listed once
};

// A logs folder that is missing or cannot be listed gives no names and no exception; its runs then
// count as having no status.
std::unordered_set<std::string> LogNames(const std::string& dir) {
  std::unordered_set<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator
           it(file_system::NativePath(InDirectory(dir, kLogsName)), error),
       end;
       !error && it != end; it.increment(error)) {
    names.insert(file_system::CoreName(it->path().filename()));
  }
  return names;
}

// The run file's values that say where its run writes, into `run`; the reason the file does not
// read, if it does not.
std::optional<std::string> ReadRunSettings(const RunPlace& place, const std::string& runFile,
                                           RunFileResults& run, int& saveSummary,
                                           std::vector<std::string>& touched) {
  try {
    const TRunParameters params = RunFileParameters(runFile, place.manifest->style);
    run.outputDir = params.outdir;
    run.scenname = params.savename;
    run.saveRun = params.saverun;
    run.saveTargets = params.savespecies;
    run.expectedRuns = static_cast<std::size_t>(std::max(0, params.repeats));
    saveSummary = params.savesummary;
    if (!params.boundaryname.empty()) {
      run.boundaryFile = PathFromRunDirectory(file_system::NativePath(place.runDirectory),
                                              TrenovaPath(params.indir, params.boundaryname));
      std::error_code error;
      run.boundaryFound =
          std::filesystem::is_regular_file(file_system::NativePath(*run.boundaryFile), error);
      touched.push_back(*run.boundaryFile);
    }
  } catch (const ConversionError& error) {
    // The file's bytes quoted; what() would end at a NUL among them.
    return "it does not read: " + FailureText(Escaped(error.message()));
  } catch (const std::runtime_error& error) {
    return "it does not read: " + FailureText(error.what());
  }
  return std::nullopt;
}

// How the run ended, as its status file says (nothing while it has not), into `status`; the
// reason the file does not read, if it does not.
std::optional<std::string> ReadRunStatus(const RunPlace& place, const std::string& stem,
                                         const std::string& statusPath,
                                         std::optional<RunStatus>& status) {
  try {
    const std::optional<std::string> text =
        place.logs.count(stem + kStatusSuffix) != 0
            ? ReadFilePart(statusPath, FilePart::Start, kStatusRead)
            : std::nullopt;
    // The job line makes the file just before it writes it.
    if (text && !StatusPending(*text)) {
      status = ParseRunStatus(*text);
      if (!status) return statusPath + " holds no exit status";
    }
  } catch (const FileAccessError& error) {
    return statusPath + ": " + FailureText(error.what());
  }
  return std::nullopt;
}

// The rows of the run's summary, into `run`; the reason they do not read, if they do not.
// `running`: the run has a log and no status yet, so that what its summary holds so far is no
// failure.
std::optional<std::string> ReadRunSummary(const RunPlace& place, int saveSummary,
                                          const std::optional<RunStatus>& status, bool running,
                                          RunFileResults& run, std::vector<std::string>& touched) {
  const std::optional<std::string> suffix = OutputSuffix(saveSummary);
  if (!suffix)
    return "its SAVESUMMARY is " + std::to_string(saveSummary) + ": it writes no summary";
  const std::string summaryPath =
      OutputPath(place.runDirectory, run.outputDir, run.scenname, "_sum", *suffix);
  touched.push_back(summaryPath);
  std::optional<Summary> summary;
  try {
    summary = ReadSummaryFile(summaryPath);
  } catch (const FileAccessError& error) {
    return summaryPath + ": " + FailureText(error.what());
  } catch (const SweepFormatError& error) {
    if (running) return std::nullopt;
    return summaryPath + ": " + error.what();
  }
  if (!summary) {
    if (status)
      return "its run ended with " + RunStatusText(*status) + " but wrote no " + summaryPath;
    return std::nullopt;  // not run yet
  }
  run.rows = std::move(summary->rows);
  run.read = !summary->cutShort;  // a row still being written: partial
  return std::nullopt;
}

// Reads one run file of `setting` and what its run wrote. Returns the reason it failed, if it
// did.
// `touched` gets the paths of the files the result depends on.
std::optional<std::string> ReadRunFile(const RunPlace& place, const SweepTableRow& row,
                                       RunFileResults& run, std::vector<std::string>& touched) {
  run.file = InDirectory(place.dir, NameOf(row.file));
  run.tag = TagOf(NameOf(row.file));
  const std::string logs = InDirectory(place.dir, kLogsName);
  const std::string stem = RunLogStem(place.manifest->id, run.tag);
  const std::string logPath = InDirectory(logs, stem + kLogSuffix);
  const std::string statusPath = InDirectory(logs, stem + kStatusSuffix);
  const std::string runFile =
      PathFromRunDirectory(file_system::NativePath(place.runDirectory), row.file);
  touched = {runFile, logPath, statusPath};

  int saveSummary = 0;
  if (auto reason = ReadRunSettings(place, runFile, run, saveSummary, touched)) return reason;
  std::optional<RunStatus> status;
  if (auto reason = ReadRunStatus(place, stem, statusPath, status)) return reason;
  if (status && status->cancelled) {
    run.cancelled = true;
    return std::nullopt;  // as if never run
  }
  if (status && !status->Succeeded()) {
    return "its run ended with " + RunStatusText(*status) + LogTail(logPath, run);
  }
  const bool running = !status && place.logs.count(stem + kLogSuffix) != 0;
  return ReadRunSummary(place, saveSummary, status, running, run, touched);
}

// Works out the best run, the medians and the status from files already read. Rows of readable
// files count towards best and medians even when another file makes the setting Failed.
void Summarise(SettingResults& setting) {
  std::vector<double> scores, costs, boundaries;
  bool failed = !setting.problems.empty();
  for (const RunFileResults& run : setting.files) {
    for (const SummaryRow& row : run.rows) {
      scores.push_back(row.score);
      costs.push_back(row.cost);
      boundaries.push_back(row.boundary);
      // The strict comparison keeps the earlier run on a tie, in the order of the files and of
      // their rows.
      if (!setting.best || row.score < setting.best->row.score)
        setting.best = BestRun{run.file, row};
    }
  }
  // Counted before the vectors are moved into Median below.
  setting.runs = scores.size();
  if (!scores.empty()) {
    setting.median =
        Medians{Median(std::move(scores)), Median(std::move(costs)), Median(std::move(boundaries))};
  }
  // The order matters: a problem outweighs any number of rows, and Missing is told apart before
  // Partial. With 20 rows of 30 expected the setting is Partial. The test for unread files also
  // catches one whose absence is hidden by surplus rows in another.
  if (failed) {
    setting.status = SettingStatus::Failed;
  } else if (setting.runs == 0) {
    setting.status = SettingStatus::Missing;
  } else if (setting.runs < setting.expectedRuns ||
             std::any_of(setting.files.begin(), setting.files.end(),
                         [](const RunFileResults& run) { return !run.read; })) {
    setting.status = SettingStatus::Partial;
  } else {
    setting.status = SettingStatus::Ok;
  }
}

}  // namespace

const char* SettingStatusName(SettingStatus status) {
  switch (status) {
    case SettingStatus::Ok:
      return "ok";
    case SettingStatus::Missing:
      return "missing";
    case SettingStatus::Partial:
      return "partial";
    // Leaves the switch for the return below, which also gives any value outside the enumeration a
    // name.
    case SettingStatus::Failed:
      break;
  }
  return "failed";
}

// A sweep without settings counts as complete, since all_of holds for an empty range.
bool SweepResults::Complete() const {
  return std::all_of(settings.begin(), settings.end(), [](const SettingResults& setting) {
    return setting.status == SettingStatus::Ok;
  });
}

SweepResults ReadSweepResults(const std::string& dir,
                              const std::optional<std::string>& runDirOption) {
  return ReadSweepResults(dir, runDirOption, nullptr);
}

SweepResults ReadSweepResults(const std::string& dir,
                              const std::optional<std::string>& runDirOption, RunReadCache* cache) {
  if (cache) cache->startRead();
  SweepResults results;
  results.dir = dir;
  results.manifest = ReadSweepManifest(dir);
  results.runDirectory = SweepRunDirectory(results.manifest, runDirOption);
  const SweepTable table = ReadSweepTable(dir);
  try {
    CheckRunFilesIn(table, results.runDirectory, dir);
  } catch (const SweepFormatError& error) {
    throw SweepFormatError(InDirectory(dir, kTableName) +
                           " is a damaged sweep table: " + error.what());
  }

  std::vector<std::size_t> kept;  // the table's columns that tell settings apart
  std::optional<std::size_t> seedColumn;
  for (std::size_t k = 0; k < table.keywords.size(); ++k) {
    if (table.keywords[k] == kSeedKeyword) {
      seedColumn = k;
      continue;
    }
    kept.push_back(k);
    results.keywords.push_back(table.keywords[k]);
  }
  const RunPlace place{dir, results.runDirectory, &results.manifest, LogNames(dir)};
  std::map<std::vector<std::string>, std::size_t> settingOf;
  for (const SweepTableRow& row : table.rows) {
    std::vector<std::string> key;
    for (const std::size_t k : kept) key.push_back(row.values[k]);
    const auto [at, added] = settingOf.emplace(key, results.settings.size());
    if (added) {
      SettingResults setting;
      for (std::size_t i = 0; i < kept.size(); ++i) {
        setting.values.emplace_back(results.keywords[i], key[i]);
      }
      results.settings.push_back(std::move(setting));
    }
    SettingResults& setting = results.settings[at->second];
    RunFileResults run;
    std::optional<std::string> reason;
    // The same file of another sweep in its place is another run.
    const std::string runKey = results.manifest.id + '\n' + results.runDirectory + '\n' + row.file;
    const RunReadCache::Kept* kept = cache ? cache->find(runKey) : nullptr;
    if (kept) {
      run = kept->run;
      reason = kept->problem;
    } else {
      std::vector<std::string> touched;
      reason = ReadRunFile(place, row, run, touched);
      if (cache) cache->keep(runKey, touched, {run, reason});
    }
    if (seedColumn) run.seed = row.values[*seedColumn];
    if (reason) setting.problems.push_back({run.file, std::move(*reason)});
    setting.expectedRuns += run.expectedRuns;
    results.files += 1;
    if (run.read) results.filesWithResults += 1;
    setting.files.push_back(std::move(run));
  }
  for (SettingResults& setting : results.settings) Summarise(setting);
  JudgeSweep(results, cache);
  return results;
}

void JudgeSweep(SweepResults& results, RunReadCache* cache) {
  results.noEffect = NoEffectOf(results);
  FlagSettings(results);
  JudgeTradeoff(results);
  results.iterations = CalibrateIterations(results);
  if (SpfKeyword(results)) results.spf = CalibrateSpf(results, ReadFeatureResults(results, cache));
}

}  // namespace velmor::sweep
