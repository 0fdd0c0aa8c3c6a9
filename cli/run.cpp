#include "run.h"

#include <cerrno>
#include <sstream>

#include "check_command.h"
#include "commands.h"
#include "decimal_separator.h"
#include "failures.h"
#include "locale_separator.h"

namespace velmor::cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (!args.empty() && args[0] == "check") return RunCheckCommand(args, out, err);
  Invocation invocation;
  try {
    invocation = ParseCommandLine(args);
  } catch (const UsageError& error) {
    err << "velmor-cli: " << error.what() << '\n' << kUsage;
    return 2;
  }
  SetDecimalSeparator(invocation.separator ? *invocation.separator : LocaleDecimalSeparator());

  std::ostringstream buffered;
  try {
    const int status = RunCommand(invocation, buffered, err);
    errno = 0;
    out << buffered.str() << std::flush;
    if (!out) {
      // A listing that never reached its reader is no success.
      err << ErrorBoxText(FileSystemFailure(errno != 0 ? errno : EIO, "").what()) << '\n';
      return 1;
    }
    return status;
  } catch (const ConversionError& error) {
    err << ErrorBoxText(error.what()) << '\n';
  } catch (const FileAccessError& error) {
    err << ErrorBoxText(error.what()) << '\n';
  }
  return 1;
}

}  // namespace velmor::cli
