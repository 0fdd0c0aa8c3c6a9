#pragma once

#include <cstddef>
#include <string>

#include "sweep/sweep_manifest.h"

namespace velmor::sweep {

// How many runs of the sweep in `dir` have a summary: a file SCENNAME_sum.dat, .txt or .csv in
// the run's output directory (OUTPUTDIR where it is swept, else the first run file's, or
// `baseOutputDir` where that does not read; from the run directory its manifest records).
// `runs` is set to the number of runs. Lists each output directory once and reads one run file
// at most, so that a sweep of many runs is not slowed by it.
// Throws FileAccessError or SweepFormatError where sweep.tsv does not read.
std::size_t RunsWithSummaries(const SweepManifest& manifest, const std::string& dir,
                              const std::string& baseOutputDir, std::size_t& runs);

}  // namespace velmor::sweep
