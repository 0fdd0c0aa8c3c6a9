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
// A run finds the best reserve for its BLM, without noise, with the chance
// NUMITNS / (NUMITNS + kSettledIterations): most runs of a long search, as a converged search
// finds the compact answer in most of its runs.
// Below this many iterations a search cannot reach every reserve: one aimed at a compactness
// beyond NUMITNS / kSettledIterations gets stuck, paying for its units with half the boundary
// it could gain, so a higher BLM can end worse on both axes than a lower one.
constexpr double kSettledIterations = 1.0e5;

}  // namespace

double Compactness(double blm) {
  if (blm <= 0) return 0;
  return std::min(1.0, std::sqrt(blm * kBoundaryRange / (3 * kCostRange)));
}

std::vector<RunResult> SolveRuns(const RunParameters& run, const std::vector<Feature>& features,
                                 bool boundary) {
  // Trenova 4 takes any seed as it is, a negative one too.
  std::mt19937_64 random(static_cast<std::uint64_t>(run.seed));
  auto draw = [&random] { return static_cast<double>(random() >> 11) * 0x1.0p-53; };

  const double s = boundary ? Compactness(run.blm) : 0;
  const double iterations = std::max<double>(0, static_cast<double>(run.numitns));
  const double reach = iterations / kSettledIterations;
  const double reached = s > reach ? reach / 2 : s;
  const double landing = iterations / (iterations + kSettledIterations);
  // Apart from the noise, so that the noise of the other runs stays as it was.
  std::mt19937_64 lands(static_cast<std::uint64_t>(run.seed) ^ 0x5eedULL);
  // Fewer iterations leave the runs farther from the front.
  const double spread = 0.02 + 0.25 / std::sqrt(1 + iterations / 1e4);

  std::vector<RunResult> runs;
  for (std::int64_t number = 1; number <= run.numreps; ++number) {
    RunResult result;
    result.run = number;
    const bool exact = reached == s && static_cast<double>(lands() >> 11) * 0x1.0p-53 < landing;
    const double costNoise = draw(), boundaryNoise = draw();
    result.cost =
        (kCostLeast + kCostRange * s * s * s) * (1 + (exact ? 0 : 0.2 * spread * costNoise));
    result.connectivity = boundary ? (kBoundaryMost - kBoundaryRange * reached) *
                                         (1 + (exact ? 0 : spread * boundaryNoise))
                                   : 0;
    result.planningUnits = std::round(300 + 250 * s + 20 * draw());
    if (boundary) {
      result.connectivityTotal = kConnectivityTotal;
      result.connectivityIn = 8000 + 6000 * reached;
      result.connectivityOut = kConnectivityTotal - result.connectivityIn - result.connectivity;
    }
    for (const Feature& feature : features) {
      FeatureResult held;
      held.feature = &feature;
      if (feature.target > 0) {
        // An spf of 10 meets the target in every run; of 1 it misses in most at a low BLM, less
        // often as a compact reserve holds more.
        held.held = feature.target *
                    (0.98 + 0.04 * std::log10(1 + feature.spf) + 0.03 * s + 0.04 * (draw() - 0.5));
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
