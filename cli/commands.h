#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace velmor::cli {

// Runs one parsed command. Failures of the core propagate; the caller reports them.
// Returns the exit status for outcomes that are not failures of the core.
int RunCommand(const Invocation& invocation, std::ostream& out, std::ostream& err);

}  // namespace velmor::cli
