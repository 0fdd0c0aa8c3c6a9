#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// One feature's row of a run's target file (SCENNAME_mv00001, SCENNAME_mvbest).
struct FeatureTarget {
  std::string id;
  std::string name;
  double target = 0;
  std::optional<bool> met;  // none: Target Met is empty, as for a feature whose target is 0
};

// The rows in the file's order. A row with more fields than the header holds a feature name
// with the delimiter in it (Trenova writes names unquoted): the name takes the extra fields.
// Throws SweepFormatError saying what does not read.
std::vector<FeatureTarget> ParseTargets(std::string_view text);

}  // namespace velmor::sweep
