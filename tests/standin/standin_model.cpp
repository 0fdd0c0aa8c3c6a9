#include "tests/standin/standin_model.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velmor::standin {

namespace {

// The front: boundary length falls linearly in s while cost rises with s cubed, so the best
// reserve for a BLM has s = sqrt(BLM * kBoundaryRange / (3 * kCostRange)), up to 1. The BLM
// values 0.01 to 100 then barely move the cost, and the bend lies between 10^3 and 10^4.
constexpr double kCostLeast = 2.0e7;
constexpr double kCostRange = 1.0e4 * 4.0e3 / 3;
constexpr double kBoundaryMost = 6.0e3;
constexpr double kBoundaryRange = 4.0e3;
constexpr double kConnectivityTotal = 2.4e4;
constexpr double kPenaltyScale = 1.0e4;

}  // namespace

double Compactness(double blm) {
  if (blm <= 0) return 0;
  return std::min(1.0, std::sqrt(blm * kBoundaryRange / (3 * kCostRange)));
}

std::vector<RunResult> SolveRuns(const RunParameters& run, const std::vector<Feature>& features) {
  // Trenova 4 takes any seed as it is, a negative one too.
  std::mt19937_64 random(static_cast<std::uint64_t>(run.seed));
  auto draw = [&random] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };

  const double s = Compactness(run.blm);
  // Fewer iterations leave the runs farther from the front.
  const double spread =
      0.02 +
      0.25 / std::sqrt(1 + static_cast<double>(std::max<std::int64_t>(run.numitns, 0)) / 1e4);

  std::vector<RunResult> runs;
  for (std::int64_t number = 1; number <= run.numreps; ++number) {
    RunResult result;
    result.run = number;
    result.cost = (kCostLeast + kCostRange * s * s * s) * (1 + 0.2 * spread * draw());
    result.connectivity = (kBoundaryMost - kBoundaryRange * s) * (1 + spread * draw());
    result.planningUnits = std::round(300 + 250 * s + 20 * draw());
    result.connectivityTotal = kConnectivityTotal;
    result.connectivityIn = 8000 + 6000 * s;
    result.connectivityOut = kConnectivityTotal - result.connectivityIn - result.connectivity;
    for (const Feature& feature : features) {
      FeatureResult held;
      held.feature = &feature;
      if (feature.target > 0) {
        held.held = feature.target *
                    (0.95 + 0.05 * std::log10(1 + feature.spf) - 0.03 * s + 0.08 * (draw() - 0.5));
        held.met = held.held >= feature.target;
        held.mpm = std::min(1.0, held.held / feature.target);
      } else {
        held.held = 10 * draw();
        held.met = true;
      }
      if (!held.met) {
        const double missing = feature.target - held.held;
        result.shortfall += missing;
        result.penalty += kPenaltyScale * feature.spf * missing;
        result.missingValues += 1;
      }
      result.mpm = std::min(result.mpm, held.mpm);
      result.features.push_back(held);
    }
    result.score = result.cost + run.blm * result.connectivity + result.penalty;
    runs.push_back(std::move(result));
  }
  return runs;
}

std::size_t ChosenBest(const std::vector<RunResult>& runs) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (runs[i].score - runs[i].penalty < runs[best].score - runs[best].penalty) best = i;
  }
  return best;
}

}  // namespace velmor::standin
