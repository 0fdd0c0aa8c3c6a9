/*
 * Reports lines that affect what a freeform save means: those kept that would compete with a value
 * being set, and those dropped. KeptLineOverrides stops at the first such line, and its result
 * tells the caller to give up the save.
 */
#include "cli/kept_line_refusal.h"

#include "cli/shown_text.h"
#include "params/trenova_line_scan.h"

namespace velmor::cli {

std::string LinePlace(const LoadedFile& file, std::size_t index, std::size_t number) {
  std::string place = number == 0 ? "a kept line" : "line " + std::to_string(number);
  // The index runs through the kept lines first and then the tail: with three kept lines, index 3
  // is the first one after the Ctrl-Z.
  if (index >= file.kept.size()) place += " (after the Ctrl-Z, which Velmor does not show)";
  return place;
}

bool KeptLineOverrides(const LoadedFile& file, const std::string& path, std::string_view keyword,
                       std::ostream& err, std::optional<std::size_t> own) {
  const std::vector<NumberedLine> lines = LinesASaveKeeps(file);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An unset own equals no index, so then no line is passed over.
    if (i == own || !ScanLine(lines[i].text, keyword)) continue;
    err << "velmor-cli: " << path << ": " << LinePlace(file, i, lines[i].number)
        << ": Trenova also reads " << keyword << " from \"" << ShownValue(lines[i].text)
        << "\", so the value given would not be the one it runs with; change or remove that "
           "line first (nothing was written)\n";
    return true;
  }
  return false;
}

void ListDroppedLines(const LoadedFile& file, const std::string& path, std::ostream& err) {
  for (const NumberedLine& line : file.dropped) {
    err << "velmor-cli: " << path << ": line " << line.number
        << " dropped, a keyword line that Velmor writes itself: \"" << ShownValue(line.text)
        << "\"\n";
  }
}

}  // namespace velmor::cli
