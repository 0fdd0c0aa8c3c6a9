#pragma once

#include "cli/command_table.h"

namespace velmor::cli {

// show, set and convert: the commands over one parameter file.
extern const CommandEntry kShowCommand;
extern const CommandEntry kSetCommand;
extern const CommandEntry kConvertCommand;

}  // namespace velmor::cli
