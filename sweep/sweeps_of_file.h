#pragma once

#include <filesystem>
#include <vector>

namespace velmor::sweep {

// The sweep directories that belong to a parameter file, sorted by path: the directories
// beside it whose manifest names it as the base, and the sweep the file is itself a run of.
// A directory that cannot be read, or whose manifest does not read, is passed over.
std::vector<std::filesystem::path> SweepsOfFile(const std::filesystem::path& parameterFile);

}  // namespace velmor::sweep
