#include "check/input_files_check.h"

#include <algorithm>
#include <optional>

#include "check/block_file.h"
#include "check/directory_check.h"
#include "check/input_file_content.h"

namespace velmor::check {

namespace {

namespace fs = std::filesystem;

// Why `path` is no file Trenova can read, or nothing.
std::optional<std::string> NotReadable(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return "does not exist";
  if (fs::is_directory(status)) return "is a directory, not a file";
  if (!fs::is_regular_file(status)) return "is not a regular file";
  BlockFile file{fs::path(path)};
  if (!file.IsOpen()) return "cannot be read";
  return std::nullopt;
}

std::string MissingMessage(const InputPlan& plan, const InputFile& file,
                           const std::string& problem) {
  const NamedPath& where = file.where;
  std::string message =
      where.keyword + " '" + where.value + "' names " + where.path + ", which " + problem + ": ";
  if (file.kind != InputKind::Boundaries) {
    return message + "Trenova stops the run. Correct " + where.keyword +
           " or INPUTDIR, or put the file there.";
  }
  if (plan.boundaryCounts) {
    return message +
           "Trenova runs without boundaries, so the boundary modifier does nothing. Correct " +
           where.keyword + " or put the file there.";
  }
  return message + "Trenova runs without boundaries (with BLM 0 that changes nothing). Correct " +
         where.keyword + " or remove it.";
}

}  // namespace

std::vector<std::vector<Finding>> CheckFilesPresent(const InputPlan& plan) {
  std::vector<std::vector<Finding>> byFile(plan.files.size());
  if (!InputDirectoryExists(plan)) return byFile;
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const InputFile& file = plan.files[i];
    const std::optional<std::string> problem = NotReadable(file.where.path);
    if (!problem) continue;
    Finding finding;
    finding.severity = file.missing;
    finding.code = Code::FileMissing;
    finding.file = plan.parameterFile;
    finding.line = file.where.line;
    finding.keyword = file.where.keyword;
    finding.message = MissingMessage(plan, file, *problem);
    byFile[i].push_back(std::move(finding));
  }
  return byFile;
}

InputFilesResult CheckInputFiles(const InputPlan& plan, const CheckControl& control) {
  InputFilesResult result;
  result.byFile.resize(plan.files.size());
  if (!InputDirectoryExists(plan)) return result;
  ReadIds ids;
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const InputFile& file = plan.files[i];
    if (control.stop.stop_requested()) {
      result.cancelled = true;
      break;
    }
    if (NotReadable(file.where.path)) continue;
    bool cancelled = false;
    result.byFile[i] = CheckFileContent(file, ids, control, cancelled);
    if (cancelled) {
      result.cancelled = true;
      break;
    }
  }
  return result;
}

InputFilesKey InputFilesKeyOf(const InputPlan& plan) {
  InputFilesKey key;
  for (const InputFile& file : plan.files) {
    FileStamp stamp;
    stamp.kind = file.kind;
    stamp.path = file.where.path;
    std::error_code error;
    const fs::file_status status = fs::status(stamp.path, error);
    stamp.regularFile = fs::is_regular_file(status);
    if (stamp.regularFile) {
      stamp.size = fs::file_size(stamp.path, error);
      stamp.modified = fs::last_write_time(stamp.path, error);
    }
    key.files.push_back(std::move(stamp));
  }
  return key;
}

}  // namespace velmor::check
