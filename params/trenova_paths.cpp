#include "params/trenova_paths.h"

#include "params/file_system.h"
#include "params/path_split.h"

namespace velmor {

std::string TrenovaDirectory(std::string_view directory) {
  std::string result(directory);
  if (result.empty() || (result.back() != '/' && result.back() != '\\')) result += '/';
  return result;
}

std::string TrenovaPath(std::string_view directory, std::string_view name) {
  return TrenovaDirectory(directory) + std::string(name);
}

namespace {

bool IsWindowsSeparator(char c) {
  return c == '\\' || c == '/';
}

// Whether a path begins with a UNC name ("\\server\share", "\\?\C:\..."). The standard
// library of MinGW-w64 knows no such names, and takes one for a path from the root of the
// current drive.
bool IsUncName(std::string_view path) {
  return kNativePathStyle == PathStyle::Windows && path.size() > 2 && IsWindowsSeparator(path[0]) &&
         IsWindowsSeparator(path[1]) && !IsWindowsSeparator(path[2]);
}

// The "\\server\share" that a UNC name begins with: the root its "\x" paths start from.
std::string_view UncRoot(std::string_view path) {
  std::size_t end = 2;
  for (int part = 0; part < 2; ++part) {
    while (end < path.size() && !IsWindowsSeparator(path[end])) ++end;
    if (part == 0 && end < path.size()) ++end;  // the separator between server and share
  }
  return path.substr(0, end);
}

}  // namespace

// The system's own rules join them: on Windows a path with a drive of its own or a UNC name
// stays as it is, "\x" is on the run directory's drive (or share), and "C:x" is in the run
// directory when that is on C:.
std::string PathFromRunDirectory(const std::filesystem::path& runDir, const std::string& path) {
  const std::filesystem::path given = file_system::NativePath(path);
  if (runDir.empty() || runDir == "." || given.is_absolute() || IsUncName(path)) return path;
  const std::string directory = file_system::CoreName(runDir);
  if (IsUncName(directory) && given.has_root_directory() && !given.has_root_name()) {
    return std::string(UncRoot(directory)) + path;
  }
  return file_system::CoreName(runDir / given);
}

std::filesystem::path RunDirectoryOf(const std::filesystem::path& parameterFile) {
  std::filesystem::path parent = parameterFile.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace velmor
