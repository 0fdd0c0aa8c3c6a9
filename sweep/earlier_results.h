#pragma once

#include <cstddef>
#include <string>

#include "sweep/sweep_manifest.h"

namespace velmor::sweep {

// How many runs of the sweep in `dir` have a summary: a file SCENNAME_sum.dat, .txt or .csv in
// the run's output directory (OUTPUTDIR where it is swept, else the first run file's, or
// `baseOutputDir` where that does not read; from the run directory its manifest records).
// Lists each output directory once and reads one run file at most, so that a sweep of many
// runs is not slowed by it. Throws FileAccessError or SweepFormatError where sweep.tsv does not
// read.
struct ResultsCount {
  std::size_t withResults = 0;
  std::size_t runs = 0;
};
ResultsCount RunsWithSummaries(const SweepManifest& manifest, const std::string& dir,
                               const std::string& baseOutputDir);

// The same of the sweep in `dir` with the manifest it holds: none where it holds no manifest.
// Throws as ReadSweepManifest does, and as the above.
ResultsCount SweepRunsWithSummaries(const std::string& dir, const std::string& baseOutputDir);

}  // namespace velmor::sweep
