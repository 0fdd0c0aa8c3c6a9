#include "run.h"

#include <sstream>

#include "commands.h"
#include "decimal_separator.h"
#include "failures.h"
#include "locale_separator.h"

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
    out << buffered.str();
    return status;
  } catch (const ConversionError& error) {
    err << ErrorBoxText(error.what()) << '\n';
  } catch (const FileAccessError& error) {
    err << ErrorBoxText(error.what()) << '\n';
  }
  return 1;
}

}  // namespace velmor::cli
