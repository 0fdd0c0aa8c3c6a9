#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmor::sweep {

// A sweep directory of a parameter file, and why its manifest does not read, if it does not.
struct SweepOfFile {
  std::filesystem::path dir;
  std::string damage;  // empty: the manifest reads

  bool operator==(const SweepOfFile&) const = default;
};

// The sweep directories that belong to a parameter file, sorted by path: the directories
// beside it whose manifest names it as the base, and the sweep the file is itself a run of.
// A manifest there that does not read cannot name its base: its directory is listed as damaged,
// beside the file or as the file's own directory. A directory that cannot be read is passed
// over.
std::vector<SweepOfFile> SweepsOfFile(const std::filesystem::path& parameterFile);

}  // namespace velmor::sweep
