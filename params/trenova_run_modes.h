#pragma once

// What each RUNMODE makes Trenova 4 do: the run check's knowledge of it, and what the
// window's algorithm switches stand for.

#include <optional>

namespace velmor {

struct TrenovaRunMode {
  bool annealing = false;
  bool heuristic = false;
  bool iterativeImprovement = false;
  bool hillClimbing = false;
  bool twoStepHillClimbing = false;
  bool penaltyFile = false;  // the species' penalties come from PENALTYNAME's file
};

// Trenova's run modes are 0 to this.
inline constexpr int kLastTrenovaRunMode = 18;

// The algorithms of a run mode; nullopt for a value that runs none of them.
std::optional<TrenovaRunMode> RunModeOf(double mode);

}  // namespace velmor
