#pragma once

#include "cli/command_table.h"

namespace velmor::cli {

// velmor-cli check [--formatted] [--separator C] [--run-dir DIR] [--json] FILE: the run check
// of FILE with its input files. 0 without errors, 1 with errors or when FILE cannot be read.
extern const CommandEntry kCheckCommand;

}  // namespace velmor::cli
