#include "params/algorithm_switches.h"

#include <array>

namespace velmor {
namespace {

struct ModeRow {
  std::int32_t mode;
  AlgorithmSwitches switches;
};

// Each combination of the switches, with the run mode it stands for.
constexpr std::array<ModeRow, 8> kModes = {{
    {0, {true, true, false}},
    {1, {true, false, true}},
    {2, {true, true, true}},
    {3, {false, true, false}},
    {4, {false, false, true}},
    {5, {false, true, true}},
    {6, {true, false, false}},
    {-1, {false, false, false}},
}};

}  // namespace

AlgorithmSwitches SwitchesOfRunMode(std::int32_t mode) {
  for (const ModeRow& row : kModes) {
    if (row.mode == mode) return row.switches;
  }
  return {};
}

std::int32_t RunModeOfSwitches(AlgorithmSwitches switches) {
  for (const ModeRow& row : kModes) {
    if (row.switches == switches) return row.mode;
  }
  return -1;  // not reached: the table holds every combination
}

}  // namespace velmor
