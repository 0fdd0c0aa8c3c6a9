#pragma once

#include <optional>
#include <string>

namespace velmor::sweep {

// What a write to `path` would land on among the files of the sweep in `dir` (its runs' outputs
// found from `runDirOption` when given, else from the run directory its manifest records):
// "its sweep.tsv", "a file it lists (BLM-1.dat)", "a log of its runs", "an output of its run
// BLM-1.dat", ... Links are followed to where the write would go, a dangling one included.
// Nothing when `path` is none of them. Throws FileAccessError or SweepFormatError when the
// sweep's manifest or table does not read.
std::optional<std::string> SweepFileAt(const std::string& dir,
                                       const std::optional<std::string>& runDirOption,
                                       const std::string& path);

}  // namespace velmor::sweep
