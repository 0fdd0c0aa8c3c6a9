#pragma once

#include <string>

#include "params/run_parameters.h"

namespace velmor::bench {

// The example's set (examples/input.dat): annealing with iterative improvement, every input
// file.
TRunParameters TypicalSet();

// A typical freeform parameter file as Velmor writes it: the example's set with every
// keyword, the boundary file in use, and a few lines of the user's notes at the end.
std::string TypicalFreeformFile();

}  // namespace velmor::bench
