/*
 * Carries out one command line and turns its outcome into an exit status. Dispatch answers help
 * and version itself or hands the remaining words to a command's run function, while Run supplies
 * a buffer as that command's output and maps exceptions to messages and statuses. The buffer is
 * copied to the real output only after Dispatch returns, but `err` is written directly.
 */
#include "cli/run.h"

#include <new>
#include <sstream>

#include "cli/argument_scan.h"
#include "cli/command_table.h"
#include "cli/failure_report.h"
#include "cli/help_text.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"

namespace velmor::cli {

namespace {

// A command's own "--help" counts up to "--", after which every word is an argument.
bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == kCommandHelpOption.name) return true;
  }
  return false;
}

// Runs what the arguments ask for; `entry` is the command once it is known.
int Dispatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const CommandEntry*& entry) {
  if (args.empty()) throw UsageError("missing command");
  const std::string& first = args[0];
  if (first == kProgramHelpOption.name || first == kProgramHelpOption.alias) {
    out << FullHelp();
    return 0;
  }
  if (first == kVersionOption.name) {
    out << VersionText();
    return 0;
  }
  if (first == "help") {
    if (args.size() == 1) {
      out << FullHelp();
      return 0;
    }
    const CommandEntry* asked = FindCommand(args[1]);
    if (args.size() > 2) throw UsageError("help takes one COMMAND at most");
    if (asked == nullptr) throw UsageError("unknown command '" + ShownValue(args[1]) + "'");
    out << CommandHelp(*asked);
    return 0;
  }
  // Set before anything below can throw, so that Run's handlers can print this command's usage and
  // use its failure status.
  entry = FindCommand(first);
  if (entry == nullptr) throw UsageError("unknown command '" + ShownValue(first) + "'");
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Comes before the options are scanned, so --help works whatever the other words are.
  if (AsksForHelp(rest)) {
    out << CommandHelp(*entry);
    return 0;
  }
  return entry->run(ScannedArguments(rest, entry->options), out, err);
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandEntry* entry = nullptr;
  std::ostringstream buffered;
  int status = 0;
  try {
    status = Dispatch(args, buffered, err, entry);
  } catch (const UsageError& error) {
    // Before a command is known, the general usage text is shown instead.
    err << "velmor-cli: " << error.what() << '\n' << (entry ? UsageText(*entry) : UsageText());
    return 2;
  } catch (const ConversionError& error) {
    err << FailureLine(error) << '\n';
    return entry ? entry->failureStatus : 1;
  } catch (const FileAccessError& error) {
    err << FailureLine(error) << '\n';
    return entry ? entry->failureStatus : 1;
  } catch (const std::bad_alloc&) {
    // Nothing was written: a command writes its file whole at its end.
    err << "velmor-cli: " << kNotEnoughMemoryText << '\n';
    return 1;
  }
  file_system::ClearStreamError();
  // Reached for every status that is returned, so a table with status 1 is still printed; only an
  // exception discards the buffer. The flush makes a failed write show in the stream's state now.
  out << buffered.str() << std::flush;
  if (!out) {
    // A listing that never reached its reader is no success.
    FileAccessError failure = file_system::StreamWriteFailure();
    failure.SetPath("standard output");
    err << FailureLine(failure) << '\n';
    return entry ? entry->failureStatus : 1;
  }
  return status;
}

}  // namespace velmor::cli
