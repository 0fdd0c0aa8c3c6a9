#pragma once

// The stand-in's answer to a run: no optimisation, a made-up trade-off between cost and
// boundary length that follows the BLM it read, with noise from the seed.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/standin/standin_parameters.h"
#include "tests/standin/standin_species.h"

namespace velmor::standin {

struct FeatureResult {
  const Feature* feature = nullptr;
  double held = 0;
  bool met = false;
  double mpm = 1;
};

struct RunResult {
  std::int64_t run = 0;
  double score = 0;
  double cost = 0;
  double planningUnits = 0;
  double connectivity = 0;  // the boundary length of the run's solution
  double connectivityTotal = 0;
  double connectivityIn = 0;
  double connectivityOut = 0;
  double penalty = 0;
  double shortfall = 0;
  double missingValues = 0;
  double mpm = 1;
  std::vector<FeatureResult> features;
};

// How compact the reserve for a BLM is, from 0 (scattered) to 1.
double Compactness(double blm);

// One result a repeat run; the same parameters give the same results. Without a boundary
// file every run has boundary length 0 whatever the BLM.
std::vector<RunResult> SolveRuns(const RunParameters& run, const std::vector<Feature>& features,
                                 bool boundary);

// The run Trenova would call best: the lowest score leaving the penalty out, which can differ
// from the lowest Score of the summary as the real optimiser's choice does.
std::size_t ChosenBest(const std::vector<RunResult>& runs);

}  // namespace velmor::standin
