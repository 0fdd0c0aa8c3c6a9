#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sweep/feature_results.h"
#include "sweep/judgement.h"
#include "sweep/sweep_results.h"

namespace velmor::sweep {

// The swept keyword that multiplies the species' penalty factors (SPF, also where only some
// features' are), if one is.
std::optional<std::string> SpfKeyword(const SweepResults& results);

// When SPF is swept (two values or more): one calibration a value of the other swept
// keywords, over the settings that have all their runs, from each run's own target file; none
// otherwise. `features` has one entry a setting.
std::vector<SpfCalibration> CalibrateSpf(const SweepResults& results,
                                         const std::vector<SettingFeatures>& features);

}  // namespace velmor::sweep
