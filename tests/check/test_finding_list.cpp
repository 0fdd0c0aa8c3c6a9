/*
 * Exercises the list that gathers a check's findings and the index that looks up ids. A
 * FindingList joins equal findings of a code into one cause, shows the first twenty causes of a
 * code and counts the others in a closing finding. Parts of a file can fill lists of their own:
 * ShiftLines corrects the line numbers of a later part, Append joins it to the first, and Take
 * hands over the result. IdIndex gets its ids in one Build and answers with positions counted from
 * 0.
 */
#include <gtest/gtest.h>

#include "check/finding_list_p.h"
#include "check/id_index.h"

namespace velmor::check {
namespace {

std::string Numbered(const char* text, std::uint64_t n) {
  return std::string(text) + " " + std::to_string(n);
}

TEST(FindingList, AppendedPartsKeepTheFirstTwentyCausesOfACodeInFileOrder) {
  FindingList first("a.dat");
  FindingList second("a.dat");
  for (std::uint64_t line = 1; line <= 15; ++line) {
    first.Add(Severity::Error, Code::Record, line, "", Numbered("first", line));
    second.Add(Severity::Warning, Code::Record, line, "", Numbered("second", line));
  }
  second.ShiftLines(100);
  first.Append(std::move(second));
  const std::vector<Finding> findings = std::move(first).Take();
  // Of 30 causes, 15 of the first part and 5 of the second are shown; finding 21 counts the other
  // 10.
  ASSERT_EQ(findings.size(), 21u);
  EXPECT_EQ(findings[14].line, 15u);
  EXPECT_EQ(findings[15].line, 101u);
  EXPECT_EQ(findings[19].line, 105u);
  const Finding& count = findings[20];
  EXPECT_EQ(count.omittedWarnings, 10u);
  EXPECT_EQ(count.omittedErrors, 0u);
  EXPECT_EQ(count.severity, Severity::Warning);
  EXPECT_EQ(count.file, "a.dat");
  EXPECT_EQ(TallyOf(findings).errors, 15u);
  // The tally includes what was left out: 5 warnings shown and 10 counted.
  EXPECT_EQ(TallyOf(findings).warnings, 15u);
}

TEST(FindingList, ACountOfBothSeveritiesIsAnErrorAndSaysBoth) {
  FindingList list("a.dat");
  // Twenty different messages are twenty causes and fill the code's share, so the two findings
  // counted below appear in the closing count alone.
  for (std::uint64_t i = 0; i < 20; ++i) {
    list.Add(Severity::Warning, Code::Header, 1, "", Numbered("shown", i));
  }
  list.Count(Code::Header, Severity::Warning);
  list.Count(Code::Header, Severity::Error);
  const std::vector<Finding> findings = std::move(list).Take();
  ASSERT_EQ(findings.size(), 21u);
  EXPECT_EQ(findings[20].severity, Severity::Error);
  EXPECT_NE(findings[20].message.find("2 more header findings"), std::string::npos);
  EXPECT_NE(findings[20].message.find("(1 error, 1 warning)"), std::string::npos);
}

// Lines of one cause are one finding, wherever the parts split them; a cause that a part left
// out still gathers the lines of the cause another part shows.
TEST(FindingList, ACauseIsOneFindingWithItsCountAndFirstLinesAcrossParts) {
  const auto fill = [](FindingList& list, std::uint64_t from, std::uint64_t to) {
    for (std::uint64_t line = from; line <= to; ++line) {
      // 30 causes of one line each, then one cause on every line.
      if (line <= 30) list.Add(Severity::Error, Code::IdUnknown, line, "pu", Numbered("id", line));
      list.Add(Severity::Error, Code::Record, line, "", "only delimiters");
      if (line % 10 == 0) list.Add(Severity::Error, Code::IdUnknown, line, "pu", "unit 7");
    }
  };
  FindingList whole("a.dat");
  fill(whole, 1, 100);
  const std::vector<Finding> alone = std::move(whole).Take();
  for (const std::uint64_t split : {5u, 25u, 61u}) {
    FindingList first("a.dat");
    FindingList second("a.dat");
    fill(first, 1, split);
    fill(second, split + 1, 100);
    first.Append(std::move(second));
    const std::vector<Finding> parts = std::move(first).Take();
    ASSERT_EQ(parts.size(), alone.size()) << split;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].message, alone[i].message) << split;
      EXPECT_EQ(parts[i].count, alone[i].count) << split;
      EXPECT_EQ(parts[i].lines, alone[i].lines) << split;
      EXPECT_EQ(parts[i].omittedErrors, alone[i].omittedErrors) << split;
    }
  }
  // 20 of the 31 id causes shown, the record cause once with its first 20 lines.
  ASSERT_EQ(alone.size(), 22u);
  const Finding& padding = alone[1];
  EXPECT_EQ(padding.message, "only delimiters");
  EXPECT_EQ(padding.count, 100u);
  ASSERT_EQ(padding.lines.size(), kLinesKept);
  EXPECT_EQ(padding.lines.front(), 1u);
  EXPECT_EQ(padding.lines.back(), 20u);
  EXPECT_EQ(MoreLinesText(padding), "and 99 more lines");
  EXPECT_EQ(alone.back().omittedErrors, 11u);
  EXPECT_EQ(TallyOf(alone).errors, 32u);
}

