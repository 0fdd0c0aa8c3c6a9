#pragma once

#include "cli/command_table.h"

namespace velmor::cli {

// results: what Trenova wrote for every run of a sweep, one row a setting.
extern const CommandEntry kResultsCommand;

}  // namespace velmor::cli
