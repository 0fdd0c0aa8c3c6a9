#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// One feature's row of a run's target file (SCENNAME_mv00001, SCENNAME_mvbest).
struct FeatureTarget {
  std::string id;
  std::string name;
  double target = 0;
  bool met = false;
};

// The rows in the file's order. Throws SweepFormatError saying what does not read.
std::vector<FeatureTarget> ParseTargets(std::string_view text);

}  // namespace velmor::sweep
