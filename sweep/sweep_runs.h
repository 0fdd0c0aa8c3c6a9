#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmor::sweep {

// One run of a sweep as a runner starts it.
struct RunStart {
  std::string file;     // relative to the run directory, as sweep.tsv lists it
  std::string logStem;  // DIR/logs/ID_TAG: its screen output and status without ".log", ".status"
};

// What a runner needs of a sweep: where its runs run, how many it has, and those to start.
struct SweepRuns {
  std::string runDirectory;
  std::size_t runs = 0;
  std::size_t withResults = 0;
  std::vector<RunStart> toStart;  // in the order of sweep.tsv
};

// The runs of the sweep in `dir` that have no results: missing, cancelled or failed, but never
// one with a log and no status, which may be running elsewhere. Throws as ReadSweepResults.
SweepRuns RunsToStart(const std::string& dir);

// The program that the newest sweep of `parameterFile` (by its manifest's time) was made with,
// when one records it.
std::optional<std::string> LatestSweepProgram(const std::filesystem::path& parameterFile);

}  // namespace velmor::sweep