TEST(IdIndex, FindsEachIdOnceAndTellsWhereARepeatWasFirst) {
  // Dense ids (a direct table) and sparse ones (hashed).
  for (const std::int32_t step : {1, 7919, -3}) {
    std::vector<std::int32_t> file;
    for (std::int32_t i = 0; i < 5000; ++i) file.push_back(i * step + 11);
    // Repeats the id at position 3, as the entry at position 5000.
    file.push_back(3 * step + 11);
    IdIndex ids;
    const std::vector<IdIndex::Repeat> repeats = ids.Build({file});
    ASSERT_EQ(repeats.size(), 1u);
    EXPECT_EQ(repeats[0].position, 5000u);
    EXPECT_EQ(repeats[0].first, 3u);
    EXPECT_EQ(ids.Size(), 5001u);
    EXPECT_EQ(ids.Find(3 * step + 11), 3u);
    EXPECT_EQ(ids.Find(4999 * step + 11), 4999u);
    EXPECT_EQ(ids.Find(5000 * step + 11), IdIndex::kAbsent);
    // At the ends of the int range, the distance to the lowest id can overflow an int.
    EXPECT_EQ(ids.Find(std::numeric_limits<std::int32_t>::min()), IdIndex::kAbsent);
    EXPECT_EQ(ids.Find(std::numeric_limits<std::int32_t>::max()), IdIndex::kAbsent);
  }
}

TEST(IdIndex, KeepsItsIdsWhenTheyAreSparse) {
  std::vector<std::int32_t> file;
  for (std::int32_t id = 1; id <= 1000; ++id) file.push_back(id);
  // Two ids far from the rest take positions 1000 and 1001; 500, first at position 499, comes
  // again at 1002.
  file.insert(file.end(), {1000000000, -1000000000, 500});
  IdIndex ids;
  const std::vector<IdIndex::Repeat> repeats = ids.Build({file});
  ASSERT_EQ(repeats.size(), 1u);
  EXPECT_EQ(repeats[0].position, 1002u);
  EXPECT_EQ(repeats[0].first, 499u);
  EXPECT_EQ(ids.Find(1), 0u);
  EXPECT_EQ(ids.Find(1000), 999u);
  EXPECT_EQ(ids.Find(1000000000), 1000u);
  EXPECT_EQ(ids.Find(-1000000000), 1001u);
  EXPECT_EQ(ids.Find(1001), IdIndex::kAbsent);
}

}  // namespace
}  // namespace velmor::check
