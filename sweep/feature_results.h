#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sweep/sweep_results.h"

namespace velmor::sweep {

// How one feature fared in a setting's runs, from Trenova's target files.
struct FeatureResults {
  std::string id;
  std::string name;
  double target = 0;
  // Whether a file says if its target is met: Trenova leaves Target Met empty for a feature
  // whose target is 0, and then metRuns and metBest say nothing.
  bool judged = false;
  std::size_t metRuns = 0;      // runs whose own target file (SAVERUN on) says it met its target
  std::size_t runs = 0;         // runs with an own target file that reads
  std::optional<bool> metBest;  // in the setting's best run
  // metBest comes from the _mvbest file of the best run's file: Trenova's own choice of best,
  // which may be another run than the lowest Score.
  bool metBestFromTrenovasBest = false;
};

struct SettingFeatures {
  std::vector<FeatureResults> features;  // in the order the files list them
  std::vector<RunProblem> problems;      // target files that do not read
};

// One entry a setting of `results`, in its order; target files that did not change since `cache`
// kept them are taken from it.
std::vector<SettingFeatures> ReadFeatureResults(const SweepResults& results,
                                                RunReadCache* cache = nullptr);

}  // namespace velmor::sweep
