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

bool IsTitleLine(std::string_view line) {
  const auto& titles = freeform_layout::kTitleLines;
  return std::find(titles.begin(), titles.end(), line) != titles.end();
}

}  // namespace

FreeformLines SortFreeformLines(std::string_view text) {
  FreeformLines sorted;
  // The keywords whose line the reader has met: a later line of one of them is dropped
  // unless it is also the first line of another.
  std::vector<std::string_view> read;
  std::size_t number = 0;
  for (std::string_view line : SplitLines(text)) {
    ++number;
    if (line.empty() || !IsTitleLine(line)) {
      bool keywordLine = false;
      bool firstOfOne = false;
      if (!line.empty()) {
        for (std::string_view keyword :
             KeywordsByFirstCharacter()[static_cast<unsigned char>(line[0])]) {
          if (!compstr(line, keyword)) continue;
          keywordLine = true;
          if (std::find(read.begin(), read.end(), keyword) == read.end()) {
            read.push_back(keyword);
            firstOfOne = true;
          }
        }
      }
      if (!keywordLine) {
        sorted.kept.push_back({number, std::string(line)});
      } else if (!firstOfOne) {
        sorted.dropped.push_back({number, std::string(line)});
      }
    }
  }
  auto& kept = sorted.kept;
  const auto first =
      std::find_if(kept.begin(), kept.end(), [](auto& l) { return !l.text.empty(); });
  kept.erase(kept.begin(), first);
  while (!kept.empty() && kept.back().text.empty()) kept.pop_back();
  return sorted;
}

std::vector<std::string> KeptLinesOf(std::string_view content) {
  std::vector<std::string> kept;
  for (NumberedLine& line : SortFreeformLines(content).kept) kept.push_back(std::move(line.text));
  return kept;
}

std::vector<std::string> KeptLines(const std::string& filename) {
  return KeptLinesOf(ReadTextFile(filename));
}

}  // namespace velmor
