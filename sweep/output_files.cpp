/*
 * Tells what files a run writes and reads them back: a SAVE mode picks the suffix, the suffix
 * completes a path built from the run's names, and reading that path keeps an absent file apart
 * from an unreadable one.
 */
#include "sweep/output_files.h"

#include <cstdio>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/text_file.h"
#include "params/trenova_paths.h"

namespace velmor::sweep {

std::optional<std::string> ReadFileIfAny(const std::string& path) {
  try {
    return ReadFileBytes(path);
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
  // Five digits is a minimum width: run 7 gives "00007", while run 123456 keeps all six.
  std::snprintf(digits, sizeof digits, "%05ld", run);
  return std::string(prefix) + digits;
}

}  // namespace velmor::sweep
