/*
 * Exercises ParseSummary and ParseTargets on texts built in memory, first over layouts that must
 * read alike and then over input that must be refused. Header builds the quoted heading line from
 * kColumns, and the tests add data rows in comma or tab form. A last row lacking its line end is a
 * third outcome, neither read nor an error: it sets cutShort.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sweep/summary_file.h"
#include "sweep/sweep_failure.h"
#include "sweep/target_file.h"

namespace {

using velmor::sweep::ParseSummary;
using velmor::sweep::ParseTargets;
using velmor::sweep::SummaryRow;
using velmor::sweep::SweepFormatError;

const std::vector<std::string> kColumns = {"Run_Number",
                                           "Score",
                                           "Cost",
                                           "Planning_Units",
                                           "Connectivity",
                                           "Connectivity_Total",
                                           "Connectivity_In",
                                           "Connectivity_Edge",
                                           "Connectivity_Out",
                                           "Connectivity_In_Fraction",
                                           "Penalty",
                                           "Shortfall",
                                           "Missing_Values",
                                           "MPM"};

std::string Header(char delimiter, const std::vector<std::string>& names = kColumns) {
  std::string line;
  for (const std::string& name : names) {
    if (!line.empty()) line += delimiter;
    line += '"' + name + '"';
  }
  return line + "\r\n";
}

// The first field serves two purposes: a label for the trace in the reading test, and the exact
// message expected in the refusing test.
struct SummaryCase {
  const char* what;
  std::string text;
};

TEST(SummaryFile, ReadsEveryStyleTheSwitchesMake) {
  // Run 2 first: with several threads the rows come out of order.
  const std::string six =
      "2,1.07874e+08,1.0e+08,412,7.874e+06,8e6,1e5,2e5,3e5,0.2,0,0,0,1\r\n"
      "1,1.2e+08,1.1e+08,420,9e+06,9e6,1e5,2e5,3e5,0.2,1000,5,1,0.9\r\n";
  std::string sixTabs = six;
  // The commas in these rows are delimiters and nothing else, so swapping them one by one changes
  // no value.
  for (char& c : sixTabs) c = c == ',' ? '\t' : c;
  // The third case puts a tab heading over comma rows, so the delimiter of the heading cannot
  // simply be taken over for the rows. The last one writes the same values with other digits, such
  // as 107874000.000000 for 1.07874e+08.
  const SummaryCase cases[] = {
      {"SAVESUMMARY 3, SAVERUN 3: commas throughout", Header(',') + six},
      {"SAVESUMMARY 1: tabs throughout", Header('\t') + sixTabs},
      {"SAVESUMMARY 3, SAVERUN 0: a tab header over comma rows", Header('\t') + six},
      {"an older release: every digit, LF ends",
       "\"Run_Number\",\"Score\",\"Cost\",\"Planning_Units\",\"Connectivity\","
       "\"Connectivity_Total\",\"Connectivity_In\",\"Connectivity_Edge\",\"Connectivity_Out\","
       "\"Connectivity_In_Fraction\",\"Penalty\",\"Shortfall\",\"Missing_Values\",\"MPM\"\n"
       "2,107874000.000000,100000000,412,7874000,8000000,100000,200000,300000,0.2,0,0,0,1\n"
       "1,120000000,110000000,420,9000000.0,9e6,1e5,2e5,3e5,0.2,1000,5,1,0.9\n"},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SummaryRow> rows = ParseSummary(c.text).rows;
    ASSERT_EQ(rows.size(), 2u);
    // Rows keep the order of the text: run 2 stands first and is not sorted behind run 1.
    EXPECT_EQ(rows[0].run, 2);
    EXPECT_DOUBLE_EQ(rows[0].score, 1.07874e+08);
    EXPECT_DOUBLE_EQ(rows[0].cost, 1e8);
    EXPECT_DOUBLE_EQ(rows[0].planningUnits, 412);
    EXPECT_DOUBLE_EQ(rows[0].boundary, 7.874e6);
    EXPECT_EQ(rows[1].run, 1);
    EXPECT_DOUBLE_EQ(rows[1].penalty, 1000);
    EXPECT_DOUBLE_EQ(rows[1].shortfall, 5);
    EXPECT_DOUBLE_EQ(rows[1].missingValues, 1);
    EXPECT_DOUBLE_EQ(rows[1].mpm, 0.9);
  }
}

TEST(SummaryFile, FindsItsColumnsByNameWithAProbabilityModeOn) {
  std::vector<std::string> names = kColumns;
  // Index 11 lies between Penalty and Shortfall, so both new columns shift what follows. In the
  // row, 7 is the penalty, 0.1 and 0.2 fill the new columns and 8 is the shortfall; reading by
  // fixed position would take 0.1 as the shortfall.
  names.insert(names.begin() + 11, {"Probability1D", "Probability2D"});
  const std::vector<SummaryRow> rows =
      ParseSummary(Header(',', names) + "1,30,20,4,1,1,1,1,1,0.5,7,0.1,0.2,8,0,0.5\n").rows;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].penalty, 7);
  EXPECT_DOUBLE_EQ(rows[0].shortfall, 8);
  EXPECT_DOUBLE_EQ(rows[0].mpm, 0.5);
}

TEST(SummaryFile, SaysWhatDoesNotRead) {
  const SummaryCase cases[] = {
      {"it is empty", ""},
      {"its header has no column \"Score\"", "\"Run_Number\",\"Cost\"\n1,2\n"},
      {"line 2 has 3 fields, its header 14", Header(',') + "1,2,3\n"},
      {"line 2: 'lots' in Cost is no number",
       Header(',') + "1,2,lots,4,5,6,7,8,9,10,11,12,13,14\n"},
      {"line 3: run number '0' is no run",
       Header(',') + "1,2,3,4,5,6,7,8,9,10,11,12,13,14\n" + "0,2,3,4,5,6,7,8,9,10,11,12,13,14\n"},
      {"line 2: 'nan' in Score is no finite number",
       Header(',') + "1,nan,3,4,5,6,7,8,9,10,11,12,13,14\n"},
      {"line 2: '-inf' in Cost is no finite number",
       Header(',') + "1,2,-inf,4,5,6,7,8,9,10,11,12,13,14\n"},
      {"line 2: 'infinity' in Connectivity is no finite number",
       Header(',') + "1,2,3,4,infinity,6,7,8,9,10,11,12,13,14\n"},
      {"line 2: '1e999' in MPM is no number",
       Header(',') + "1,2,3,4,5,6,7,8,9,10,11,12,13,1e999\n"},
      {"line 4: run 2 is on line 2 already", Header(',') + "2,2,3,4,5,6,7,8,9,10,11,12,13,14\n" +
                                                 "1,2,3,4,5,6,7,8,9,10,11,12,13,14\n" +
                                                 "2,2,3,4,5,6,7,8,9,10,11,12,13,14\n"},
      {"its lines end in CR alone, which Trenova never writes",
       "\"Run_Number\",\"Score\"\r1,2\r2,3\r"},
      {"it starts with a byte-order mark, which Trenova never writes",
       "\xEF\xBB\xBF" + Header(',') + "1,2,3,4,5,6,7,8,9,10,11,12,13,14\n"},
      {"it is UTF-16 text, which Trenova never writes", std::string("\xFF\xFE\"\0R\0\r\0\n\0", 10)},
      // A sparse file: nothing but NULs, read no further than the longest line.
      {"line 1 is longer than 65536 bytes", std::string(200000, '\0')},
      // Bytes of a field are quoted as messages quote them: a NUL does not cut the message, an
      // escape sequence does not reach the terminal.
      {"line 2: '1\\0x\\x1b]0;t\\x07' in Cost is no number",
       Header(',') + "1,2," + std::string("1\0x\x1b]0;t\a", 9) + ",4,5,6,7,8,9,10,11,12,13,14\n"},
  };
  for (const SummaryCase& c : cases) {
    try {
      ParseSummary(c.text);
      ADD_FAILURE() << c.what << ": read";
    } catch (const SweepFormatError& error) {
      EXPECT_EQ(std::string(error.what()), c.what);
    }
  }
}

// A row still being written (no line end yet) is not taken, and says so; the rows before it are.
TEST(SummaryFile, ALastRowWithoutItsLineEndIsCutShort) {
  const std::string row = "1,2,3,4,5,6,7,8,9,10,11,12,13,14\n";
  // The first rest has 14 fields and would read with MPM 1, though that digit may be the start of
  // 14; hence the line end decides, not the field count. The third shows that CR without LF is not
  // enough.
  for (const std::string& rest : {std::string("2,2,3,4,5,6,7,8,9,10,11,12,13,1"),
                                  std::string("2,2,3,4,5,6,7,8,9,10,11,12,13,14"),
                                  std::string("2,2,3,4,5,6,7,8,9,10,11,12,13,14\r")}) {
    const velmor::sweep::Summary summary = ParseSummary(Header(',') + row + rest);
    EXPECT_TRUE(summary.cutShort) << rest;
    ASSERT_EQ(summary.rows.size(), 1u);
    EXPECT_EQ(summary.rows[0].run, 1);
  }
  EXPECT_FALSE(ParseSummary(Header(',') + row).cutShort);
  // An unfinished heading is reported as cut short with no rows, not as a missing column.
  const velmor::sweep::Summary header = ParseSummary("\"Run_Number\",\"Sco");
  EXPECT_TRUE(header.cutShort);
  EXPECT_TRUE(header.rows.empty());
}

TEST(TargetFile, ReadsEachFeaturesTargetMet) {
  const std::string header =
      "\"Conservation Feature\",\"Feature Name\",\"Target\",\"Amount Held\","
      "\"Occurrence Target \",\"Occurrences Held\",\"Separation Target \","
      "\"Separation Achieved\",\"Target Met\",\"MPM\"\n";
  const auto targets = ParseTargets(header +
                                    "1,seagrass,120.5,130,0,4,0,0,yes,1\n"
                                    "7,kelp forest,80,20,0,1,0,0,no,0.25\n");
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].id, "1");
  EXPECT_EQ(targets[0].name, "seagrass");
  EXPECT_DOUBLE_EQ(targets[0].target, 120.5);
  EXPECT_EQ(targets[0].met, true);
  EXPECT_EQ(targets[1].name, "kelp forest");
  EXPECT_EQ(targets[1].met, false);
  // Target Met takes yes, no or nothing; another word throws, as do a leading byte-order mark and
  // a target of nan.
  EXPECT_THROW(ParseTargets(header + "1,a,2,3,0,4,0,0,maybe,1\n"), SweepFormatError);
  EXPECT_THROW(ParseTargets("\xEF\xBB\xBF" + header), SweepFormatError);
  EXPECT_THROW(ParseTargets(header + "1,a,nan,3,0,4,0,0,yes,1\n"), SweepFormatError);
}

TEST(TargetFile, AnEmptyTargetMetSaysNothingAndANameTakesTheFieldsBeyondTheHeader) {
  const std::string header =
      "\"Conservation Feature\",\"Feature Name\",\"Target\",\"Amount Held\","
      "\"Occurrence Target \",\"Occurrences Held\",\"Separation Target \","
      "\"Separation Achieved\",\"Target Met\",\"MPM\"\n";
  // The second row has 12 fields under 10 headings, so two commas belong to the name. The first
  // field is the id and the last eight fill the columns from Target on, which leaves "heath, dry,
  // north" between them.
  const auto targets = ParseTargets(header +
                                    "3,dune,0,4,0,2,0,1e+06,,1\n"
                                    "4,heath, dry, north,5,6,0,3,0,1e+06,yes,1\n");
  ASSERT_EQ(targets.size(), 2u);
  // An empty field is kept apart from no: met holds no value rather than false.
  EXPECT_EQ(targets[0].met, std::nullopt);
  EXPECT_EQ(targets[1].name, "heath, dry, north");
  EXPECT_DOUBLE_EQ(targets[1].target, 5);
  EXPECT_EQ(targets[1].met, true);
  // Fewer fields than the header still do not read.
  EXPECT_THROW(ParseTargets(header + "4,heath,5,6,0,3,0,yes,1\n"), SweepFormatError);
}

}  // namespace
