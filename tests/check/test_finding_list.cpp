/*
 * Checks the two containers behind the findings of a check. FindingList shows at most twenty
 * findings of one code for a file and turns the rest into a closing count, which must stay right
 * when partial lists are shifted and joined. IdIndex takes ids with their line numbers, reports a
 * repeat by its first line, and after Freeze answers lookups with the position in order of
 * insertion.
 */
#include <gtest/gtest.h>

#include "check/finding_list_p.h"
#include "check/id_index.h"

namespace velmor::check {
namespace {

TEST(FindingList, AppendedPartsKeepTheFirstTwentyOfACodeInFileOrder) {
  FindingList first("a.dat");
  FindingList second("a.dat");
  for (std::uint64_t line = 1; line <= 15; ++line) {
    first.Add(Severity::Error, Code::Record, line, "", "first");
    second.Add(Severity::Warning, Code::Record, line, "", "second");
  }
  second.ShiftLines(100);
  first.Append(std::move(second));
  const std::vector<Finding> findings = std::move(first).Take();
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
  EXPECT_EQ(TallyOf(findings).warnings, 15u);
}

TEST(FindingList, ACountOfBothSeveritiesIsAnErrorAndSaysBoth) {
  FindingList list("a.dat");
  for (int i = 0; i < 20; ++i) list.Add(Severity::Warning, Code::Header, 1, "", "shown");
  // The twenty places are taken, so both of these go into the closing entry, which takes the
  // graver severity of the two.
  list.Count(Code::Header, Severity::Warning);
  list.Count(Code::Header, Severity::Error);
  const std::vector<Finding> findings = std::move(list).Take();
  ASSERT_EQ(findings.size(), 21u);
  EXPECT_EQ(findings[20].severity, Severity::Error);
  EXPECT_NE(findings[20].message.find("2 more header findings"), std::string::npos);
  EXPECT_NE(findings[20].message.find("(1 error, 1 warning)"), std::string::npos);
}

TEST(IdIndex, FindsEachIdOnceAndTellsWhereARepeatWasFirst) {
  // The steps give ids side by side, far apart, and falling below zero.
  for (const std::int32_t step : {1, 7919, -3}) {
    IdIndex ids;
    for (std::int32_t i = 0; i < 5000; ++i) {
      EXPECT_FALSE(ids.Insert(i * step + 11, static_cast<std::uint64_t>(i) + 2).has_value());
    }
    EXPECT_EQ(ids.Insert(3 * step + 11, 9999), std::optional<std::uint64_t>(5));
    ids.Freeze();
    EXPECT_EQ(ids.Size(), 5000u);
    EXPECT_EQ(ids.Find(3 * step + 11), 3u);
    EXPECT_EQ(ids.Find(4999 * step + 11), 4999u);
    EXPECT_EQ(ids.Find(5000 * step + 11), IdIndex::kAbsent);
    EXPECT_EQ(ids.Find(std::numeric_limits<std::int32_t>::min()), IdIndex::kAbsent);
    EXPECT_EQ(ids.Find(std::numeric_limits<std::int32_t>::max()), IdIndex::kAbsent);
  }
}

TEST(IdIndex, KeepsItsIdsWhenTheyTurnSparse) {
  IdIndex ids;
  for (std::int32_t id = 1; id <= 1000; ++id) ids.Insert(id, static_cast<std::uint64_t>(id));
  EXPECT_FALSE(ids.Insert(1000000000, 1001).has_value());
  EXPECT_FALSE(ids.Insert(-1000000000, 1002).has_value());
  EXPECT_EQ(ids.Insert(500, 1003), std::optional<std::uint64_t>(500));
  ids.Freeze();
  EXPECT_EQ(ids.Size(), 1002u);
  EXPECT_EQ(ids.Find(1), 0u);
  EXPECT_EQ(ids.Find(1000), 999u);
  EXPECT_EQ(ids.Find(1000000000), 1000u);
  EXPECT_EQ(ids.Find(-1000000000), 1001u);
  EXPECT_EQ(ids.Find(1001), IdIndex::kAbsent);
}

}  // namespace
}  // namespace velmor::check
