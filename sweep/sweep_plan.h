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

// The runs of the product of `axes`. SCENNAME of a run is `baseScenname`, '_', the sweep's
// id, '_' and the tag in lower case: Trenova 4 finds its upper-case keywords inside any line, so
// "run_BLM-0.1" would stop the run, and the id keeps two sweeps of one base from writing the
// same outputs. Throws RequestError when two runs make the same file, SweepRefusal when the id
// does not fit in SCENNAME or two runs would write the same outputs because SCENNAME is cut to
// its capacity.
std::vector<SweepRun> PlanSweep(const std::vector<SweepAxis>& axes, const std::string& baseScenname,
                                const std::string& sweepId);

// What each run's SCENNAME begins with: the base's, '_' and the id, then '_'.
std::string ScennamePrefix(const std::string& baseScenname, const std::string& sweepId);

// The value of `axis` that a run takes.
const FieldValue& RunValue(const std::vector<SweepAxis>& axes, std::size_t axis,
                           std::size_t runIndex);

// Sets the run's values and SCENNAME into `params`.
void ApplyRun(TRunParameters& params, const std::vector<SweepAxis>& axes, const SweepRun& run);

}  // namespace velmor::sweep
