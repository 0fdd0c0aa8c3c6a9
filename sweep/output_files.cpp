#include "sweep/output_files.h"

#include <cstdio>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/trenova_paths.h"

namespace velmor::sweep {

std::string ReadWholeFile(const std::string& path) {
  const file_system::Handle file = file_system::OpenForReading(path);
  std::string content;
  try {
    content.resize(file_system::SizeHint(file) + 1);
    std::size_t used = 0;
    for (;;) {
      if (used == content.size()) content.resize(content.size() * 2 + 4096);
      const std::size_t got =
          file_system::ReadSome(file, content.data() + used, content.size() - used, path);
      if (got == 0) break;
      used += got;
    }
    content.resize(used);
  } catch (...) {
    file_system::CloseQuietly(file);
    throw;
  }
  file_system::Close(file, path);
  return content;
}

std::optional<std::string> ReadFileIfAny(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const FileAccessError& error) {
    if (error.code() == kFileNotFound) return std::nullopt;
    throw;
  }
}

std::optional<std::string> OutputSuffix(int mode) {
  switch (mode) {
    case 1:
      return ".dat";
    case 2:
      return ".txt";
    case 3:
      return ".csv";
    default:
      return std::nullopt;
  }
}

std::string OutputPath(const std::string& runDirectory, std::string_view outputDir,
                       std::string_view scenname, std::string_view part, std::string_view suffix) {
  std::string name(scenname);
  name += part;
  name += suffix;
  return PathFromRunDirectory(file_system::NativePath(runDirectory), TrenovaPath(outputDir, name));
}

std::string RunPart(std::string_view prefix, long run) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%05ld", run);
  return std::string(prefix) + digits;
}

}  // namespace velmor::sweep
