#include <algorithm>

#include "freeform_file.h"
#include "freeform_layout.h"
#include "freeform_lookup.h"
#include "text_file.h"

namespace velmor {

namespace {

bool WriterWritesItself(std::string_view line) {
  const auto& titles = freeform_layout::kTitleLines;
  if (std::find(titles.begin(), titles.end(), line) != titles.end()) return true;
  const auto& table = LookupTable();
  return std::any_of(table.begin(), table.end(),
                     [line](const LookupRow& row) { return compstr(line, row.keyword); });
}

}  // namespace

std::vector<std::string> KeptLinesOf(std::string_view content) {
  std::vector<std::string> kept;
  for (std::string_view line : SplitLines(content)) {
    if (!WriterWritesItself(line)) kept.emplace_back(line);
  }
  const auto first = std::find_if(kept.begin(), kept.end(), [](auto& l) { return !l.empty(); });
  kept.erase(kept.begin(), first);
  while (!kept.empty() && kept.back().empty()) kept.pop_back();
  return kept;
}

std::vector<std::string> KeptLines(const std::string& filename) {
  return KeptLinesOf(ReadTextFile(filename));
}

}  // namespace velmor
