#include <algorithm>
#include <array>
#include <vector>

#include "params/freeform_file.h"
#include "params/freeform_layout_p.h"
#include "params/freeform_lookup_p.h"
#include "params/text_file.h"

namespace velmor {

namespace {

// The lookup keywords by their first character: a line is compared only with those that can
// match it.
const std::array<std::vector<std::string_view>, 256>& KeywordsByFirstCharacter() {
  static const auto table = [] {
    std::array<std::vector<std::string_view>, 256> byFirst;
    for (const LookupRow& row : LookupTable()) {
      byFirst[static_cast<unsigned char>(row.keyword[0])].push_back(row.keyword);
    }
    return byFirst;
  }();
  return table;
}

bool WriterWritesItself(std::string_view line) {
  if (line.empty()) return false;
  const auto& titles = freeform_layout::kTitleLines;
  if (std::find(titles.begin(), titles.end(), line) != titles.end()) return true;
  const auto& candidates = KeywordsByFirstCharacter()[static_cast<unsigned char>(line[0])];
  return std::any_of(candidates.begin(), candidates.end(),
                     [line](std::string_view keyword) { return compstr(line, keyword); });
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
