#pragma once

#include <string>

#include "params/file_style.h"
#include "params/run_parameters.h"

namespace velmor::sweep {

// What a run's outputs depend on (SCENNAME, OUTPUTDIR, NUMREPS, the SAVE switches, INPUTDIR,
// BOUNDNAME), from its parameter file read once and whole within the sweep's bound. Throws
// FileAccessError, SweepFormatError (beyond the bound) or ConversionError.
TRunParameters RunFileParameters(const std::string& path, FileStyle style);

}  // namespace velmor::sweep
