#pragma once

#include <cstdint>

namespace velmor {

// The window's three algorithm switches, which together stand for RUNMODE.
struct AlgorithmSwitches {
  bool annealing = false;
  bool heuristic = false;
  bool improvement = false;

  bool operator==(const AlgorithmSwitches&) const = default;
};

// The switches a run mode turns on; a mode outside the table turns all three off.
AlgorithmSwitches SwitchesOfRunMode(std::int32_t mode);

// The run mode of the switches; all three off is -1.
std::int32_t RunModeOfSwitches(AlgorithmSwitches switches);

}  // namespace velmor
