#pragma once

#include <string>
#include <vector>

#include "params/file_style.h"
#include "params/freeform_file.h"
#include "params/run_parameters.h"

namespace velmor {

// A parameter file as read: the set, and for the freeform style the keywords the reader
// reported missing, the lines kept beyond the writer's layout, and the tail from a Ctrl-Z on.
struct LoadedFile {
  TRunParameters params;
  std::vector<std::string> missing;
  std::vector<std::string> kept;
  // Each kept line's number in the file read; empty when the kept lines came from elsewhere.
  std::vector<std::size_t> keptAt;
  std::string tail;
  std::size_t tailAt = 0;  // the number of the line the Ctrl-Z is on
  // The keyword lines a save drops (freeform only): its writer writes its own.
  std::vector<NumberedLine> dropped;
};

// The lines a freeform save of `file` writes back as they are: the kept lines, then the
// tail's lines; numbered as in the file read, 0 where that is not known.
std::vector<NumberedLine> LinesASaveKeeps(const LoadedFile& file);

// Reads `path` in `style` over `file`, which keeps its values where the file has none. Each
// missing keyword also goes to `sink` as the reader reports it. Throws what the readers throw;
// `file` may then hold part of the file.
void ReadParameterFile(LoadedFile& file, const std::string& path, FileStyle style,
                       const MissingKeywordSink& sink = {});
LoadedFile LoadParameterFile(const std::string& path, FileStyle style);

// The text of `file` in `style`: threshold values from the set, the optional-file switches on
// exactly when their names are set, the kept lines as the additional text, then the tail.
// The formatted style holds neither. Applies the writer's defaults to the set.
std::string ParameterFileText(LoadedFile& file, FileStyle style);

// Replaces the file at `path` with ParameterFileText.
void SaveParameterFile(LoadedFile& file, const std::string& path, FileStyle style);

}  // namespace velmor
