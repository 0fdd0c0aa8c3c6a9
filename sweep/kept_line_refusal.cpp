/*
 * Words the messages about file lines that a save keeps or drops. KeptLineOverride returns a
 * refusal for the first kept line on which the keyword is also found, and DroppedLineNotes returns
 * one note for each dropped line. Neither writes a file or throws a refusal of its own: acting on
 * the text is up to the caller.
 */
#include "sweep/kept_line_refusal.h"

#include "params/trenova_line_scan.h"
#include "sweep/shown_text.h"

namespace velmor::sweep {

std::string LinePlace(const LoadedFile& file, std::size_t index, std::size_t number) {
  // A number of 0 stands for a line without one. The index counts the kept lines first and the
  // tail after them: with 4 kept lines, index 4 is the first line after the Ctrl-Z.
  std::string place = number == 0 ? "a kept line" : "line " + std::to_string(number);
  if (index >= file.kept.size()) place += " (after the Ctrl-Z, which Velmor does not show)";
  return place;
}

std::optional<std::string> KeptLineOverride(const LoadedFile& file, const std::string& path,
                                            std::string_view keyword,
                                            std::optional<std::size_t> own) {
  const std::vector<NumberedLine> lines = LinesASaveKeeps(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty `own` equals no index, so then no line is exempt. Otherwise that line is skipped,
    // since the save replaces its text.
    if (i == own || !ScanLine(lines[i].text, keyword)) continue;
    return path + ": " + LinePlace(file, i, lines[i].number) + ": Trenova also reads " +
           std::string(keyword) + " from \"" + ShownValue(lines[i].text) +
           "\", so the value given would not be the one it runs with; change or remove that "
           "line first (nothing was written)";
  }
  return std::nullopt;
}

std::vector<std::string> DroppedLineNotes(const LoadedFile& file, const std::string& path) {
  std::vector<std::string> notes;
  for (const NumberedLine& line : file.dropped) {
    notes.push_back(path + ": line " + std::to_string(line.number) +
                    " dropped, a keyword line that Velmor writes itself: \"" +
                    ShownValue(line.text) + "\"");
  }
  return notes;
}

}  // namespace velmor::sweep
