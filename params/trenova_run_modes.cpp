/*
 * Turns a RUNMODE number into the set of algorithms it switches on, by using the number as the
 * index into a table with one row a mode.
 */
#include "params/trenova_run_modes.h"

#include <array>

namespace velmor {

namespace {

// By mode, 0 to 18: annealing, heuristic, iterative improvement, hill climbing, two-step hill
// climbing, penalties from a file.
constexpr std::array<TrenovaRunMode, kLastTrenovaRunMode + 1> kModes = {{
    {true, true, false, false, false, false},    // 0
    {true, false, true, false, false, false},    // 1
    {true, true, true, false, false, false},     // 2
    {false, true, false, false, false, true},    // 3
    {false, false, true, false, false, true},    // 4
    {false, true, true, false, false, true},     // 5
    {true, false, false, false, false, false},   // 6
    {false, false, false, false, false, false},  // 7: the penalties only
    {true, false, false, false, false, true},    // 8
    {true, false, true, false, false, true},     // 9
    {false, false, true, false, false, true},    // 10
    {false, false, false, true, false, false},   // 11
    {false, false, true, true, false, false},    // 12
    {false, false, false, true, false, true},    // 13
    {false, false, true, true, false, true},     // 14
    {false, false, true, false, false, false},   // 15
    {false, false, false, false, true, false},   // 16
    {false, false, false, true, true, false},    // 17
    {true, false, false, true, true, false},     // 18
}};

}  // namespace

std::optional<TrenovaRunMode> RunModeOf(double mode) {
  // The range test is written negated so that a NaN, which fails both comparisons, is refused here
  // and never reaches the cast to int, which is undefined for it. The second test refuses
  // fractions: 2.5 truncates to 2 and differs, 2.0 passes.
  if (!(mode >= 0 && mode < static_cast<double>(kModes.size())) ||
      mode != static_cast<double>(static_cast<int>(mode))) {
    return std::nullopt;
  }
  // Mode 7 gives a value with each switch off, which is not the same as nullopt.
  return kModes[static_cast<std::size_t>(mode)];
}

}  // namespace velmor
