#pragma once

#include <string>
#include <string_view>

#include "params/run_parameters.h"

namespace velmor {

void ReadFormattedFile(TRunParameters& params, const std::string& filename);
// The same read of a file's bytes held in memory, where no file is opened (a seam for
// fuzzing the reader).
void ReadFormattedBytes(TRunParameters& params, std::string_view bytes);

// The file text the writer produces, after applying its defaults to `params`.
std::string FormattedFileText(TRunParameters& params, const ThresholdValues& threshold);

void WriteFormattedFile(TRunParameters& params, const ThresholdValues& threshold,
                        const std::string& filename);

}  // namespace velmor
