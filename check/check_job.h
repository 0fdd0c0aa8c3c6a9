#pragma once

// A check as a program's window asks for it, to run on a thread of its own: of the parameter
// file on disk, or of what a save would write, with the findings the window found itself.

#include <optional>
#include <string>
#include <vector>

#include "check/check_cache.h"
#include "check/check_control.h"
#include "check/finding.h"
#include "check/run_check.h"

namespace velmor::check {

struct CheckJob {
  CheckRequest request;  // runDir, parameterFile and style always; the rest unless diskFile
  std::optional<std::string> diskFile;  // the parameter file to read, as the core opens it
  std::vector<Finding> unconverted;     // shown before the check's own findings
  // Whether to try the directories anew: a probe creates a file in OUTPUTDIR, so a check while
  // editing takes the last probe of the same directories.
  bool probeDirectories = true;
};

// The whole check of the job, with what `cache` keeps. A parameter file that cannot be read is
// one finding; so is a failure of the check itself.
CheckReport RunCheckJob(CheckJob job, CheckCache& cache, const CheckControl& control);

}  // namespace velmor::check
