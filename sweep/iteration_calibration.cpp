/*
 * Turns the settings of a NUMITNS sweep into series ordered by NUMITNS, and finds where each
 * series stops gaining. CalibrateIterations gathers the usable settings of a group, sorts them,
 * and only then works out the gain between neighbours, since a gain means nothing in another
 * order. ConvergedIterations reads those gains from the last step backwards.
 */
#include "sweep/iteration_calibration.h"

#include <algorithm>
#include <cmath>

#include "sweep/setting_groups.h"

namespace velmor::sweep {

namespace {

constexpr std::string_view kNumitns = "NUMITNS";

}  // namespace

// Gains of none, 5, 0.3 and 0.2 % at NUMITNS 100, 1000, 10000 and 100000 give 1000: the walk
// passes 0.2 and 0.3 and stops at the step that gained 5. Where no step gains enough, it ends at
// the first one.
std::optional<double> ConvergedIterations(const std::vector<IterationStep>& steps) {
  if (steps.size() < 2) return std::nullopt;
  // A step without a gain counts as not gaining, as does a negative gain, where the median score
  // rose.
  const auto gains = [&](std::size_t i) {
    return steps[i].gainPercent && *steps[i].gainPercent >= kConvergedGainPercent;
  };
  std::size_t from = steps.size() - 1;
  if (gains(from)) return std::nullopt;
  // Every step after `from - 1` gains too little: step back while the step itself does too.
  --from;
  while (from > 0 && !gains(from)) --from;
  return steps[from].numitns;
}

std::vector<IterationCalibration> CalibrateIterations(const SweepResults& results) {
  std::vector<IterationCalibration> calibrations;
  if (!Varies(results, kNumitns)) return {};
  for (const SettingGroup& group : GroupsAcross(results, kNumitns)) {
    IterationCalibration calibration;
    calibration.at = group.at;
    for (const std::size_t s : group.settings) {
      const SettingResults& setting = results.settings[s];
      const std::optional<double> numitns = SweptNumber(setting, kNumitns);
      if (!numitns || setting.status != SettingStatus::Ok || !setting.best || !setting.median)
        continue;
      calibration.steps.push_back(
          {s, *numitns, setting.best->row.score, setting.median->score, std::nullopt});
    }
    std::stable_sort(
        calibration.steps.begin(), calibration.steps.end(),
        [](const IterationStep& a, const IterationStep& b) { return a.numitns < b.numitns; });
    for (std::size_t i = 1; i < calibration.steps.size(); ++i) {
      const double before = calibration.steps[i - 1].medianScore;
      // A median of 0 has no percentage, so the gain stays empty. Dividing by the absolute value
      // keeps a fall positive for negative scores too: 200 to 190 is 5 %, -200 to -210 also 5 %.
      if (before != 0)
        calibration.steps[i].gainPercent =
            (before - calibration.steps[i].medianScore) / std::fabs(before) * 100;
    }
    calibration.converged = ConvergedIterations(calibration.steps);
    calibrations.push_back(std::move(calibration));
  }
  return calibrations;
}

}  // namespace velmor::sweep
