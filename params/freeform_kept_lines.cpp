/*
 * Sorts a freeform file's lines into those a save carries over and repeated keyword lines it
 * leaves out. KeptLines reads the file and passes its text through KeptLinesOf to
 * SortFreeformLines. Sorting relies on the same compstr and field order as the reader's
 * first-match lookup, so the two must change together.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "params/freeform_file.h"
#include "params/freeform_layout_p.h"
#include "params/freeform_lookup_p.h"
#include "params/text_file.h"

namespace velmor {

namespace {

bool IsTitleLine(std::string_view line) {
  const auto& titles = freeform_layout::kTitleLines;
  return std::find(titles.begin(), titles.end(), line) != titles.end();
}

}  // namespace

FreeformLines SortFreeformLines(std::string_view text) {
  FreeformLines sorted;
  // The keywords whose line the reader has met: a later line of one of them is dropped
  // unless it is also the first line of another.
  std::uint64_t read = 0;  // a bit for each of FieldsInLookupOrder()
  const std::span<const FieldInfo* const> fields = FieldsInLookupOrder();
  std::size_t number = 0;
  for (std::string_view line : SplitLines(text)) {
    // Counted before any filtering, so title and blank lines still advance the numbers.
    ++number;
    if (line.empty() || !IsTitleLine(line)) {
      bool keywordLine = false;
      bool firstOfOne = false;
      if (!line.empty()) {
        // Takes the lowest set bit each pass: rows 0b0110 gives row 0b0010 and index 1, leaving
        // 0b0100. It goes on after a match because a line shorter than the keywords can match
        // several.
        for (std::uint64_t rows = RowsStartingWith(line[0]); rows != 0; rows &= rows - 1) {
          const std::uint64_t row = rows & -rows;
          if (!compstr(line, fields[static_cast<std::size_t>(std::countr_zero(rows))]->keyword)) {
            continue;
          }
          keywordLine = true;
          if ((read & row) == 0) {
            read |= row;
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
  // If every kept line is empty, this clears the list.
  kept.erase(kept.begin(), first);
  while (!kept.empty() && kept.back().text.empty()) kept.pop_back();
  return sorted;
}

std::vector<std::string> KeptLinesOf(std::string_view content) {
  std::vector<std::string> kept;
  // The loop keeps the temporary result alive, so its texts can be moved out.
  for (NumberedLine& line : SortFreeformLines(content).kept) kept.push_back(std::move(line.text));
  return kept;
}

std::vector<std::string> KeptLines(const std::string& filename) {
  return KeptLinesOf(ReadTextFile(filename));
}

}  // namespace velmor
