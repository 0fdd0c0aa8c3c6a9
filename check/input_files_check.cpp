/*
 * Checks the input files a plan names, in two separate passes that share one readability test.
 * CheckFilesPresent turns a failed test into a finding against the parameter file, while
 * CheckInputFiles skips such a file silently and reads the others in plan order. That order
 * matters, because each file leaves ids and amounts in one ReadIds that the files after it are
 * checked against. What the targets can reach is judged last, once that state is complete.
 * InputFilesKeyOf stamps the same files without opening them, to tell whether an earlier content
 * result still holds.
 */
#include "check/input_files_check.h"

#include <algorithm>
#include <optional>

#include "check/block_file_p.h"
#include "check/directory_check.h"
#include "check/held_open_file_p.h"
#include "check/input_file_content.h"
#include "check/target_reach_p.h"
#include "params/failures.h"
#include "params/file_system.h"

namespace velmor::check {

namespace {

namespace fs = std::filesystem;

// Why a path is no file Trenova can read.
struct Unreadable {
  std::string problem;    // follows "which"
  bool heldOpen = false;  // another program holds it open and shares it with none
};

// Returns nothing for a readable file, so a result that holds a value means trouble. The kinds of
// path are ruled out first, which leaves the trial open at the end to regular files.
std::optional<Unreadable> NotReadable(const std::string& path) {
  std::error_code error;
  const fs::file_status status = fs::status(file_system::NativePath(path), error);
  // A loop of symbolic links, say: the file may well be there.
  if (!fs::status_known(status)) {
    return Unreadable{"cannot be examined (" + DetailedMessage(FileSystemFailure(error, path)) +
                      ")"};
  }
  if (!fs::exists(status)) return Unreadable{"does not exist"};
  if (fs::is_directory(status)) return Unreadable{"is a directory, not a file"};
  if (!fs::is_regular_file(status)) return Unreadable{"is not a regular file"};
  const BlockFile file(FileSource{path, std::nullopt});
  if (file.IsOpen()) return std::nullopt;
  const int code = file.FailureCode();
  if (HeldOpenElsewhere(code)) {
    return Unreadable{
        "another program holds open without sharing it (" + FileAccessMessage(code) + ")", true};
  }
  return Unreadable{"cannot be read (" + FileAccessMessage(code) + ")"};
}

// Builds the problem, its effect on the run and the remedy in that order. A PUNAME of 'pu.dat'
// that is not there gives "PUNAME 'pu.dat' names <path>, which does not exist: Trenova stops the
// run. Correct PUNAME or INPUTDIR, or put the file there."
std::string MissingMessage(const InputPlan& plan, const InputFile& file, const Unreadable& why) {
  const NamedPath& where = file.where;
  std::string message = where.keyword + " '" + where.value + "' names " + where.path + ", which " +
                        why.problem + ": ";
  message += why.heldOpen ? "while it does, Trenova cannot open it either and " : "Trenova ";
  if (file.kind != InputKind::Boundaries) {
    message += "stops the run. ";
    return message + (why.heldOpen
                          ? std::string(kCloseItThere)
                          : "Correct " + where.keyword + " or INPUTDIR, or put the file there.");
  }
  message += plan.boundaryCounts
                 ? "runs without boundaries, so the boundary modifier does nothing. "
                 : "runs without boundaries (with BLM 0 that changes nothing). ";
  if (why.heldOpen) return message + kCloseItThere;
  return message + "Correct " + where.keyword +
         (plan.boundaryCounts ? " or put the file there." : " or remove it.");
}

}  // namespace

std::vector<std::vector<Finding>> CheckFilesPresent(const InputPlan& plan) {
  std::vector<std::vector<Finding>> byFile(plan.files.size());
  if (!InputDirectoryExists(plan)) return byFile;
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const InputFile& file = plan.files[i];
    const std::optional<Unreadable> problem = NotReadable(file.where.path);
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
  ids.settings = plan.settings;
  // Set before the loop, since the planning unit versus species file comes earlier in the plan and
  // must already know whether to gather hashes for the order file.
  ids.speciesOrderFile =
      std::any_of(plan.files.begin(), plan.files.end(),
                  [](const InputFile& file) { return file.kind == InputKind::SpeciesOrder; });
  std::optional<std::size_t> speciesFile;
  for (std::size_t i = 0; i < plan.files.size(); ++i) {
    const InputFile& file = plan.files[i];
    if (control.stop.stop_requested()) {
      result.cancelled = true;
      break;
    }
    if (NotReadable(file.where.path)) {
      // The targets check needs to know that block targets may exist which nobody could read.
      if (file.kind == InputKind::BlockDefinitions) ids.blockUnread = true;
      continue;
    }
    bool cancelled = false;
    result.byFile[i] = CheckFileContent(file, ids, control, cancelled);
    if (cancelled) {
      result.cancelled = true;
      // The ids are handed over on this early return too, so that a control with a keep decides
      // when large tables are freed.
      Release(control, std::move(ids));
      return result;
    }
    if (file.kind == InputKind::Species) speciesFile = i;
  }
  // Waits until the loop is over because the amounts and the block definitions are read after the
  // species file. The findings still go to the species file's entry.
  if (speciesFile) {
    for (Finding& finding : CheckTargets(ids)) result.byFile[*speciesFile].push_back(finding);
  }
  Release(control, std::move(ids));
  return result;
}

InputFilesKey InputFilesKeyOf(const InputPlan& plan) {
  InputFilesKey key;
  key.settings = plan.settings;
  for (const InputFile& file : plan.files) {
    FileStamp stamp;
    stamp.kind = file.kind;
    stamp.path = file.where.path;
    std::error_code error;
    const fs::path native = file_system::NativePath(stamp.path);
    const fs::file_status status = fs::status(native, error);
    stamp.regularFile = fs::is_regular_file(status);
    if (stamp.regularFile) {
      // With an error code these calls do not throw: a failed size comes back as the largest
      // uintmax_t and a failed time as the clock's minimum, and these values then go into the
      // stamp.
      stamp.size = fs::file_size(native, error);
      stamp.modified = fs::last_write_time(native, error);
    }
    key.files.push_back(std::move(stamp));
  }
  return key;
}

}  // namespace velmor::check
