#include "app/start_directory.h"

#include <filesystem>
#include <system_error>

#include "params/file_system.h"

namespace velmor {

std::string EnterDirectoryOf(const std::string& file) {
  const std::filesystem::path path = file_system::NativePath(file);
  const std::filesystem::path directory = path.parent_path();
  if (directory.empty()) return file;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string fallback = error ? file : file_system::CoreName(absolute);
  // A name that ends in a separator names no file in a directory.
  if (path.filename().empty()) return fallback;
  std::filesystem::current_path(directory, error);
  if (error) return fallback;
  return file_system::CoreName(path.filename());
}

}  // namespace velmor
