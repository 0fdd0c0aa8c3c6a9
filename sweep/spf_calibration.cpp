/*
 * Works out how well features meet their targets at each SPF multiplier and from which multiplier
 * up all of them do. CalibrateSpf splits the settings with GroupsAcross, turns each usable setting
 * into a step through StepOf, sorts the steps by multiplier and scans them from the top.
 * `results.settings` and `features` are read with the same index, so they must run in parallel.
 */
#include "sweep/spf_calibration.h"

#include <algorithm>

#include "sweep/setting_groups.h"
#include "sweep/sweep_lists.h"

namespace velmor::sweep {

namespace {

SpfStep StepOf(std::size_t s, double multiplier, const SettingResults& setting,
               const SettingFeatures& features) {
  // everyRunRead starts false for a setting without features and turns false once a feature was
  // read in fewer runs than the setting has.
  SpfStep step{s, multiplier, 0, 0, !features.features.empty(), {}};
  for (const FeatureResults& feature : features.features) {
    step.everyRunRead = step.everyRunRead && feature.runs >= setting.runs;
    if (!feature.judged) continue;
    ++step.withTarget;
    // Without the test for runs, a feature read in no run would pass as met, since 0 >= share * 0
    // holds.
    if (feature.runs > 0 &&
        static_cast<double>(feature.metRuns) >= kMetShare * static_cast<double>(feature.runs)) {
      ++step.met;
    } else {
      step.missed.push_back(feature.name.empty() ? feature.id : feature.name);
    }
  }
  return step;
}

}  // namespace

std::optional<std::string> SpfKeyword(const SweepResults& results) {
  for (const std::string& keyword : results.keywords) {
    if (keyword == kSpfKeyword) return keyword;
  }
  return std::nullopt;
}

std::vector<SpfCalibration> CalibrateSpf(const SweepResults& results,
                                         const std::vector<SettingFeatures>& features) {
  const std::optional<std::string> keyword = SpfKeyword(results);
  if (!keyword || !Varies(results, *keyword)) return {};
  std::vector<SpfCalibration> calibrations;
  for (const SettingGroup& group : GroupsAcross(results, *keyword)) {
    SpfCalibration calibration;
    calibration.at = group.at;
    for (const std::size_t s : group.settings) {
      const SettingResults& setting = results.settings[s];
      const std::optional<double> multiplier = SweptNumber(setting, *keyword);
      // Settings left out here add no step, so a group can yield a calibration whose steps are
      // empty.
      if (!multiplier || setting.status != SettingStatus::Ok) continue;
      calibration.steps.push_back(StepOf(s, *multiplier, setting, features[s]));
      for (const RunProblem& problem : features[s].problems)
        calibration.unreadTargetFiles.emplace_back(problem.file, problem.reason);
      // One step with an unread run marks the whole calibration, and the scan below is then
      // skipped.
      calibration.targetFilesMissing =
          calibration.targetFilesMissing || !calibration.steps.back().everyRunRead;
    }
    // Equal multipliers, such as 1 and 1.0, keep the order of their settings.
    std::stable_sort(
        calibration.steps.begin(), calibration.steps.end(),
        [](const SpfStep& a, const SpfStep& b) { return a.multiplier < b.multiplier; });
    // From the highest multiplier down, as long as every feature meets its target.
    if (!calibration.targetFilesMissing) {
      // With steps at 1, 2, 3 and 4 where only 2 misses a target, the scan takes 4, then 3, and
      // stops at 2: allMetFrom is 3, although 1 meets all its targets. A step without targets ends
      // the scan as well.
      for (auto step = calibration.steps.rbegin();
           step != calibration.steps.rend() && step->withTarget > 0 &&
           step->met == step->withTarget;
           ++step)
        calibration.allMetFrom = step->multiplier;
    }
    calibrations.push_back(std::move(calibration));
  }
  return calibrations;
}

}  // namespace velmor::sweep
