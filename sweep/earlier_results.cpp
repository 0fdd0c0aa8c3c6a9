/*
 * Counts how many runs of a sweep already have a summary, by looking for file names and not by
 * reading the summaries. The sweep table gives the runs, the manifest gives the directory they ran
 * from, and each run's output path is built from both. Directory listings are kept for the length
 * of one count, so runs that share an output directory share one listing.
 */
#include "sweep/earlier_results.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "params/file_system.h"
#include "params/parameter_file.h"
#include "params/trenova_paths.h"
#include "sweep/output_files.h"
#include "sweep/run_directory.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_table.h"

namespace velmor::sweep {

namespace {

// Each mode here must be one that OutputSuffix has a suffix for, since its result is dereferenced
// without a test.
constexpr int kSummaryModes[] = {1, 2, 3};

std::set<std::string> NamesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  std::error_code error;
  // A directory that cannot be opened gives an empty set, and an error on the way ends the listing
  // with the names found so far. Neither throws, so such runs count as having no summary.
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    names.insert(file_system::CoreName(it->path().filename()));
  }
  return names;
}

// OUTPUTDIR as the sweep's runs have it: the first run file's, where it reads (the base may
// have changed since), else the base's.
std::string RunsOutputDir(const SweepManifest& manifest, const SweepTable& table,
                          const std::string& runDirectory, const std::string& baseOutputDir) {
  // Without rows there is no first run file to take the directory from.
  if (table.rows.empty()) return baseOutputDir;
  try {
    const std::string file =
        PathFromRunDirectory(file_system::NativePath(runDirectory), table.rows.front().file);
    return LoadParameterFile(file, manifest.style).params.outdir;
  } catch (const std::runtime_error&) {
    return baseOutputDir;
  }
}

}  // namespace

ResultsCount RunsWithSummaries(const SweepManifest& manifest, const std::string& dir,
                               const std::string& baseOutputDir) {
  const SweepTable table = ReadSweepTable(dir);
  const std::string runDirectory = SweepRunDirectory(manifest, std::nullopt);
  const auto swept = std::find(table.keywords.begin(), table.keywords.end(), "OUTPUTDIR");
  // When OUTPUTDIR is not swept this is one past the last column, so it may be used just where
  // swept is not the end.
  const std::size_t column = static_cast<std::size_t>(swept - table.keywords.begin());
  const std::string runsOutputDir = RunsOutputDir(manifest, table, runDirectory, baseOutputDir);
  std::map<std::string, std::set<std::string>> outputs;  // each directory's names, listed once
  std::size_t withSummary = 0;
  for (const SweepTableRow& row : table.rows) {
    const std::string& outputDir =
        swept == table.keywords.end() ? runsOutputDir : row.values[column];
    // The directory the summary lands in, and its name there.
    const std::filesystem::path summary =
        file_system::NativePath(OutputPath(runDirectory, outputDir, row.scenname, "_sum", ""));
    const std::string where = file_system::CoreName(summary.parent_path());
    auto listed = outputs.find(where);
    if (listed == outputs.end())
      listed = outputs.emplace(where, NamesIn(summary.parent_path())).first;
    const std::string stem = file_system::CoreName(summary.filename());
    // The test adds 0 or 1, so a run with summaries in two formats still counts once.
    withSummary += std::any_of(std::begin(kSummaryModes), std::end(kSummaryModes), [&](int mode) {
      return listed->second.count(stem + *OutputSuffix(mode)) != 0;
    });
  }
  return {withSummary, table.rows.size()};
}

ResultsCount SweepRunsWithSummaries(const std::string& dir, const std::string& baseOutputDir) {
  std::error_code error;
  // A failed check counts as no manifest, and the result is then 0 of 0.
  if (!std::filesystem::exists(file_system::NativePath(dir) / kManifestName, error)) return {};
  return RunsWithSummaries(ReadSweepManifest(dir), dir, baseOutputDir);
}

}  // namespace velmor::sweep
