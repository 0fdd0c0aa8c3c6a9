/*
 * Checks the one-pass keyword scan against the scan for a single keyword, and the capped edit
 * distance against fixed values. The first test lists no expected results: ScanLine is the
 * reference, compared in both directions for each line. The second calls EditDistance with its
 * arguments both ways round, so the result must not depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/edit_distance.h"
#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"

namespace velmor {
namespace {

// The one pass over a line finds what the scan for each keyword finds: the first occurrence
// only, none where a letter touches it, a keyword inside a longer one, digits and blanks.
TEST(ScanLineForKeywords, FindsWhatEachKeywordsScanFinds) {
  const std::vector<std::string> lines = {
      "",
      "NUMITNS 1000",
      "xSAVEPU 1 SAVEPU 2",
      "SAVEPU 1 xSAVEPU 2",
      "CM 3 CMX BLM 4",
      "SAVEPUORDER 1",
      "THRESHPEN12 3",
      "THRESHPEN1 2 THRESHPEN2 5",
      "  PROP\t0.5  ",
      "a note on PROP and on BLM_ 2",
      "SAVESAVESAVE SAVETARGMET3",
      "lower numitns 5",
      "SCENNAME NUMREPS run",
  };
  const auto keywords = TrenovaKeywords();
  // One vector serves all the lines, so the scan has to drop the entries of the line before;
  // leftovers would show up in the checks below.
  std::vector<LineKeyword> found;
  for (const std::string& line : lines) {
    ScanLineForKeywords(line, found);
    std::vector<bool> inPass(keywords.size(), false);
    for (const LineKeyword& entry : found) {
      const auto expected = ScanLine(line, keywords[entry.keywordIndex].keyword);
      ASSERT_TRUE(expected) << line << ": " << keywords[entry.keywordIndex].keyword;
      EXPECT_EQ(entry.occurrence.position, expected->position) << line;
      EXPECT_EQ(entry.occurrence.value, expected->value) << line;
      EXPECT_FALSE(inPass[entry.keywordIndex]) << line << ": found twice";
      inPass[entry.keywordIndex] = true;
    }
    // The loop above only shows that what was found is right; this one catches a keyword the pass
    // missed.
    for (std::size_t k = 0; k < keywords.size(); ++k) {
      EXPECT_EQ(inPass[k], ScanLine(line, keywords[k].keyword).has_value())
          << line << ": " << keywords[k].keyword;
    }
    EXPECT_EQ(HoldsTrenovaKeyword(line), !found.empty()) << line;
  }
}

TEST(EditDistance, CountsEditsUpToTheLimitAndOneBeyond) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t limit;
    std::size_t edits;
  };
  // Swapped neighbours count as two edits. A distance over the limit comes back as limit + 1: SAVE
  // to SAVETARGMET takes seven insertions, yet gives 3 at a limit of 2.
  const Case cases[] = {
      {"NUMITNS", "NUMITNS", 2, 0},
      {"NUMITN", "NUMITNS", 2, 1},
      {"NUMTINS", "NUMITNS", 2, 2},
      {"NUMXTNX", "NUMITNS", 1, 2},
      {"SAVE", "SAVEPU", 2, 2},
      {"SAVE", "SAVETARGMET", 2, 3},
      {"", "CM", 2, 2},
      {"ABCDEF", "UVWXYZ", 2, 3},
      {"SAVETARGMETS", "SAVETARGMET", 1, 1},
      {"TSAVEPU", "SAVEPUT", 2, 2},
      {"BLOCKDEFNAM", "BLOCKDEFNAME", 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EditDistance(c.a, c.b, c.limit), c.edits) << c.a << " " << c.b;
    EXPECT_EQ(EditDistance(c.b, c.a, c.limit), c.edits) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace velmor
