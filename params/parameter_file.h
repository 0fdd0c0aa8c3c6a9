#pragma once

#include <string>
#include <vector>

#include "params/file_style.h"
#include "params/freeform_file.h"
#include "params/run_parameters.h"

namespace velmor {

// A parameter file as read: the set, and for the freeform style the keywords the reader
// reported missing and the lines kept beyond the writer's layout.
struct LoadedFile {
  TRunParameters params;
  std::vector<std::string> missing;
  std::vector<std::string> kept;
};

// Reads `path` in `style` over `file`, which keeps its values where the file has none. Each
// missing keyword also goes to `sink` as the reader reports it. Throws what the readers throw;
// `file` may then hold part of the file.
void ReadParameterFile(LoadedFile& file, const std::string& path, FileStyle style,
                       const MissingKeywordSink& sink = {});
LoadedFile LoadParameterFile(const std::string& path, FileStyle style);

// The text of `file` in `style`: threshold values from the set, the optional-file switches on
// exactly when their names are set, the kept lines as the additional text. Applies the
// writer's defaults to the set.
std::string ParameterFileText(LoadedFile& file, FileStyle style);

// Replaces the file at `path` with ParameterFileText.
void SaveParameterFile(LoadedFile& file, const std::string& path, FileStyle style);

}  // namespace velmor
