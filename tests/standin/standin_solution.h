#pragma once

// Each run's reserve: which planning units it selects. Scattered at a low BLM, one compact
// block at a high one, so that a map of the runs shows what the BLM does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/standin/standin_model.h"
#include "tests/standin/standin_parameters.h"

namespace velmor::standin {

struct PlanningUnit {
  std::int64_t id = 0;
  int status = 0;  // 2 locked in, 3 and above locked out
  double x = 0;    // xloc and yloc, or the unit's place on a square grid in file order
  double y = 0;
};

// The planning unit file as Trenova reads it (header by name, delimiter guessed). Throws
// RunStop when it cannot be opened or has no id column.
std::vector<PlanningUnit> ReadPlanningUnits(const std::string& path);

// One selection a run, one flag a unit in the file's order; locked-in units selected,
// locked-out ones never.
std::vector<std::vector<bool>> SelectUnits(const RunParameters& run,
                                           const std::vector<PlanningUnit>& units,
                                           std::size_t runs);

// `_best`, `_rNNNNN` and `_ssoln` as SAVEBEST, SAVERUN and SAVESUMSOLN ask.
void WriteSolutions(const RunParameters& run, const std::vector<RunResult>& runs, std::size_t best,
                    const std::vector<PlanningUnit>& units,
                    const std::vector<std::vector<bool>>& selections);

}  // namespace velmor::standin
