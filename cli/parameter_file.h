#pragma once

#include <string>
#include <vector>

#include "run_parameters.h"

namespace velmor::cli {

// A parameter file as the companion sees it: the set, and for the freeform style the
// keywords the reader reported and the lines kept beyond the writer's layout.
struct LoadedFile {
  TRunParameters params;
  std::vector<std::string> missing;
  std::vector<std::string> kept;
};

LoadedFile LoadParameterFile(const std::string& path, bool formatted);

// The text of `file` in the given style: threshold values from the set, the optional-file
// switches on exactly when their names are set, the kept lines as the additional text.
// Applies the writer's defaults to the set.
std::string ParameterFileText(LoadedFile& file, bool formatted);

// Replaces the file at `path` with ParameterFileText.
void SaveParameterFile(LoadedFile& file, const std::string& path, bool formatted);

}  // namespace velmor::cli
