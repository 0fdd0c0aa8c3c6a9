#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "sweep/feature_results.h"
#include "sweep/sweep_results.h"

namespace velmor::cli {

// `results --json`: the sweep, its keywords, a setting an object (from the results table's
// columns), the trade-off with the knee's confidence, and the NUMITNS and SPF calibrations.
nlohmann::ordered_json ResultsJson(const sweep::SweepResults& results);

// `results --features --json`: a setting and feature an object.
nlohmann::ordered_json FeaturesJson(const sweep::SweepResults& results,
                                    const std::vector<sweep::SettingFeatures>& features);

// A number as the results write it: to 12 significant digits, an integer when it is whole.
nlohmann::ordered_json NumberJson(double value);

}  // namespace velmor::cli
