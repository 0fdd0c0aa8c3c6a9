#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "params/file_style.h"

namespace velmor::sweep {

// BLM=auto: the range of BLM a first sweep brackets the bend with, from the run's own files.
// R is the total planning unit cost over the total boundary length; the values are 0,
// R x 10^k for k = -2, -1.5, ..., 2 and 10^4 x R, each rounded to two significant digits.
struct PlannedBlmRange {
  double ratio = 0;
  std::vector<double> values;
  std::string how;  // how R was found: the totals and their files
};

// The range for the run `base` (in `style`) makes from `runDir`. Throws SweepRefusal with the
// reason when there is no ratio (no boundary file, a total of 0), FileAccessError when a file
// cannot be read.
PlannedBlmRange PlanBlmRange(const std::string& base, FileStyle style,
                             const std::filesystem::path& runDir);

// `value` rounded to two significant digits.
double TwoSignificantDigits(double value);

}  // namespace velmor::sweep
