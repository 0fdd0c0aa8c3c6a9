/*
 * Feeds solution and selection-count texts straight to their two parsers and compares units, order
 * and error messages. The solution forms are reduced to one string by Selected, so that four
 * different layouts can be held against one expected value; faulty texts must end in a
 * SweepFormatError whose message is matched in full.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sweep/solution_file.h"
#include "sweep/sweep_failure.h"

namespace {

using velmor::sweep::ParseSelectionCounts;
using velmor::sweep::ParseSolution;
using velmor::sweep::SweepFormatError;

// Keeps the order of the parsed units, so 7 selected, 3 not and 9 selected give "7+ 3- 9+ ", with
// a space at the end.
std::string Selected(const std::string& text) {
  std::string ids;
  for (const auto& unit : ParseSolution(text)) {
    ids += std::to_string(unit.id) + (unit.selected ? "+ " : "- ");
  }
  return ids;
}

TEST(SolutionFile, ReadsTheThreeForms) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"mode 3", "PUID,SOLUTION\n7,1\n3,0\n9,1\n"},
      {"mode 3 with another field name, CR LF", "PUID,reserve\r\n7,1\r\n3,0\r\n9,1\r\n"},
      {"mode 2", "\"planning_unit\",\"solution\"\n7,1\n3,0\n9,1\n"},
      {"mode 1: a bare id is selected, a comma even in TAB mode", "7\n3,0\n9\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Selected(c.text), "7+ 3- 9+ ") << c.what;
}

TEST(SolutionFile, ReadsTheCountsInEitherForm) {
  for (const std::string text :
       {"\"planning_unit\",\"number\"\n9,4\n3,0\n7,10\n", "9\t4\n3\t0\n7\t10\n"}) {
    // Units come back in the order of the text, not sorted by id: 9 is first and 7 last.
    const auto units = ParseSelectionCounts(text);
    ASSERT_EQ(units.size(), 3u) << text;
    EXPECT_EQ(units[0].id, 9);
    EXPECT_EQ(units[0].count, 4);
    EXPECT_EQ(units[2].count, 10);
  }
}

TEST(SolutionFile, NamesTheLineThatDoesNotRead) {
  const struct {
    std::string text;
    bool counts;
    const char* message;
  } cases[] = {
      {"PUID,SOLUTION\n7,1\nx,0\n", false, "line 3: 'x' is no planning unit id"},
      {"7,1,4\n", false, "line 1 has 3 fields, not 2"},
      {"7,yes\n", false, "line 1: 'yes' is no solution value"},
      {"9\t4\n3\n", true, "line 2 has no count"},
      {"9\t-1\n", true, "line 1: a count below 0"},
      {"9\t1.5\n", true, "line 1: '1.5' is no count"},
  };
  for (const auto& c : cases) {
    try {
      if (c.counts) {
        ParseSelectionCounts(c.text);
      } else {
        ParseSolution(c.text);
      }
      // Reached only when the parser accepted the text; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << c.text;
    } catch (const SweepFormatError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
