#pragma once

#include <vector>

#include "check/finding.h"
#include "check/input_plan.h"

namespace velmor::check {

// dir-missing and dir-not-writable for INPUTDIR and OUTPUTDIR. Tries OUTPUTDIR by creating
// and removing a file there, as Trenova's first output would.
std::vector<Finding> CheckDirectories(const InputPlan& plan);

// Whether INPUTDIR names a directory that is there.
bool InputDirectoryExists(const InputPlan& plan);

// The folders Trenova writes into below OUTPUTDIR: a SCENNAME's own folder, and the one a
// trace file goes to. Cheap: no file is made.
std::vector<Finding> CheckOutputFolders(const InputPlan& plan);

}  // namespace velmor::check
