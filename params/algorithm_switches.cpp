/*
 * Run modes and the three switches convert both ways. The way back searches the shown modes
 * through SwitchesOfRunMode, so the two directions cannot disagree.
 */
#include "params/algorithm_switches.h"

#include "params/trenova_run_modes.h"

namespace velmor {

AlgorithmSwitches SwitchesOfRunMode(std::int32_t mode) {
  // The range check comes first because the result of RunModeOf is dereferenced unchecked.
  if (mode < 0 || mode > kLastShownRunMode) return {};
  const TrenovaRunMode algorithms = *RunModeOf(mode);
  return {algorithms.annealing, algorithms.heuristic, algorithms.iterativeImprovement};
}

std::int32_t RunModeOfSwitches(AlgorithmSwitches switches) {
  for (std::int32_t mode = 0; mode <= kLastShownRunMode; ++mode) {
    if (switches != AlgorithmSwitches{} && SwitchesOfRunMode(mode) == switches) return mode;
  }
  return -1;
}

}  // namespace velmor
