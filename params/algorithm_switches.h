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

// The run modes the window shows, 0 to this: those whose algorithms the three switches name.
inline constexpr std::int32_t kLastShownRunMode = 6;

// The switches of Trenova's algorithms in a run mode; a mode the window does not show turns
// all three off.
AlgorithmSwitches SwitchesOfRunMode(std::int32_t mode);

// The run mode of the switches; all three off is -1.
std::int32_t RunModeOfSwitches(AlgorithmSwitches switches);

}  // namespace velmor
