#pragma once

#include <string>

#include "params/run_parameters.h"

namespace velmor::bench {

// The set of that file: annealing with iterative improvement, every input file.
TRunParameters TypicalSet();

// A typical freeform parameter file as Velmor writes it: every keyword, the boundary file in
// use, and a few lines of the user's notes at the end.
std::string TypicalFreeformFile();

}  // namespace velmor::bench
