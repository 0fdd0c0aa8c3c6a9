#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "params/run_parameters.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_lists.h"

namespace velmor::sweep {

// One combination of a sweep's values.
struct SweepRun {
  std::size_t index;     // in product order, the first list outermost
  std::string tag;       // KEYWORD-VALUE parts joined with '_'; the file is TAG.dat
  std::string scenname;  // as stored in the file
};

// A value as a tag shows it: characters other than letters, digits, '.', '-' and '+' become '-'.
std::string TagText(std::string_view valueText);

// The number of runs of the product of `axes`. Throws RequestError past the most a sweep makes.
std::size_t RunCount(const std::vector<SweepAxis>& axes);

// The runs of the product of `axes`, with their SCENNAMEs as RunScennames makes them. Throws
// RequestError when the product holds more runs than a sweep makes, or two runs make the same
// file.
std::vector<SweepRun> PlanSweep(const std::vector<SweepAxis>& axes, const std::string& baseScenname,
                                const std::string& sweepId);

// The value of `axis` that a run takes.
const FieldValue& RunValue(const std::vector<SweepAxis>& axes, std::size_t axis,
                           std::size_t runIndex);

// Sets the run's values and SCENNAME into `params`.
void ApplyRun(TRunParameters& params, const std::vector<SweepAxis>& axes, const SweepRun& run);

}  // namespace velmor::sweep
