#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

// velmor-cli check [--formatted] [--separator C] [--run-dir DIR] [--json] FILE: the run check
// of FILE with its input files. `args` begins with "check". 0 without errors, 1 with errors
// or when FILE cannot be read, 2 for a usage error.
int RunCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
