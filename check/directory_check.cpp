/*
 * Looks at the file system to tell whether the run can use its directories, and words each problem
 * as an error finding. NotADirectory carries the tests: it returns a text when something is wrong,
 * so a true result in a condition means trouble. CheckDirectories goes on to a trial write only
 * for an OUTPUTDIR that is there. CheckOutputFolders stays silent until OUTPUTDIR itself is a
 * directory, so that one missing parent is not reported again for the folders below it. No state
 * is kept between calls.
 */
#include "check/directory_check.h"

#include <filesystem>
#include <random>
#include <string>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/path_split.h"

namespace velmor::check {

namespace {

namespace fs = std::filesystem;

Finding DirectoryFinding(const InputPlan& plan, const NamedPath& where, Code code,
                         std::string message) {
  Finding finding;
  finding.severity = Severity::Error;
  finding.code = code;
  finding.file = plan.parameterFile;
  finding.line = where.line;
  finding.keyword = where.keyword;
  finding.message = std::move(message);
  return finding;
}

// `path` without the separators it ends in (the one Trenova appends, say), so that a file there
// is told from nothing. A root keeps its own: "/", and on Windows "C:\".
std::string WithoutEndSeparators(std::string path) {
  // Reads the character before the last, so it may run only on a path of two characters or more;
  // the size test that comes first in the loop's condition ensures that.
  const auto driveRoot = [&path] {
    return kNativePathStyle == PathStyle::Windows && path[path.size() - 2] == ':';
  };
  // "/data/out//" becomes "/data/out". "/" stops at the size test, and "C:\" at the drive test,
  // because without its separator "C:" would mean the current directory of that drive.
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\') && !driveRoot()) {
    path.pop_back();
  }
  return path;
}

// What is wrong with a directory's path, or nothing when it is a directory.
std::optional<std::string> NotADirectory(const NamedPath& where) {
  std::error_code error;
  const fs::file_status status =
      fs::status(file_system::NativePath(WithoutEndSeparators(where.path)), error);
  // The status is that of a link's target, so a link to a directory passes. With the error code
  // given, a failed query does not throw but falls through to the texts below.
  if (fs::is_directory(status)) return std::nullopt;
  const std::string named =
      where.keyword + " '" + where.value + "' names " + where.path + ", which ";
  if (fs::exists(status)) return named + "is not a directory";
  return named + "does not exist";
}

// Creates and removes a file in the directory, through the core's platform layer as every
// file the check opens; the failure's description, if any.
std::optional<std::string> CannotWrite(const std::string& directory) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  const fs::path native = file_system::NativePath(directory);
  // A name already taken is skipped and another drawn, so that no existing file is overwritten or
  // removed by the probe.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const fs::path probe = native / (".velmor-check-" + std::to_string(random()) + ".tmp");
    std::error_code error;
    if (fs::exists(probe, error)) continue;
    try {
      file_system::WriteNewFile(file_system::CoreName(probe), "velmor");
    } catch (const FileAccessError&) {
      // The name was free a moment ago: a file there now is the probe, written in part.
      if (!fs::exists(probe, error)) return "a file cannot be created there";
      fs::remove(probe, error);
      return "a file cannot be written there";
    }
    if (!fs::remove(probe, error) || error) return "a file created there cannot be removed";
    return std::nullopt;
  }
  // Eight names in a row were taken: nothing was learned about the directory, so no problem is
  // reported.
  return std::nullopt;
}

}  // namespace

std::vector<Finding> CheckOutputFolders(const InputPlan& plan) {
  std::vector<Finding> findings;
  if (!plan.outputDir || NotADirectory(*plan.outputDir)) return findings;
  if (plan.scenario) {
    const std::string& name = plan.scenario->value;
    const bool windows = kNativePathStyle == PathStyle::Windows;
    const std::size_t slash = name.find_last_of(windows ? "/\\" : "/");
    const std::string& path = plan.scenario->path;
    // The folder is the path less the name's part from its last separator on. For the name
    // "runs/a" (6 long, slash at 4) and the path "/out/runs/a" (11 long), the cut is 11 - 2 = 9,
    // which gives "/out/runs". This needs a path that ends as the name does. Without a separator
    // the number is meaningless, and the next test keeps it from being used.
    const std::size_t cut = path.size() - (name.size() - slash);
    if (slash != std::string::npos && slash > 0) {
      // A copy, so that only the tested path changes; the finding still points at the SCENNAME
      // line.
      NamedPath folder = *plan.scenario;
      folder.path = path.substr(0, cut);
      if (NotADirectory(folder)) {
        findings.push_back(DirectoryFinding(
            plan, *plan.scenario, Code::DirMissing,
            "SCENNAME '" + name + "' puts the results into " + folder.path +
                ", which does not exist: Trenova reads every input, then stops the run. Create "
                "the folder or take it out of SCENNAME."));
      }
    }
  }
  for (const NamedPath& trace : plan.traces) {
    if (!NotADirectory(trace)) continue;
    findings.push_back(DirectoryFinding(
        plan, trace, Code::TrenovaFault,
        trace.keyword + " is on, and Trenova writes the trace file under OUTPUTDIR twice over (" +
            trace.path +
            "), which does not exist: the run stops (with SAVELOG on, it crashes). Set " +
            trace.keyword + " 0."));
  }
  return findings;
}

bool InputDirectoryExists(const InputPlan& plan) {
  return plan.inputDir && !NotADirectory(*plan.inputDir);
}

std::vector<Finding> CheckDirectories(const InputPlan& plan) {
  std::vector<Finding> findings;
  if (plan.inputDir) {
    if (const auto problem = NotADirectory(*plan.inputDir)) {
      findings.push_back(DirectoryFinding(
          plan, *plan.inputDir, Code::DirMissing,
          *problem + ": Trenova finds none of its input files there and stops at the first. "
                     "Create the directory or correct INPUTDIR."));
    }
  }
  if (plan.outputDir) {
    if (const auto problem = NotADirectory(*plan.outputDir)) {
      // SAVELOG decides how far the run gets, since the log is opened before the inputs are read,
      // so the text differs though the code is the same.
      const std::string stops =
          plan.saveLog ? ": with SAVELOG on, Trenova stops at once, at its log, before it reads "
                         "any input (\"Cannot save to log file ...\")."
                       : ": Trenova reads every input, then stops at its first output (\"Cannot "
                         "save output to ...\"), and the run's results are lost.";
      findings.push_back(
          DirectoryFinding(plan, *plan.outputDir, Code::DirMissing,
                           *problem + stops + " Create the directory or correct OUTPUTDIR."));
    } else if (const auto problem = CannotWrite(plan.outputDir->path)) {
      // This `problem` is CannotWrite's text and hides the outer one, which is empty in this
      // branch.
      findings.push_back(DirectoryFinding(
          plan, *plan.outputDir, Code::DirNotWritable,
          "OUTPUTDIR '" + plan.outputDir->value + "' names " + plan.outputDir->path + ", but " +
              *problem +
              ": Trenova stops at its first output, and the run's results are lost. Make the "
              "directory writable or choose another."));
    }
  }
  return findings;
}

}  // namespace velmor::check
