#pragma once

#include "cli/command_table.h"

namespace velmor::cli {

// diff: what differs between two parameter files; exits as diff(1) does.
extern const CommandEntry kDiffCommand;

}  // namespace velmor::cli
