#pragma once

#include <string>

#include "params/run_parameters.h"

namespace velmor::check {

// The set Velmor's freeform reader reads from a file, each keyword on its own: where the
// reader refuses a value, its field keeps its initial value and the others are still read,
// so that the check can say what each program makes of the file. Throws FileAccessError.
TRunParameters ReadVelmorSet(const std::string& path);

}  // namespace velmor::check
