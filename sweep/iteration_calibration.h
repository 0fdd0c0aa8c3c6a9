#pragma once

#include <vector>

#include "sweep/judgement.h"
#include "sweep/sweep_results.h"

namespace velmor::sweep {

// When NUMITNS is swept (two values or more): one calibration a value of the other swept
// keywords, over the settings that have all their runs; none otherwise.
std::vector<IterationCalibration> CalibrateIterations(const SweepResults& results);

// The smallest NUMITNS from which every later step gains less than kConvergedGainPercent;
// none when the last step still gains that much or there is no step after the first.
std::optional<double> ConvergedIterations(const std::vector<IterationStep>& steps);

}  // namespace velmor::sweep
