#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmor::sweep {

// The folders in `dir` that hold a sweep (a sweep.manifest), by name.
std::vector<std::string> SweepFoldersIn(const std::string& dir);

// Where `dir` holds no sweep.manifest, what to say: the file it lacks and the sweep folders in
// it and beside it, so that a planner who named the run directory, or a folder next to the
// sweep, finds it. None where the manifest is there.
std::optional<std::string> NoSweepMessage(const std::string& dir);

}  // namespace velmor::sweep
