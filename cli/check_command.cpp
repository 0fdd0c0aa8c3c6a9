#include "cli/check_command.h"

#include <memory>
#include <optional>
#include <vector>

#include "check/check_input.h"
#include "check/trenova_paths.h"
#include "cli/argument_scan.h"
#include "cli/check_progress.h"
#include "cli/check_report.h"
#include "cli/failure_report.h"
#include "cli/terminal.h"
#include "cli/usage_error.h"
#include "params/file_system.h"
#include "sweep/run_directory.h"

namespace velmor::cli {

namespace {

namespace {

// The check's large tables, kept to the end of the process: the companion ends right after a
// check, and the system takes the memory back faster than freeing it would. Still reachable
// at the end, so no leak to a leak checker; a check before in the same process (as tests run
// them) gives its tables back when the next begins.
std::vector<std::shared_ptr<void>>& KeptTables() {
  static auto* const tables = new std::vector<std::shared_ptr<void>>;
  return *tables;
}

}  // namespace

int RunCheckCommand(const ScannedArguments& scanned, std::ostream& out, std::ostream& err) {
  if (scanned.Positional().size() != 1) throw UsageError("check takes one FILE");
  const std::optional<std::string> runDirOption = scanned.Value("--run-dir");
  if (runDirOption && runDirOption->empty()) throw UsageError("--run-dir takes a directory");
  UseSeparator(scanned.Separator());
  const std::string& file = scanned.Positional()[0];
  const FileStyle style = scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;

  // A parameter file that cannot be read fails as for show.
  check::CheckRequest request =
      NamingFile(file, [&] { return check::ReadCheckInput(file, style); });
  // A sweep's file runs where its sweep's manifest says.
  const std::optional<std::string> chosenRunDir = sweep::RunDirectoryOfFile(file, runDirOption);
  request.runDir = chosenRunDir ? file_system::NativePath(*chosenRunDir)
                                : check::RunDirectoryOf(file_system::NativePath(file));
  const std::string runDir = file_system::CoreName(request.runDir);

  check::CheckControl control;
  KeptTables().clear();
  control.keep = [](std::shared_ptr<void> table) { KeptTables().push_back(std::move(table)); };
  std::optional<CheckProgressLine> progress;
  if (StderrIsTerminal()) {
    progress.emplace(err);
    control.progress = [&progress](const check::Progress& step) { progress->Update(step); };
  }
  const check::CheckReport report = check::RunCheck(request, control);
  if (progress) progress->Clear();

  if (scanned.Flag("--json")) {
    WriteJsonReport(report, file, runDir, out);
  } else {
    WriteTextReport(report, runDir, out);
  }
  return report.tally.errors > 0 ? 1 : 0;
}

}  // namespace

const CommandEntry kCheckCommand = {
    .name = "check",
    .options = {kFormattedOption,
                kSeparatorOption,
                {.name = "--run-dir",
                 .argument = "DIR",
                 .help = "where Trenova will run",
                 .completes = Completes::Directories},
                {.name = "--json",
                 .help = "print one JSON object instead: \"file\", \"run_dir\",\n"
                         "\"findings\" (each with \"severity\", \"code\", \"file\", \"line\",\n"
                         "\"keyword\", \"message\"), \"errors\", \"warnings\""}},
    .operands = "FILE",
    .operandsComplete = Completes::Files,
    .summary = "predict what Trenova will make of a file and its input files",
    .help =
        "Reads FILE as Trenova 4 reads it and finds what would stop the run or\n"
        "silently change its result: keywords in notes or other values, repeated or\n"
        "misspelt keywords, values Trenova reads differently, missing or out-of-range\n"
        "values; then the input and output directories and the input files, resolved\n"
        "as Trenova resolves them from the run directory (FILE's own directory, or for\n"
        "a file of a sweep the run directory its sweep.manifest records, unless\n"
        "--run-dir says otherwise): missing files, headers, records that do not read,\n"
        "repeated and unknown ids. Prints one finding a line, FILE:LINE: error:\n"
        "MESSAGE [CODE], at most 20 of one code for one file, then N errors, M\n"
        "warnings. Exits 0 without errors (warnings allowed), 1 with errors or when\n"
        "FILE cannot be read.\n",
    .failureStatus = 1,
    .run = RunCheckCommand,
};

}  // namespace velmor::cli
