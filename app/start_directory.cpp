#include "app/start_directory.h"

#include <filesystem>
#include <system_error>

namespace velmor {

std::string EnterDirectoryOf(const std::string& file) {
  const std::filesystem::path path(file);
  const std::filesystem::path directory = path.parent_path();
  if (directory.empty()) return path.string();
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string fallback = error ? path.string() : absolute.string();
  // A name that ends in a separator names no file in a directory.
  if (path.filename().empty()) return fallback;
  std::filesystem::current_path(directory, error);
  if (error) return fallback;
  return path.filename().string();
}

}  // namespace velmor
