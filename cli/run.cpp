#include "run.h"

#include <sstream>

#include "commands.h"
#include "decimal_separator.h"
#include "failures.h"
#include "locale_separator.h"
#include "params/file_system.h"

namespace velmor::cli {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
    file_system::ClearStreamError();
    out << buffered.str() << std::flush;
    if (!out) {
      // A listing that never reached its reader is no success.
      err << ErrorBoxText(file_system::StreamWriteFailure().what()) << '\n';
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
