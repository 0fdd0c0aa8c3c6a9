#pragma once

#include <string>
#include <string_view>

#include "params/run_parameters.h"

namespace velmor::check {

// The set Velmor's freeform reader reads from a file, each keyword on its own: where the
// reader refuses a value, its field keeps its initial value and the others are still read,
// so that the check can say what each program makes of the file. Throws FileAccessError.
TRunParameters ReadVelmorSet(const std::string& path);
// The same of a file's bytes held in memory (a seam for fuzzing the check).
TRunParameters VelmorSetOf(std::string_view bytes);

}  // namespace velmor::check
