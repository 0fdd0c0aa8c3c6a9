#include "cli/check_command.h"

#include <cerrno>
#include <optional>
#include <sstream>

#include "check/trenova_paths.h"
#include "cli/check_input.h"
#include "cli/check_progress.h"
#include "cli/check_report.h"
#include "cli/command_line.h"
#include "cli/locale_separator.h"
#include "cli/terminal.h"
#include "params/decimal_separator.h"
#include "params/failures.h"

namespace velmor::cli {

namespace {

struct CheckOptions {
  bool formatted = false;
  std::optional<char> separator;
  std::optional<std::string> runDir;
  bool json = false;
  std::string file;
};

CheckOptions ParseCheckOptions(const std::vector<std::string>& args) {
  CheckOptions options;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--formatted") {
      options.formatted = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--separator") {
      const std::string& separator = value();
      if (separator.size() != 1) throw UsageError("--separator takes one character");
      options.separator = separator[0];
    } else if (arg == "--run-dir") {
      const std::string& directory = value();
      if (directory.empty()) throw UsageError("--run-dir takes a directory");
      options.runDir = directory;
    } else {
      throw UsageError("unknown option '" + arg + "'");
    }
  }
  if (positional.size() != 1) throw UsageError("check takes one FILE");
  options.file = positional[0];
  return options;
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CheckOptions options;
  try {
    options = ParseCheckOptions(args);
  } catch (const UsageError& error) {
    err << "velmor-cli: " << error.what() << '\n' << kUsage;
    return 2;
  }
  SetDecimalSeparator(options.separator ? *options.separator : LocaleDecimalSeparator());

  check::CheckRequest request;
  try {
    request = ReadCheckInput(options.file, options.formatted);
  } catch (const ConversionError& error) {
    err << ErrorBoxText(error.what()) << '\n';
    return 1;
  } catch (const FileAccessError& error) {
    err << ErrorBoxText(error.what()) << '\n';
    return 1;
  }
  request.runDir =
      options.runDir ? std::filesystem::path(*options.runDir) : check::RunDirectoryOf(options.file);
  const std::string runDir = request.runDir.string();

  check::CheckControl control;
  std::optional<CheckProgressLine> progress;
  if (StderrIsTerminal()) {
    progress.emplace(err);
    control.progress = [&progress](const check::Progress& step) { progress->Update(step); };
  }
  const check::CheckReport report = check::RunCheck(request, control);
  if (progress) progress->Clear();

  std::ostringstream buffered;
  if (options.json) {
    WriteJsonReport(report, options.file, runDir, buffered);
  } else {
    WriteTextReport(report, runDir, buffered);
  }
  errno = 0;
  out << buffered.str() << std::flush;
  if (!out) {
    // A report that never reached its reader is no success.
    err << ErrorBoxText(FileSystemFailure(errno != 0 ? errno : EIO, "").what()) << '\n';
    return 1;
  }
  return report.tally.errors > 0 ? 1 : 0;
}

}  // namespace velmor::cli
