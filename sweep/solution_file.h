#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// One planning unit's row of a run's solution (`_best`, `_rNNNNN`): selected or not.
struct UnitSelection {
  std::int64_t id = 0;
  bool selected = false;
};

// One planning unit's row of `_ssoln`: how many of the invocation's runs selected it.
struct UnitCount {
  std::int64_t id = 0;
  std::int64_t count = 0;
};

// A solution in any of the three forms its SAVE switch makes: a header (mode 2 or 3) or none,
// where a bare id is a selected unit (mode 1). Throws SweepFormatError naming the line.
std::vector<UnitSelection> ParseSolution(std::string_view text);

// The selection counts in either form (a header and commas, or no header and TABs). Throws
// SweepFormatError naming the line.
std::vector<UnitCount> ParseSelectionCounts(std::string_view text);

}  // namespace velmor::sweep
