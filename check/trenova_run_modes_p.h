#pragma once

// Inside the check: what each RUNMODE makes Trenova 4 do.

#include <optional>

namespace velmor::check {

struct TrenovaRunMode {
  bool annealing = false;
  bool heuristic = false;
  bool iterativeImprovement = false;
  bool hillClimbing = false;
  bool twoStepHillClimbing = false;
  bool penaltyFile = false;  // the species' penalties come from PENALTYNAME's file
};

// The algorithms of a run mode; nullopt for a value that runs none of them.
std::optional<TrenovaRunMode> RunModeOf(double mode);

}  // namespace velmor::check
