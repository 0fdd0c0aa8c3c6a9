#pragma once

#include "cli/command_table.h"

namespace velmor::cli {

// sweep: a family of parameter files over lists of values, with job lists for GNU parallel
// and Slurm.
extern const CommandEntry kSweepCommand;

}  // namespace velmor::cli
