#include "params/parameter_file.h"

#include "params/formatted_file.h"
#include "params/text_file.h"

namespace velmor {

void ReadParameterFile(LoadedFile& file, const std::string& path, FileStyle style,
                       const MissingKeywordSink& sink) {
  file.missing.clear();
  if (style == FileStyle::Formatted) {
    ReadFormattedFile(file.params, path);
    file.kept.clear();
    return;
  }
  ReadFreeformFile(file.params, path, [&file, &sink](const std::string& keyword) {
    file.missing.push_back(keyword);
    if (sink) sink(keyword);
  });
  file.kept = KeptLines(path);
}

LoadedFile LoadParameterFile(const std::string& path, FileStyle style) {
  LoadedFile file;
  ReadParameterFile(file, path, style);
  return file;
}

std::string ParameterFileText(LoadedFile& file, FileStyle style) {
  TRunParameters& params = file.params;
  const ThresholdValues threshold{params.costthresh, params.tpf1, params.tpf2};
  if (style == FileStyle::Formatted) return FormattedFileText(params, threshold);
  return FreeformFileText(params, threshold, JoinKeptLines(file.kept), !params.boundaryname.empty(),
                          !params.blockdefname.empty());
}

void SaveParameterFile(LoadedFile& file, const std::string& path, FileStyle style) {
  ReplaceFileContent(path, ParameterFileText(file, style));
}

}  // namespace velmor
