#pragma once

#include <string>

#include "cli/command_table.h"

namespace velmor::cli {

// `--help`, `-h` and `help`: every command with its options, the exit status.
std::string FullHelp();

// `help COMMAND` and `COMMAND --help`.
std::string CommandHelp(const CommandEntry& entry);

// What a usage error prints after its message: every command's usage, or where the command is
// known, its own.
std::string UsageText();
std::string UsageText(const CommandEntry& entry);

// `--version`: "velmor-cli VERSION".
std::string VersionText();

}  // namespace velmor::cli
