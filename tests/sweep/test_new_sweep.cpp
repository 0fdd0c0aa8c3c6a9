/*
 * Checks the making of a sweep from a base parameter file, the counting of its runs that have
 * results, and the list of keywords it can vary. The first two tests write a small base.dat into a
 * scratch directory and let MakeSweep create base-sweep beside it; what they check afterwards is
 * read from the returned record, the notes or the files on disk. The keyword test needs no files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "params/file_system.h"
#include "params/parameter_fields.h"
#include "sweep/earlier_results.h"
#include "sweep/new_sweep.h"
#include "sweep/request_error.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_lists.h"
#include "sweep/sweep_table.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::sweep::MakeSweep;
using velmor::sweep::RequestError;
using velmor::sweep::SweepRefusal;
using velmor::sweep::SweepRequest;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// What a window's run dialog sees: what was written, the notes as lines, the refusals as
// messages, none of them in the companion's words.
TEST(NewSweep, ADialogGetsWhatWasWrittenTheNotesAndEachRefusalAsAMessage) {
  const ScratchDir scratch;
  WriteBytes(scratch / "base.dat", "SCENNAME run\r\nNUMREPS 2\r\nINPUTDIR in\r\n");
  SweepRequest request;
  request.base = scratch / "base.dat";
  request.lists = {"BLM=1,2"};
  std::vector<std::string> notes;
  const auto made = MakeSweep(request, [&](const std::string& note) { notes.push_back(note); });
  // One run file for each BLM value; NUMREPS 2 repeats within a run and adds none.
  EXPECT_EQ(made.runs, 2u);
  EXPECT_EQ(made.written.back(),
            velmor::file_system::CoreName(scratch.path() / "base-sweep" / "sweep.manifest"));
  ASSERT_FALSE(notes.empty());
  // The base file has no SAVESUMMARY line, which is enough for the warning. Searching backwards
  // from position 0 can match only at the start, so this tests the beginning of the note.
  EXPECT_EQ(notes.front().rfind("warning: SAVESUMMARY is 0", 0), 0u) << notes.front();

  request.lists = {"BLM=auto"};
  try {
    MakeSweep(request, [](const std::string&) {});
    ADD_FAILURE() << "no refusal";
  } catch (const SweepRefusal& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              "BLM=auto finds no range: the run names no boundary file (BOUNDNAME), so BLM "
              "changes nothing");
  }
  request.lists = {"SCENNAME=a"};
  EXPECT_THROW(MakeSweep(request, [](const std::string&) {}), RequestError);
}

// What the companion's refusal and the window's question count alike.
TEST(NewSweep, TheRunsWithResultsAreThoseWithASummaryAndNoneWithoutAManifest) {
  const ScratchDir scratch;
  WriteBytes(scratch / "base.dat", "SCENNAME run\r\nNUMREPS 2\r\nOUTPUTDIR out\r\n");
  const std::string dir = scratch / "base-sweep";
  // The sweep directory does not exist yet; that gives zero counts and no exception.
  const auto none = velmor::sweep::SweepRunsWithSummaries(dir, "out");
  EXPECT_EQ(none.runs, 0u);
  EXPECT_EQ(none.withResults, 0u);
  SweepRequest request;
  request.base = scratch / "base.dat";
  request.lists = {"BLM=1,2,3"};
  MakeSweep(request, [](const std::string&) {});
  const velmor::sweep::SweepTable table = velmor::sweep::ReadSweepTable(dir);
  ASSERT_EQ(table.rows.size(), 3u);
  std::filesystem::create_directory(scratch.path() / "out");
  // Being there is enough: this empty summary counts. Row 2 has only another kind of output file
  // and row 0 has none, so one run of three has results. The names come from the sweep's table, so
  // the test does not rely on how runs are named.
  WriteBytes(scratch / ("out/" + table.rows[1].scenname + "_sum.csv"), "");
  WriteBytes(scratch / ("out/" + table.rows[2].scenname + "_mv00001.csv"), "");
  const auto count = velmor::sweep::SweepRunsWithSummaries(dir, "out");
  EXPECT_EQ(count.runs, 3u);
  EXPECT_EQ(count.withResults, 1u);
}

// BLM, NUMITNS and SPF first, then each other field once, SCENNAME aside; each one's list reads.
TEST(NewSweep, TheKeywordsASweepTakesAreEveryFieldButScennameAndTheSpf) {
  const std::vector<std::string_view> keywords = velmor::sweep::SweptKeywords();
  ASSERT_GE(keywords.size(), 3u);
  EXPECT_EQ(std::vector<std::string_view>(keywords.begin(), keywords.begin() + 3),
            (std::vector<std::string_view>{"BLM", "NUMITNS", "SPF"}));
  std::vector<std::string_view> rest(keywords.begin() + 3, keywords.end());
  std::vector<std::string_view> fields;
  for (const velmor::FieldInfo& field : velmor::DeclaredFields()) {
    const std::string_view keyword = field.keyword;
    if (keyword != "BLM" && keyword != "NUMITNS" && keyword != "SCENNAME")
      fields.push_back(keyword);
  }
  // Comparing whole lists also fixes the order of the fields and rules out repeats.
  EXPECT_EQ(rest, fields);
  for (const std::string_view keyword : keywords) {
    const velmor::FieldInfo* field = velmor::FieldByKeyword(std::string(keyword));
    // A keyword with no field behind it gives null here and is tried with numbers. Text fields get
    // letters; both lists hold two values.
    const bool text = field && velmor::KindOf(*field) == velmor::ValueKind::String;
    const auto axis =
        velmor::sweep::ParseSweepAxis(std::string(keyword) + (text ? "=a,b" : "=1,2"));
    EXPECT_EQ(axis.values.size(), 2u) << keyword;
  }
}

}  // namespace
