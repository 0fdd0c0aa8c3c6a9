/*
 * Reads a parameter file into a LoadedFile and turns it back into text in either style. Only the
 * freeform path fills the missing and kept lists, so a formatted load leaves both empty.
 */
#include "parameter_file.h"

#include "formatted_file.h"
#include "freeform_file.h"
#include "text_file.h"

namespace velmor::cli {

LoadedFile LoadParameterFile(const std::string& path, bool formatted) {
  LoadedFile file;
  if (formatted) {
    ReadFormattedFile(file.params, path);
  } else {
    ReadFreeformFile(file.params, path,
                     [&file](const std::string& keyword) { file.missing.push_back(keyword); });
    file.kept = KeptLines(path);
  }
  return file;
}

std::string ParameterFileText(LoadedFile& file, bool formatted) {
  TRunParameters& params = file.params;
  const ThresholdValues threshold{params.costthresh, params.tpf1, params.tpf2};
  if (formatted) return FormattedFileText(params, threshold);
  std::string additional;
  // The lines are joined with CR LF between them and none after the last, so an empty list gives
  // an empty string and a single line stays as it is.
  for (std::size_t i = 0; i < file.kept.size(); ++i) {
    if (i > 0) additional += "\r\n";
    additional += file.kept[i];
  }
  return FreeformFileText(params, threshold, additional, !params.boundaryname.empty(),
                          !params.blockdefname.empty());
}

void SaveParameterFile(LoadedFile& file, const std::string& path, bool formatted) {
  ReplaceFileContent(path, ParameterFileText(file, formatted));
}

}  // namespace velmor::cli
