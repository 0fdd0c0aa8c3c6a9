#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmor::check {

// A planning unit file's ids, costs and statuses in file order, read by header name as
// Trenova reads them, for what draws the units (a missing cost or status column reads as 0).
struct PlanningUnitTable {
  std::vector<std::int64_t> ids;
  std::vector<double> costs;
  std::vector<int> statuses;  // 2 locked in, 3 and above locked out
};

// Throws FileAccessError naming the file when it cannot be read, ConversionError naming it
// and the line when it has no id column or an id does not read.
PlanningUnitTable ReadPlanningUnitTable(const std::string& path);

}  // namespace velmor::check
