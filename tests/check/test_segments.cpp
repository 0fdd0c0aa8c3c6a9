#include <gtest/gtest.h>

#include <memory>

#include "check/file_segments_p.h"
#include "check/input_file_content.h"
#include "tests/support/run_directory.h"

namespace velmor::check {
namespace {

using test::Describe;
using test::RunDirectory;

constexpr int kUnits = 5000;
constexpr int kSpecies = 40;

// A run directory whose planning unit versus species file comes in runs of one species, with
// faults spread over it: unknown planning units, amounts that do not read, repeated pairs at
// the ends of runs and others far from their first; planning unit ids given again. Returns
// the number of repeated pairs and ids.
int WriteLargeRun(const RunDirectory& run) {
  int repeated = 0;
  std::string units = "id,cost\n";
  for (int id = 1; id <= kUnits; ++id) {
    units += std::to_string(id) + ",1\n";
    // Ids 1700 and 3400 are followed by 100 and 200, both written long before, which makes two
    // repeats.
    if (id % 1700 == 0) {
      units += std::to_string(id / 17) + ",2\n";
      ++repeated;
    }
  }
  run.Write("input/pu.dat", units);
  std::string species = "id,target\n";
  for (int id = 1; id <= kSpecies; ++id) species += std::to_string(id) + ",1\n";
  run.Write("input/spec.dat", species);
  std::string records = "species,pu,amount\r\n";
  long n = 0;
  for (int s = 1; s <= kSpecies; ++s) {
    for (int pu = 1; pu <= kUnits; ++pu) {
      ++n;
      // 5000 is no multiple of 997 or 1499, so the unknown units and unreadable amounts fall on
      // different units from one species to the next.
      const int unit = n % 997 == 0 ? 99999 : pu;
      records += std::to_string(s) + "," + std::to_string(unit) + "," +
                 (n % 1499 == 0 ? "x" : "0.5") + (n % 3 == 0 ? "\r\n" : "\n");
    }
    if (s % 3 == 0) {
      // Unit 2 stood at the start of this species' run, so its repeat comes almost 5000 records
      // later. 13 species get one.
      records += std::to_string(s) + ",2,1\n";
      ++repeated;
    }
    if (s % 7 == 0) {
      // After species 7 this repeats the pair 1,700 from some 34,000 records back. Five species do
      // so, and the total is 2 + 13 + 5 = 20.
      records += "1," + std::to_string(s * 100) + ",1\n";
      ++repeated;
    }
  }
  run.Write("input/puvspr2.dat", records);
  std::string bounds = "id1,id2,boundary\n";
  for (int id = 1; id < kUnits; ++id) {
    bounds += std::to_string(id) + "," + std::to_string(id % 1201 == 0 ? 77777 : id + 1) + ",1\n";
  }
  run.Write("input/bound.dat", bounds);
  return repeated;
}

bool SameFindings(const std::vector<Finding>& a, const std::vector<Finding>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].file != b[i].file || a[i].line != b[i].line || a[i].code != b[i].code ||
        a[i].message != b[i].message || a[i].count != b[i].count || a[i].lines != b[i].lines ||
        a[i].omittedErrors != b[i].omittedErrors || a[i].omittedWarnings != b[i].omittedWarnings) {
      return false;
    }
  }
  return true;
}

TEST(Segments, ThreadsFindWhatOneThreadFindsInFileOrder) {
  RunDirectory run;
  const int repeated = WriteLargeRun(run);
  CheckControl one;
  one.threads = 1;
  const CheckReport alone = run.Check(test::WrittenLines(test::ValidSet()), one);
  // Two empty reports would compare equal and prove nothing.
  ASSERT_FALSE(alone.findings.empty());
  EXPECT_EQ(test::WithCode(alone.findings, Code::IdDuplicate).size(),
            static_cast<std::size_t>(repeated))
      << Describe(alone.findings);
  for (unsigned threads : {2u, 5u, 8u}) {
    CheckControl several;
    several.threads = threads;
    // 16384 is small beside the records file, whose 200,000 records take more than 2 MB.
    several.segmentBytes = 16 << 10;
    const CheckReport side = run.Check(test::WrittenLines(test::ValidSet()), several);
    EXPECT_TRUE(SameFindings(alone.findings, side.findings))
        << threads << " threads:" << Describe(side.findings)
        << "\none thread:" << Describe(alone.findings);
    EXPECT_EQ(side.tally.errors, alone.tally.errors);
    EXPECT_EQ(side.tally.warnings, alone.tally.warnings);
  }
}

// A caller that takes the large tables gets them all, and the findings stay the same.
TEST(Segments, TheTablesGoToTheKeepWithoutChangingTheFindings) {
  RunDirectory run;
  WriteLargeRun(run);
  CheckControl freeing;
  freeing.segmentBytes = 16 << 10;
  const CheckReport freed = run.Check(test::WrittenLines(test::ValidSet()), freeing);
  std::vector<std::shared_ptr<void>> kept;
  CheckControl keeping = freeing;
  keeping.keep = [&kept](std::shared_ptr<void> table) { kept.push_back(std::move(table)); };
  const CheckReport report = run.Check(test::WrittenLines(test::ValidSet()), keeping);
  EXPECT_TRUE(SameFindings(freed.findings, report.findings)) << Describe(report.findings);
  // The records of each file read by name, the pairs file's records and pairs, and the ids.
  EXPECT_GE(kept.size(), 5u);
  for (const std::shared_ptr<void>& table : kept) EXPECT_NE(table, nullptr);
}

}  // namespace
}  // namespace velmor::check
