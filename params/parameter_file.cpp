/*
 * Loads a parameter file into a LoadedFile and turns one back into text, choosing the formatted or
 * freeform reader and writer by style. For freeform files it also carries the lines and the tail
 * that the parameter set cannot hold, so that a save can write them back.
 */
#include "params/parameter_file.h"

#include "params/formatted_file.h"
#include "params/text_file.h"

namespace velmor {

void ReadParameterFile(LoadedFile& file, const std::string& path, FileStyle style,
                       const MissingKeywordSink& sink) {
  file.missing.clear();
  if (style == FileStyle::Formatted) {
    // This style has no extra lines or tail, so whatever an earlier freeform read left in the
    // record is cleared.
    ReadFormattedFile(file.params, path);
    file.kept.clear();
    file.keptAt.clear();
    file.tail.clear();
    file.tailAt = 0;
    file.dropped.clear();
    return;
  }
  // The record collects each missing keyword before the optional sink is called; an empty sink is
  // simply skipped.
  ReadFreeformFile(file.params, path, [&file, &sink](const std::string& keyword) {
    file.missing.push_back(keyword);
    if (sink) sink(keyword);
  });
  // The path is read a second time here, now for the lines themselves rather than the values.
  TextAndTail whole = ReadTextAndTail(path);
  FreeformLines lines = SortFreeformLines(whole.text);
  file.kept.clear();
  file.keptAt.clear();
  for (NumberedLine& line : lines.kept) {
    file.kept.push_back(std::move(line.text));
    file.keptAt.push_back(line.number);
  }
  file.dropped = std::move(lines.dropped);
  file.tail = std::move(whole.tail);
  file.tailAt = file.tail.empty() ? 0 : LinesBefore(whole.text) + 1;
}

LoadedFile LoadParameterFile(const std::string& path, FileStyle style) {
  LoadedFile file;
  ReadParameterFile(file, path, style);
  return file;
}

std::vector<NumberedLine> LinesASaveKeeps(const LoadedFile& file) {
  std::vector<NumberedLine> lines;
  // Numbers are used only if there is one for each kept line; otherwise they are all given as 0.
  const bool numbered = file.keptAt.size() == file.kept.size();
  for (std::size_t i = 0; i < file.kept.size(); ++i) {
    lines.push_back({numbered ? file.keptAt[i] : 0, file.kept[i]});
  }
  if (file.tail.empty()) return lines;
  std::size_t number = file.tailAt;
  for (std::string_view line : SplitLines(file.tail)) {
    lines.push_back({number, std::string(line)});
    if (number != 0) ++number;
  }
  return lines;
}

std::string ParameterFileText(LoadedFile& file, FileStyle style) {
  TRunParameters& params = file.params;
  const ThresholdValues threshold{params.costthresh, params.tpf1, params.tpf2};
  if (style == FileStyle::Formatted) return FormattedFileText(params, threshold);
  return FreeformFileText(params, threshold, JoinKeptLines(file.kept), !params.boundaryname.empty(),
                          !params.blockdefname.empty(), file.tail);
}

void SaveParameterFile(LoadedFile& file, const std::string& path, FileStyle style) {
  // The whole text is built before the replacement starts, so an exception while building it
  // leaves the file untouched.
  ReplaceFileContent(path, ParameterFileText(file, style));
}

}  // namespace velmor
