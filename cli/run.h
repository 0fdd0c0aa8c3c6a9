#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmor::cli {

// The whole companion: 0 success, 1 a failure, a refused save or memory run out, 2 a usage
// error.
// Nothing reaches `out` unless the command succeeds.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
