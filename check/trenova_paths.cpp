/*
 * Joins directories and names as text, adding a separator only where the directory lacks one.
 */
#include "check/trenova_paths.h"

namespace velmor::check {

std::string TrenovaDirectory(std::string_view directory) {
  std::string result(directory);
  if (result.empty() || (result.back() != '/' && result.back() != '\\')) result += '/';
  return result;
}

std::string TrenovaPath(std::string_view directory, std::string_view name) {
  return TrenovaDirectory(directory) + std::string(name);
}

std::string PathFromRunDirectory(const std::filesystem::path& runDir, const std::string& path) {
  const std::filesystem::path given(path);
  // A run directory of "." adds nothing, so the path keeps its spelling; an absolute path ignores
  // the run directory.
  if (runDir.empty() || runDir == "." || given.is_absolute()) return path;
  std::string joined = runDir.string();
  // The run directory is not empty here, so back() has a character to look at.
  if (joined.back() != '/' && joined.back() != std::filesystem::path::preferred_separator) {
    joined += std::filesystem::path::preferred_separator;
  }
  return joined + path;
}

std::filesystem::path RunDirectoryOf(const std::filesystem::path& parameterFile) {
  std::filesystem::path parent = parameterFile.parent_path();
  // A bare file name has no parent, and "." stands for it, which PathFromRunDirectory then leaves
  // out.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace velmor::check
