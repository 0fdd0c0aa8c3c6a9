#pragma once

#include <string>

#include "params/run_parameters.h"

namespace velmor {

void ReadFormattedFile(TRunParameters& params, const std::string& filename);

// The file text the writer produces, after applying its defaults to `params`.
std::string FormattedFileText(TRunParameters& params, const ThresholdValues& threshold);

void WriteFormattedFile(TRunParameters& params, const ThresholdValues& threshold,
                        const std::string& filename);

}  // namespace velmor
