/*
 * Finds which runs of a sweep still need starting, and which program the newest sweep of a
 * parameter file was made with. The first search joins the results, the sweep table's rows and the
 * log files on disk by each run's tag. The second walks the sweeps that belong to the file and
 * compares the times of their manifests.
 */
#include "sweep/sweep_runs.h"

#include <map>
#include <system_error>

#include "params/file_system.h"
#include "params/text_file.h"
#include "sweep/run_log.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_results.h"
#include "sweep/sweep_table.h"
#include "sweep/sweeps_of_file.h"

namespace velmor::sweep {

namespace fs = std::filesystem;

SweepRuns RunsToStart(const std::string& dir) {
  const SweepResults results = ReadSweepResults(dir);
  std::map<std::string, bool> read;  // by tag
  for (const SettingResults& setting : results.settings) {
    for (const RunFileResults& run : setting.files) read[run.tag] = run.read;
  }
  const std::string tablePath = file_system::CoreName(file_system::NativePath(dir) / kTableName);
  const std::optional<SweepTable> table = ParseSweepTable(ReadTextFile(tablePath));
  if (!table) throw SweepFormatError(tablePath + " is no sweep table");

  SweepRuns runs;
  runs.runDirectory = results.runDirectory;
  runs.runs = table->rows.size();
  const fs::path logs = file_system::NativePath(dir) / kLogsName;
  for (const SweepTableRow& row : table->rows) {
    const std::string tag = file_system::CoreName(file_system::NativePath(row.file).stem());
    // A tag that the results do not mention is added here as false, so its run goes on to the log
    // checks.
    if (read[tag]) {
      ++runs.withResults;
      continue;
    }
    const fs::path stem = logs / file_system::NativePath(RunLogStem(results.manifest.id, tag));
    std::error_code error;
    const bool log = fs::exists(fs::path(stem) += kLogSuffix, error);
    const bool status = fs::exists(fs::path(stem) += kStatusSuffix, error);
    // Such a run is neither counted nor listed: of 10 runs with 6 read and 1 like this, toStart
    // gets 3.
    if (log && !status) continue;
    runs.toStart.push_back({row.file, file_system::CoreName(stem)});
  }
  return runs;
}

std::optional<std::string> LatestSweepProgram(const fs::path& parameterFile) {
  std::optional<std::string> program;
  fs::file_time_type newest = fs::file_time_type::min();
  for (const SweepOfFile& sweep : SweepsOfFile(parameterFile)) {
    if (!sweep.damage.empty()) continue;
    const fs::path& dir = sweep.dir;
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(dir / kManifestName, error);
    // The first program found is taken whatever its time. Of equal times, the later sweep in the
    // list wins.
    if (error || (program && time < newest)) continue;
    try {
      const SweepManifest manifest = ReadSweepManifest(file_system::CoreName(dir));
      // Skipped before `newest` moves, so a newer manifest without a program does not hide an
      // older one that has it.
      if (manifest.program.empty()) continue;
      program = manifest.program;
      newest = time;
    } catch (const std::exception&) {
      // A sweep whose manifest does not read records nothing.
    }
  }
  return program;
}

}  // namespace velmor::sweep
