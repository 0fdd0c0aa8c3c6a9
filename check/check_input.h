#pragma once

#include <string>

#include "check/run_check.h"
#include "params/file_style.h"

namespace velmor::check {

// The parameter file on disk as the check takes it: its lines, and the set Velmor reads from it.
// Unlike a load, a freeform value that Velmor refuses leaves its field as it was and goes on,
// so that the check can say what each program makes of it. Throws FileAccessError when the
// file cannot be read, and for the formatted style whatever its reader throws.
CheckRequest ReadCheckInput(const std::string& path, FileStyle style);

}  // namespace velmor::check
