/*
 * Runs the sweep command on a small base file in a scratch folder and checks what it writes, what
 * it prints and what it refuses. The helpers at the top read a finished sweep back: its table, its
 * id and the values that show finds in a run file. The id isn't known beforehand, so expected
 * names are put together with the id read from the manifest. Tests of a refusal compare folder
 * entries, and often the earlier manifest, to prove that nothing was changed. The last fixture
 * runs the written job scripts in bash with a small script in Trenova's place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "params/failures.h"
#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace fs = std::filesystem;

namespace {

using velmor::file_system::CoreName;
using velmor::test::EntryNames;
using velmor::test::LfLines;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// Keeps empty fields, so columns hold their places: "a", TAB, TAB, "b" gives three fields, and an
// empty line gives one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = line.find('\t', begin);
    // For the last field end is npos, and the huge count that results is cut by substr to the rest
    // of the line.
    fields.push_back(line.substr(begin, end - begin));
    if (end == std::string::npos) return fields;
    begin = end + 1;
  }
}

// sweep.tsv's rows after the header, split at tabs.
std::vector<std::vector<std::string>> TableRows(const fs::path& dir) {
  // The table's order is the order of the runs, and tests index the rows by it.
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string> lines = LfLines(ReadBytes(CoreName(dir / "sweep.tsv")));
  for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(SplitTabs(lines[i]));
  return rows;
}

// Asks the program itself for a value instead of parsing the file here. The name is the one show
// prints, such as blm or savename, not the keyword in the file. A formatted file needs --formatted
// among the options. If the name isn't found the test is marked as failed and goes on with an
// empty string.
std::string ShowValue(const fs::path& file, const std::string& name,
                      const std::vector<std::string>& options = {}) {
  std::vector<std::string> args{"show"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(CoreName(file));
  const CliResult show = RunCli(args);
  EXPECT_EQ(show.status, 0) << show.err;
  for (const std::string& line : LfLines(show.out)) {
    // The '=' is part of the search, so a name that only begins another name doesn't match.
    if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
  }
  ADD_FAILURE() << "no " << name << " in " << file;
  return {};
}

// A field of sweep.tsv or the manifest: a back-slash (in a Windows path, say) is doubled.
std::string TsvField(const std::string& text) {
  // Only the back-slash is handled, which is enough for the paths it is used on as long as they
  // hold no TAB or line end.
  std::string field;
  for (const char c : text) field += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return field;
}

// The sweep's id, as its manifest records it.
std::string SweepId(const fs::path& dir) {
  // The id's line is "id", a TAB and the value, so the first three characters are dropped.
  for (const std::string& line : LfLines(ReadBytes(CoreName(dir / "sweep.manifest")))) {
    if (line.rfind("id\t", 0) == 0) return line.substr(3);
  }
  ADD_FAILURE() << "no id in " << dir;
  return {};
}

std::string LowerCase(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a byte above 0x7F has where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A base file written by the companion, with a note of the user's own kept at its end.
class SweepTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeBase(base_, "calib"); }

  // Lets set write a complete file with the name x, then puts the wanted name in by replacing
  // text. When it is called again for the same file, set first turns the name back to x, so the
  // search below finds its text again.
  void MakeBase(const fs::path& path, const std::string& scenname) {
    ASSERT_EQ(RunCli({"set", CoreName(path), "SCENNAME=x", "INPUTDIR=in", "OUTPUTDIR=out",
                      "NUMREPS=10", "NUMITNS=1000", "SAVESUMMARY=3", "SAVETARGMET=3"})
                  .status,
              0);
    // The name by hand: set refuses one in which Trenova finds a keyword (out_BLM).
    std::string text = ReadBytes(CoreName(path));
    // The 12 characters are "SCENNAME x" and its CR LF: 8 + 1 + 1 + 2.
    text.replace(text.find("SCENNAME x\r\n"), 12, "SCENNAME " + scenname + "\r\n");
    // The extra line is no keyword. It is there so that a test can see whether a run file keeps
    // what the user added.
    WriteBytes(CoreName(path), text + "my note\r\n");
  }

  // Puts the options before the base and the lists after it. Without --out the sweep lands in
  // base-sweep beside the base, which is dir_.
  CliResult Sweep(std::vector<std::string> lists, std::vector<std::string> options = {}) {
    std::vector<std::string> args{"sweep"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(CoreName(base_));
    args.insert(args.end(), lists.begin(), lists.end());
    return RunCli(args);
  }

  // The two paths below are built from scratch_, so it must be declared before them.
  ScratchDir scratch_;
  fs::path base_ = scratch_.path() / "base.dat";
  fs::path dir_ = scratch_.path() / "base-sweep";
};

// One list on the command line and what it must turn into. tags and values run in parallel, one
// entry for each run in the order of the table.
struct ListCase {
  std::vector<std::string> options;
  std::string list;
  std::vector<std::string> tags;
  std::vector<std::string> values;  // as show and sweep.tsv print them
};

// Joins the fixture with the parameter, so the cases use the same base file and helpers as the
// plain tests.
class SweepLists : public SweepTest, public ::testing::WithParamInterface<ListCase> {};

// Follows each value to three places: the table's row, the run file as show reads it, and the
// SCENNAME, which is the base's name, the sweep id and the tag in lower case.
TEST_P(SweepLists, WriteOneRunPerValueTaggedAndSet) {
  const ListCase& c = GetParam();
  const CliResult result = Sweep({c.list}, c.options);
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = TableRows(dir_);
  ASSERT_EQ(rows.size(), c.tags.size());
  const std::string keyword = c.list.substr(0, c.list.find('='));
  // Translates the keyword into show's name for it. What isn't listed falls through to indir, so a
  // case with another keyword needs its own entry here.
  const std::string name = keyword == "BLM"        ? "blm"
                           : keyword == "NUMITNS"  ? "iterations"
                           : keyword == "RANDSEED" ? "iseed"
                           : keyword == "PROP"     ? "prop"
                                                   : "indir";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& tag = c.tags[i];
    EXPECT_EQ(rows[i], (std::vector<std::string>{"base-sweep/" + tag + ".dat",
                                                 "calib_" + SweepId(dir_) + "_" + LowerCase(tag),
                                                 c.values[i]}));
    EXPECT_EQ(ShowValue(dir_ / (tag + ".dat"), name), c.values[i]);
    EXPECT_EQ(ShowValue(dir_ / (tag + ".dat"), "savename"),
              "calib_" + SweepId(dir_) + "_" + LowerCase(tag));
  }
}

// A range includes both ends: lin:0:1:5 has four steps of 0.25, log:0.001:10:5 multiplies by 10
// each time, and N = 1 gives START alone. With ',' as the separator, "0,5" inside a range is 0.5,
// while the commas in BLM=0.25,0.75 still divide a list. In a tag, characters that don't suit a
// file name become '-', the '_' of data_v2 among them, and the two bytes of the é give a single
// '-'. The table keeps the value as it was given.
INSTANTIATE_TEST_SUITE_P(
    Forms, SweepLists,
    ::testing::Values(
        ListCase{{}, "BLM=0,0.5,2", {"BLM-0", "BLM-0.5", "BLM-2"}, {"0", "0.5", "2"}},
        ListCase{{},
                 "BLM=lin:0:1:5",
                 {"BLM-0", "BLM-0.25", "BLM-0.5", "BLM-0.75", "BLM-1"},
                 {"0", "0.25", "0.5", "0.75", "1"}},
        ListCase{{},
                 "BLM=log:0.001:10:5",
                 {"BLM-0.001", "BLM-0.01", "BLM-0.1", "BLM-1", "BLM-10"},
                 {"0.001", "0.01", "0.1", "1", "10"}},
        // An integer keyword takes a range's values rounded.
        ListCase{{},
                 "NUMITNS=log:1000:1000000:4",
                 {"NUMITNS-1000", "NUMITNS-10000", "NUMITNS-100000", "NUMITNS-1000000"},
                 {"1000", "10000", "100000", "1000000"}},
        ListCase{
            {}, "NUMITNS=lin:0:10:3", {"NUMITNS-0", "NUMITNS-5", "NUMITNS-10"}, {"0", "5", "10"}},
        ListCase{{}, "BLM=lin:2.5:7:1", {"BLM-2.5"}, {"2.5"}},
        // Awkward values: exponents, negatives, a ',' separator, names with odd characters.
        ListCase{{}, "BLM=1e-5,1E20", {"BLM-1E-5", "BLM-1E20"}, {"1E-5", "1E20"}},
        ListCase{{}, "RANDSEED=-1,7", {"RANDSEED--1", "RANDSEED-7"}, {"-1", "7"}},
        ListCase{{}, "PROP=-0.5", {"PROP--0.5"}, {"-0.5"}},
        ListCase{{"--separator", ","},
                 "BLM=lin:0,5:1,5:3",
                 {"BLM-0.5", "BLM-1", "BLM-1.5"},
                 {"0.5", "1", "1.5"}},
        ListCase{{"--separator", ","}, "BLM=0.25,0.75", {"BLM-0.25", "BLM-0.75"}, {"0.25", "0.75"}},
        ListCase{{},
                 "INPUTDIR=in/a b,data_v2,caf\xC3\xA9",
                 {"INPUTDIR-in-a-b", "INPUTDIR-data-v2", "INPUTDIR-caf-"},
                 {"in/a b", "data_v2", "caf\xC3\xA9"}}));

// With two values and three values, row i holds BLM value i / 3 and NUMREPS value i % 3. The
// printed list follows the same order, then names the four files for the whole sweep, and ends
// with the line that counts the runs.
TEST_F(SweepTest, TheProductVariesTheLastKeywordFastest) {
  const CliResult result = Sweep({"BLM=1,2", "NUMREPS=3,4,5"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<std::string> tags = {"BLM-1_NUMREPS-3", "BLM-1_NUMREPS-4", "BLM-1_NUMREPS-5",
                                         "BLM-2_NUMREPS-3", "BLM-2_NUMREPS-4", "BLM-2_NUMREPS-5"};
  EXPECT_EQ(LfLines(ReadBytes(CoreName(dir_ / "sweep.tsv")))[0], "file\tscenname\tBLM\tNUMREPS");
  const auto rows = TableRows(dir_);
  ASSERT_EQ(rows.size(), tags.size());
  std::string expectedOut;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    EXPECT_EQ(rows[i][0], "base-sweep/" + tags[i] + ".dat");
    // Column 3 is NUMREPS, after the file, the SCENNAME and BLM.
    EXPECT_EQ(ShowValue(dir_ / (tags[i] + ".dat"), "repeats"), rows[i][3]);
    expectedOut += CoreName(dir_ / (tags[i] + ".dat")) + "\n";
  }
  for (const char* name : {"sweep.tsv", "jobs.txt", "sweep.sbatch", "sweep.manifest"}) {
    expectedOut += CoreName(dir_ / name) + "\n";
  }
  expectedOut += "6 runs of " + CoreName(base_) + " in " + CoreName(dir_) + ", sweep id " +
                 SweepId(dir_) + "\n";
  EXPECT_EQ(result.out, expectedOut);
}

// Each run is what `set` makes of a copy of the base: its values, lines and style.
TEST_F(SweepTest, EachRunIsTheBaseAsSetWouldWriteIt) {
  ASSERT_EQ(Sweep({"BLM=3"}).status, 0);
  const fs::path copy = scratch_.path() / "copy.dat";
  WriteBytes(CoreName(copy), ReadBytes(CoreName(base_)));
  // The copy gets the same two changes that the sweep makes, the value and the run's SCENNAME. Any
  // other difference between the two ways of writing shows up as a difference in bytes.
  ASSERT_EQ(
      RunCli({"set", CoreName(copy), "BLM=3", "SCENNAME=calib_" + SweepId(dir_) + "_blm-3"}).status,
      0);
  EXPECT_EQ(ReadBytes(CoreName(dir_ / "BLM-3.dat")), ReadBytes(CoreName(copy)));
  // Makes sure the comparison covers the user's line, which has to stay at the end after the last
  // keyword.
  EXPECT_NE(ReadBytes(CoreName(copy)).find("VERBOSITY 0\r\nmy note\r\n"), std::string::npos);
}

// The value holds a real TAB and a back-slash. In the table the TAB becomes a back-slash and a t,
// and the back-slash is doubled, so the row still splits into three fields. In the file name and
// the SCENNAME both become '-'.
TEST_F(SweepTest, TableFieldsEscapeWhatWouldBreakTheirRow) {
  ASSERT_EQ(Sweep({"INPUTDIR=a\tb\\c"}).status, 0);
  EXPECT_EQ(TableRows(dir_)[0],
            (std::vector<std::string>{"base-sweep/INPUTDIR-a-b-c.dat",
                                      "calib_" + SweepId(dir_) + "_inputdir-a-b-c", "a\\tb\\\\c"}));
}

// The option applies to reading the base and to writing the runs. The first line, 3.1, shows the
// style, and show has to be told of it as well.
TEST_F(SweepTest, AFormattedBaseMakesFormattedRuns) {
  const fs::path old = scratch_.path() / "old.dat";
  ASSERT_EQ(RunCli({"set", "--formatted", CoreName(old), "SCENNAME=f", "NUMITNS=5"}).status, 0);
  const CliResult result = RunCli({"sweep", "--formatted", CoreName(old), "BLM=1,2"});
  ASSERT_EQ(result.status, 0) << result.err;
  const fs::path run = scratch_.path() / "old-sweep" / "BLM-2.dat";
  EXPECT_EQ(ReadBytes(CoreName(run)).rfind("3.1\r\n", 0), 0u);
  EXPECT_EQ(ShowValue(run, "blm", {"--formatted"}), "2");
  EXPECT_EQ(ShowValue(run, "savename", {"--formatted"}),
            "f_" + SweepId(scratch_.path() / "old-sweep") + "_blm-2");
}

// How Trenova 4 finds a keyword in a line: its first occurrence, with no letter just before or
// after it.
bool TrenovaFinds(const std::string& line, const std::string& keyword) {
  // Only the first place counts. In "XBLM_BLM" the letter X before it rules the first one out, and
  // the second is not tried. In "out_BLM" the keyword is found, as '_' is no letter and nothing
  // follows.
  const auto at = line.find(keyword);
  if (at == std::string::npos) return false;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const std::size_t after = at + keyword.size();
  return !(at > 0 && letter(line[at - 1])) && !(after < line.size() && letter(line[after]));
}

// The value PROP_pu.dat brings a keyword into the tag. The SCENNAME stays free of it because the
// tag goes in there in lower case, and the keywords are upper case.
TEST_F(SweepTest, NoRunsScenarioNameCarriesAKeywordTrenovaWouldFind) {
  ASSERT_EQ(Sweep({"BLM=0.1,1E-5", "PUNAME=PROP_pu.dat"}).status, 0);
  const auto rows = TableRows(dir_);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    const std::string line = "SCENNAME " + row[1];
    EXPECT_NE(ReadBytes(scratch_ / row[0]).find(line + "\r\n"), std::string::npos);
    for (const char* keyword : {"VERSION", "BLM", "PROP", "RANDSEED", "BESTSCORE", "NUMREPS",
                                "NUMITNS", "NUMTEMP", "PUNAME", "SPECNAME", "INPUTDIR", "OUTPUTDIR",
                                "RUNMODE", "SAVERUN", "CM", "SAVESPEC", "HEURISTIC"}) {
      // The first 8 characters are the word SCENNAME itself, so the search covers the blank and
      // the name after it.
      EXPECT_FALSE(TrenovaFinds(line.substr(8), keyword)) << line << " holds " << keyword;
    }
  }
}

// A wrong command line and the first line of the message it must get.
struct UsageCase {
  std::vector<std::string> args;  // after the base
  std::string message;
};

class SweepUsage : public SweepTest, public ::testing::WithParamInterface<UsageCase> {};

// A refusal of this kind has exit code 2, nothing on the output stream, the reason first and then
// the usage of sweep alone, not that of other commands. The folder must hold the base and nothing
// else.
TEST_P(SweepUsage, IsRefusedWithExitTwoAndWritesNothing) {
  const CliResult result = Sweep(GetParam().args);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("velmor-cli: " + GetParam().message + "\n", 0), 0u) << result.err;
  EXPECT_NE(result.err.find("\nusage: velmor-cli sweep ["), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("velmor-cli show"), std::string::npos) << result.err;
  EXPECT_EQ(EntryNames(scratch_.path()), std::vector<std::string>{"base.dat"});
}

// Two cases rest on arithmetic. BLM=1,1.0 holds one number twice, and both print as 1, so the runs
// would share the file BLM-1.dat. A range of 1000 values times one of 1001 makes 1001000 runs,
// just above the limit of 1000000.
INSTANTIATE_TEST_SUITE_P(
    Cases, SweepUsage,
    ::testing::Values(
        UsageCase{{}, "sweep takes BASE and KEYWORD=LIST..."},
        UsageCase{{"BLM"}, "expected KEYWORD=LIST, got 'BLM'"},
        UsageCase{{"extra=1"}, "unknown keyword 'extra'"},
        UsageCase{{"BLM=1,2", "BLM=3"}, "BLM is swept twice"},
        UsageCase{{"BLM=lin:0:1:0"}, "BLM: N of a range must be a whole number, 1 or more"},
        UsageCase{{"BLM=lin:0:1:-2"}, "BLM: N of a range must be a whole number, 1 or more"},
        UsageCase{{"BLM=lin:0:1:x"}, "BLM: N of a range must be a whole number, 1 or more"},
        UsageCase{{"BLM=lin:0:1"}, "BLM: a range is lin:START:STOP:N or log:START:STOP:N"},
        UsageCase{{"BLM=log:0:1:3"}, "BLM: the bounds of a log range must be above 0"},
        UsageCase{{"BLM=log:1:-1:3"}, "BLM: the bounds of a log range must be above 0"},
        UsageCase{{"SPECNAME=lin:0:1:2"}, "SPECNAME takes a list of values, not a range"},
        UsageCase{{"SCENNAME=a,b"}, "SCENNAME is not swept: each run's is BASE's, '_' and its tag"},
        UsageCase{{"INPUTDIR=a\rb"}, "INPUTDIR takes no CR, LF, NUL or Ctrl-Z inside its VALUE"},
        UsageCase{{"BLM=1,1.0"},
                  "two combinations make the same file BLM-1.dat: a value is repeated"},
        // 1, 1.33, 1.67 and 2 round to 1, 1, 2, 2.
        UsageCase{{"NUMITNS=lin:1:2:4"},
                  "two combinations make the same file NUMITNS-1.dat: a value is repeated"},
        UsageCase{{"BLM=lin:0:1:1000", "NUMITNS=lin:0:1000:1001"},
                  "a sweep makes 1000000 runs at most"},
        UsageCase{{"--outdir", "x", "BLM=1"}, "unknown option '--outdir'"}));

// The formatted style has no place for SPECNAME, nor for SPF, which works through SPECNAME, so
// both are refused as usage errors.
TEST_F(SweepTest, AFormattedSweepTakesOnlyWhatTheStyleHolds) {
  for (const char* list : {"SPECNAME=a.dat,b.dat", "SPF=2"}) {
    const CliResult result = Sweep({list}, {"--formatted"});
    EXPECT_EQ(result.status, 2);
    // Builds the keyword from the first characters of the list: in "SPF=2" the '=' is at 3, which
    // gives "SPF".
    const std::string keyword(list, std::string_view(list).find('='));
    EXPECT_EQ(result.err.rfind("velmor-cli: " + keyword + " is not in the formatted style\n", 0),
              0u)
        << result.err;
  }
}

// A base that can't be opened is exit code 1, not the 2 of a wrong command line, and no sweep
// folder is left behind.
TEST_F(SweepTest, AMissingBaseFailsAsSetWould) {
  const CliResult result = RunCli({"sweep", scratch_ / "none.dat", "BLM=1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: " + (scratch_ / "none.dat") + ": File not found.\n");
  EXPECT_EQ(EntryNames(scratch_.path()), std::vector<std::string>{"base.dat"});
}

// These lists have the right form, so the exit code is 1 and no usage text follows. In the first
// one 1000 converts before abc fails, and still no file is made for it.
TEST_F(SweepTest, AValueThatDoesNotConvertWritesNothing) {
  for (const auto& [list, message] : std::vector<std::pair<std::string, std::string>>{
           {"NUMITNS=1000,abc", "velmor-cli: 'abc' is not a valid integer value.\n"},
           {"BLM=lin:abc:1:3", "velmor-cli: 'abc' is not a valid floating point value.\n"}}) {
    const CliResult result = Sweep({list});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(EntryNames(scratch_.path()), std::vector<std::string>{"base.dat"});
  }
}

// The four combinations are checked in product order before anything is written. The first, BLM=1
// NUMREPS=2, is fine and the second is refused, so the message is about that one and the negative
// BLM is never reported.
TEST_F(SweepTest, TheFirstRefusedCombinationStopsTheSweepBeforeAnyWrite) {
  ASSERT_EQ(Sweep({"BLM=7"}).status, 0);
  const std::string earlierManifest = ReadBytes(CoreName(dir_ / "sweep.manifest"));

  const CliResult result = Sweep({"BLM=1,-1", "NUMREPS=2,-1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // Product order: BLM=1 NUMREPS=-1 comes before any run with BLM=-1.
  EXPECT_EQ(result.err,
            "velmor-cli: Run BLM=1 NUMREPS=-1:\n"
            "repeat runs should be at least 0\n"
            "1 errors must be corrected before saving.\n");
  // The sweep made before must stay in place with its files and its manifest, and no folder used
  // on the way may be left beside it.
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep", "base.dat"}));
  EXPECT_EQ(EntryNames(dir_),
            (std::vector<std::string>{"BLM-7.dat", "jobs.txt", "logs", "sweep.manifest",
                                      "sweep.sbatch", "sweep.tsv"}));
  EXPECT_EQ(ReadBytes(CoreName(dir_ / "sweep.manifest")), earlierManifest);
}

// The second run's file name is too long for the file system, after the first was written.
TEST_F(SweepTest, AWriteThatFailsPartWayLeavesNoHalfSweep) {
  ASSERT_EQ(Sweep({"BLM=7"}).status, 0);
  const std::string earlierManifest = ReadBytes(CoreName(dir_ / "sweep.manifest"));
  // The second file's name has 9 + 200 + 11 + 60 + 4 = 284 characters, above the 255 that common
  // file systems take. The first has 85 and can be written, so the failure comes in the middle of
  // the work.
  const CliResult result =
      Sweep({"INPUTDIR=a," + std::string(200, 'i'), "OUTPUTDIR=" + std::string(60, 'o')});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
#ifdef _WIN32
  // The system's own failure for that name, whatever the file system makes of it.
  std::string systemFailure;
  // Tries the same name directly, so the expected text is whatever this system says about it.
  try {
    velmor::file_system::WriteNewFile(
        velmor::file_system::CoreName(
            scratch_.path() /
            ("INPUTDIR-" + std::string(200, 'i') + "_OUTPUTDIR-" + std::string(60, 'o') + ".dat")),
        "");
  } catch (const velmor::FileAccessError& failure) {
    systemFailure = failure.what();
  }
  EXPECT_NE(result.err.find(": " + systemFailure), std::string::npos) << result.err;
#else
  EXPECT_NE(result.err.find(".dat: I/O error 36: "), std::string::npos)
      << result.err;  // ENAMETOOLONG
#endif
  // The run written before the failure must be gone as well, and the earlier sweep must be whole.
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep", "base.dat"}));
  EXPECT_EQ(ReadBytes(CoreName(dir_ / "sweep.manifest")), earlierManifest);
  EXPECT_TRUE(fs::exists(dir_ / "BLM-7.dat"));
}

// replicates is the number for --replicates as text, and an empty string leaves the option out.
struct NameCase {
  std::string scenname;
  std::vector<std::string> lists;
  std::string replicates;
  std::string first;  // the first run's SCENNAME, with ID for the sweep's id
};

// Every run's SCENNAME is unique, fits in 30 characters and holds no keyword Trenova finds:
// the tags; the short keyword names; the run's row.
TEST_F(SweepTest, EveryRunsScenarioNameFitsWhateverTheBaseAndValues) {
  // Shows the steps by which a name is made to fit. Short tags are used as they are. With
  // replicates, blm and randseed shrink to b and s. If that is still too long, the row number
  // stands in, padded to the same width: 2 x 12 = 24 runs make the first one 01. A long base name
  // is cut, and a base name with a keyword in it is put in lower case and gets the row number.
  for (const NameCase& c : std::vector<NameCase>{
           {"output", {"BLM=1,2"}, "", "output_ID_blm-1"},
           {"output", {"BLM=10000,20000"}, "3", "output_ID_b-10000_s-1"},
           {"o", {"NUMITNS=10000000,20000000"}, "12", "o_ID_n-10000000_s-1"},
           {"output", {"BLM=10000,20000", "NUMITNS=10000000"}, "12", "output_ID_01"},
           {"a_rather_long_scenario_name", {"BLM=1,2"}, "", "a_rather_long_scenario__ID_1"},
           {"out_BLM", {"BLM=1,2"}, "", "out_blm_ID_1"},
       }) {
    SCOPED_TRACE(c.first);
    // Each pass gives the same base a new name, and its sweep takes the place of the one before,
    // which has no results.
    MakeBase(base_, c.scenname);
    std::vector<std::string> options;
    if (!c.replicates.empty()) options = {"--replicates", c.replicates};
    const CliResult result = Sweep(c.lists, options);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string id = SweepId(dir_);
    std::string first = c.first;
    // ID is the only upper-case text in the expected names, so the first hit is the placeholder.
    first.replace(first.find("ID"), 2, id);
    const auto rows = TableRows(dir_);
    EXPECT_EQ(rows.front()[1], first);
    std::set<std::string> names;
    for (const auto& row : rows) {
      EXPECT_LE(row[1].size(), 30u) << row[1];
      // The keywords are upper case, so a name without capital letters can't hold one.
      EXPECT_EQ(row[1].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
      // insert reports false in second when the name was there already, which would mean that two
      // runs write to the same output files.
      EXPECT_TRUE(names.insert(row[1]).second) << row[1];
      EXPECT_EQ(ShowValue(scratch_.path() / row[0], "savename"), row[1]);
    }
  }
}

// Fixes the manifest byte for byte, as later commands read it to know what belongs to the sweep.
// The paths are canonical and escaped. The run directory is the base's folder here, since no
// --run-dir was given. The manifest doesn't list itself or logs.
TEST_F(SweepTest, TheManifestNamesTheBaseAndEveryFile) {
  ASSERT_EQ(Sweep({"BLM=1,2"}).status, 0);
  EXPECT_EQ(ReadBytes(CoreName(dir_ / "sweep.manifest")),
            "velmor-cli sweep manifest 3\n"
            "base\t" +
                TsvField(CoreName(fs::canonical(base_))) + "\nid\t" + SweepId(dir_) +
                "\nrun_dir\t" + TsvField(CoreName(fs::canonical(scratch_.path()))) +
                "\n"
                "program\ttrenova\n"
                "file\tBLM-1.dat\n"
                "file\tBLM-2.dat\n"
                "file\tsweep.tsv\n"
                "file\tjobs.txt\n"
                "file\tsweep.sbatch\n");
}

// The earlier runs BLM-1 and BLM-2 must be gone, not mixed with the new one, or a job that takes
// the folder's files would run old settings. The message says that an earlier sweep was replaced.
TEST_F(SweepTest, ASecondSweepOfTheSameBaseReplacesTheFirstWhole) {
  ASSERT_EQ(Sweep({"BLM=1,2"}).status, 0);
  const CliResult again = Sweep({"BLM=5"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("1 runs of " + CoreName(base_) + " in " + CoreName(dir_) +
                           ", sweep id " + SweepId(dir_) + ", in place of the earlier sweep\n"),
            std::string::npos);
  EXPECT_EQ(EntryNames(dir_),
            (std::vector<std::string>{"BLM-5.dat", "jobs.txt", "logs", "sweep.manifest",
                                      "sweep.sbatch", "sweep.tsv"}));
  // Nothing is left beside it either.
  EXPECT_EQ(EntryNames(scratch_.path()), (std::vector<std::string>{"base-sweep", "base.dat"}));

  // A folder that exists but is empty is accepted, and the message mentions no earlier sweep.
  fs::create_directory(scratch_.path() / "empty");
  const CliResult intoEmpty = Sweep({"BLM=5"}, {"--out", scratch_ / "empty"});
  EXPECT_EQ(intoEmpty.status, 0);
  EXPECT_EQ(intoEmpty.out.find("earlier"), std::string::npos);
  EXPECT_TRUE(fs::exists(scratch_.path() / "empty" / "BLM-5.dat"));
}

// A sweep whose runs have results is replaced only with --replace; logs/ stays either way.
TEST_F(SweepTest, ASweepWithResultsIsReplacedOnlyWhenAsked) {
  ASSERT_EQ(Sweep({"BLM=1,2,3"}).status, 0);
  // A file that isn't the sweep's own. It lies in logs, where extra files are allowed and kept.
  WriteBytes(CoreName(dir_ / "logs/mine.log"), "kept");
  fs::create_directory(scratch_.path() / "out");
  // Gives the second run a result: the summary is named after its SCENNAME and lies in out, the
  // OUTPUTDIR of the runs. One run of three is enough for a refusal.
  WriteBytes(CoreName(scratch_.path() / "out" / (TableRows(dir_)[1][1] + "_sum.csv")),
             "\"Run_Number\",\"Score\",\"Cost\",\"Planning_Units\",\"Connectivity\","
             "\"Connectivity_Total\",\"Connectivity_In\",\"Connectivity_Edge\","
             "\"Connectivity_Out\",\"Connectivity_In_Fraction\",\"Penalty\",\"Shortfall\","
             "\"Missing_Values\",\"MPM\"\n1,10,8,4,2,0,0,0,0,0,0,0,0,1\n");
  const std::string manifest = ReadBytes(CoreName(dir_ / "sweep.manifest"));

  const CliResult refused = Sweep({"BLM=5"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "velmor-cli: '" + CoreName(dir_) +
                             "' holds a sweep of which 1 of 3 runs have results: choose another "
                             "--out, or give --replace to replace it with its results out of "
                             "reach\n");
  EXPECT_EQ(ReadBytes(CoreName(dir_ / "sweep.manifest")), manifest);

  // The runs' output directory counts, not the one the base names now.
  ASSERT_EQ(RunCli({"set", CoreName(base_), "OUTPUTDIR=elsewhere"}).status, 0);
  EXPECT_EQ(Sweep({"BLM=5"}).status, 1);

  const CliResult replaced = Sweep({"BLM=5"}, {"--replace"});
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(TableRows(dir_).size(), 1u);
  EXPECT_EQ(ReadBytes(CoreName(dir_ / "logs/mine.log")), "kept");
}

// Costs 100 over boundaries 10, a unit paired with itself included: R is 10.
class PlannedBlm : public SweepTest {
 protected:
  // The base must exist before set can add the two file names to it, so the parent's SetUp comes
  // first. Costs of 10 + 20 + 30 + 40 over boundaries of 1 + 2 + 3 + 4 give R = 100 / 10 = 10. One
  // file is divided by commas and the other by TABs.
  void SetUp() override {
    SweepTest::SetUp();
    ASSERT_EQ(RunCli({"set", CoreName(base_), "PUNAME=pu.dat", "BOUNDNAME=bound.dat"}).status, 0);
    fs::create_directory(scratch_.path() / "in");
    WriteBytes(scratch_ / "in/pu.dat", "id,cost,status\n1,10,0\n2,20,0\n3,30,0\n4,40,0\n");
    WriteBytes(scratch_ / "in/bound.dat",
               "id1\tid2\tboundary\n1\t2\t1\n2\t3\t2\n3\t4\t3\n4\t4\t4\n");
  }
  // Only the scratch folder is made canonical, as "in" doesn't exist yet when this member is
  // initialised and fs::canonical fails for a missing path.
  std::string in_ = CoreName(fs::canonical(scratch_.path()) / "in");
};

// The range is scaled by R: 0, then two values a decade from R / 100 = 0.1 to 100 x R = 1000, and
// last 100000. These 11 values times 2 seeds make the 22 runs. With --plan the report is the
// output itself.
TEST_F(PlannedBlm, PlanPrintsTheRangeFromTheRunsFilesAndWritesNothing) {
  const CliResult plan = Sweep({"BLM=auto"}, {"--plan", "--replicates", "2"});
  ASSERT_EQ(plan.status, 0) << plan.err;
  EXPECT_EQ(plan.out, "BLM=auto: R = 10, the total planning unit cost 100 (" + in_ +
                          "/pu.dat) over the total boundary length 10 (" + in_ +
                          "/bound.dat)\n"
                          "BLM=0,0.1,0.32,1,3.2,10,32,100,320,1000,100000\n"
                          "RANDSEED=1,2\n"
                          "22 runs of " +
                          CoreName(base_) + "; nothing written\n");
  EXPECT_EQ(plan.err, "");
  EXPECT_FALSE(fs::exists(dir_));

  // Without --plan the same report goes to the error stream, as the output stream lists the files.
  // The keyword is accepted in lower case.
  const CliResult made = Sweep({"blm=auto"});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.err.rfind("velmor-cli: BLM=auto: R = 10, the total planning unit cost 100 (", 0),
            0u)
      << made.err;
  std::vector<std::string> values;
  for (const auto& row : TableRows(dir_)) values.push_back(row[2]);
  EXPECT_EQ(values, (std::vector<std::string>{"0", "0.1", "0.32", "1", "3.2", "10", "32", "100",
                                              "320", "1000", "100000"}));
}

// R needs a cost total and a boundary total above 0, and each case takes away one of the things it
// is computed from. The message must name the file concerned.
TEST_F(PlannedBlm, NoRatioIsRefusedWithTheReason) {
  struct Case {
    std::string file, content, reason;
  };
  for (const Case& c :
       std::vector<Case>{{"in/pu.dat", "id,cost,status\n1,0,0\n",
                          "the total planning unit cost in '" + in_ + "/pu.dat' is 0"},
                         {"in/bound.dat", "id1,id2,boundary\n1,2,0\n",
                          "the total boundary length in '" + in_ + "/bound.dat' is 0"},
                         {"in/pu.dat", "id,status\n1,0\n",
                          "the planning unit file '" + in_ + "/pu.dat' has no cost column"},
                         {"", "", "the BOUNDNAME file '" + in_ + "/bound.dat' is missing"}}) {
    // Writes the input files afresh, so that what the case before spoiled doesn't hide the reason
    // this one is after.
    SetUp();
    // An empty file name stands for the case in which the boundary file is removed.
    if (c.file.empty()) {
      fs::remove(scratch_.path() / "in/bound.dat");
    } else {
      WriteBytes(scratch_ / c.file, c.content);
    }
    // The reason is the same for a plan and for a real sweep, and neither may create the folder.
    for (const char* option : {"--plan", "--replace"}) {
      const CliResult result = Sweep({"BLM=auto"}, {option});
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.err, "velmor-cli: BLM=auto finds no range: " + c.reason + "\n");
      EXPECT_FALSE(fs::exists(dir_));
    }
  }
  ASSERT_EQ(RunCli({"set", CoreName(base_), "BOUNDNAME="}).status, 0);
  EXPECT_EQ(Sweep({"BLM=auto"}).err,
            "velmor-cli: BLM=auto finds no range: the run names no boundary file (BOUNDNAME), so "
            "BLM changes nothing\n");
}

// A species file with a byte-order mark, TABs, CR LF line ends, a trailing delimiter and quotes.
class SpfSweep : public SweepTest {
 protected:
  // The file mixes details that a careless rewrite would lose. One spf value is in quotes, a name
  // holds a comma, and an empty line stands between two rows.
  void SetUp() override {
    SweepTest::SetUp();
    fs::create_directory(scratch_.path() / "in");
    WriteBytes(scratch_ / "in/spec.dat",
               "\xEF\xBB\xBFid\ttarget\tspf\tname\t\r\n"
               "1\t10\t2\t\"a, b\"\t\r\n"
               "3\t5\t1.5\tc\t\r\n"
               "\r\n"
               "7\t5\t\"3\"\td\t\r\n");
  }
  // Reads a file of the sweep's folder as raw bytes, so that line ends and the byte-order mark are
  // compared too.
  std::string Copy(const std::string& name) { return ReadBytes(CoreName(dir_ / name)); }
};

// Only the numbers of the spf column change, each multiplied by the factor: with 2 the values 2,
// 1.5 and "3" become 4, 3 and "6", with 0.5 they become 1, 0.75 and "1.5". The quotes stay round
// the number that had them.
TEST_F(SpfSweep, EachFactorGetsAByteExactCopyThatItsRunsNameAsSpecname) {
  const CliResult result = Sweep({"SPF=2,0.5", "BLM=1"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Copy("spf_2.dat"),
            "\xEF\xBB\xBFid\ttarget\tspf\tname\t\r\n"
            "1\t10\t4\t\"a, b\"\t\r\n"
            "3\t5\t3\tc\t\r\n"
            "\r\n"
            "7\t5\t\"6\"\td\t\r\n");
  EXPECT_EQ(Copy("spf_0.5.dat"),
            "\xEF\xBB\xBFid\ttarget\tspf\tname\t\r\n"
            "1\t10\t1\t\"a, b\"\t\r\n"
            "3\t5\t0.75\tc\t\r\n"
            "\r\n"
            "7\t5\t\"1.5\"\td\t\r\n");
  // SPECNAME is looked up from INPUTDIR, which is in, so the path goes up one level and into the
  // sweep's folder.
  EXPECT_EQ(ShowValue(dir_ / "SPF-2_BLM-1.dat", "specname"), "../base-sweep/spf_2.dat");
  EXPECT_EQ(ShowValue(dir_ / "SPF-0.5_BLM-1.dat", "specname"), "../base-sweep/spf_0.5.dat");
  const std::string manifest = Copy("sweep.manifest");
  // The copies have an entry of their own kind in the manifest. That lets the next sweep know them
  // as its own files, so it can remove them instead of refusing the folder.
  EXPECT_NE(manifest.find("species_copy\tspf_2.dat\nspecies_copy\tspf_0.5.dat\n"),
            std::string::npos)
      << manifest;
  // A sweep of the same base replaces one with copies as any other.
  EXPECT_EQ(Sweep({"SPF=5"}).status, 0);
  EXPECT_EQ(EntryNames(dir_),
            (std::vector<std::string>{"SPF-5.dat", "jobs.txt", "logs", "spf_5.dat",
                                      "sweep.manifest", "sweep.sbatch", "sweep.tsv"}));
}

// The file has no spf column, so one is added that starts from 1. Features 3 and 7 get 1 x 10 =
// 10, and feature 1, which isn't named, keeps 1. The row that ends in a comma gets its value
// before that comma, and the last row still has no line end.
TEST_F(SpfSweep, NamedFeaturesAloneOrAnAddedColumn) {
  WriteBytes(scratch_ / "in/spec.dat", "id,target,name\n1,10,a\n3,5,b,\n7,5,c");
  const CliResult plan = Sweep({"SPF[3,7]=10"}, {"--plan"});
  EXPECT_EQ(plan.out, "SPF[3,7]=10\n1 runs of " + CoreName(base_) + "; nothing written\n");
  const CliResult named = Sweep({"SPF[3,7]=10"});
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(Copy("spf_10.dat"), "id,target,name,spf\n1,10,a,1\n3,5,b,10,\n7,5,c,10");
  const std::string species = CoreName(fs::canonical(scratch_.path()) / "in/spec.dat");
  EXPECT_NE(named.err.find("velmor-cli: warning: " + species +
                           " has no spf column: each SPF copy adds one holding the "
                           "factor (1 x factor), so even SPF=1 is not the base's own run\n"),
            std::string::npos)
      << named.err;

  // A feature number that isn't in the file is refused rather than passed over, as the sweep would
  // otherwise differ from what was asked.
  const CliResult missing = Sweep({"SPF[4]=2"}, {"--replace"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "velmor-cli: SPF[...] names feature 4, which " + species + " does not hold\n");
}

// In "../BLM-runs/spf_2.dat" BLM stands between '/' and '-', which are no letters, so Trenova
// would take it for a keyword. The other path has 3 + 20 + 1 + 9 = 33 characters, more than the 30
// allowed. Both depend on the folder's name, so the advice is to change --out.
TEST_F(SpfSweep, ASpecnameThatTrenovaWouldNotTakeWholeIsRefused) {
  for (const auto& [out, why] : std::vector<std::pair<std::string, std::string>>{
           {"BLM-runs",
            "'../BLM-runs/spf_2.dat', in which Trenova finds a keyword of its own: "
            "name the sweep's folder (--out) without it"},
           {"a-rather-long-folder",
            "'../a-rather-long-folder/spf_2.dat', longer than the 30 "
            "characters SPECNAME holds: put the sweep's folder (--out) "
            "nearer INPUTDIR"}}) {
    const CliResult result = Sweep({"SPF=2"}, {"--out", scratch_ / out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "velmor-cli: SPF: each run's SPECNAME would be " + why + "\n");
    EXPECT_FALSE(fs::exists(scratch_.path() / out));
  }
  // These two are usage errors: a factor of 0, and SPF together with SPECNAME, which SPF sets
  // itself.
  EXPECT_EQ(Sweep({"SPF=0"}).status, 2);
  EXPECT_EQ(Sweep({"SPF=2", "SPECNAME=a.dat"}).status, 2);
}

// Makes four places that must not be overwritten: a folder with notes, the sweep of another base,
// this base's own sweep with a foreign file in it, and a plain file.
TEST_F(SweepTest, ADirectoryThatHoldsAnythingElseIsRefused) {
  const fs::path other = scratch_.path() / "other.dat";
  MakeBase(other, "other");
  ASSERT_EQ(RunCli({"sweep", CoreName(other), "BLM=1"}).status, 0);
  ASSERT_EQ(Sweep({"BLM=1"}).status, 0);
  fs::create_directory(scratch_.path() / "notes");
  WriteBytes(scratch_ / "notes/notes.txt", "mine");
  WriteBytes(scratch_ / "plain", "a file");
  const std::string slurmLog = CoreName(dir_ / "slurm-7_1.out");

  struct Case {
    std::string out;
    std::string refusal;
    bool withLog;
  };
  const std::vector<Case> cases = {
      {scratch_ / "notes",
       "is not empty and holds no sweep: choose another --out, "
       "or empty it",
       false},
      {scratch_ / "other-sweep",
       "is not empty and holds a sweep of '" + CoreName(fs::canonical(other)) + "', not of '" +
           CoreName(fs::canonical(base_)) + "'",
       false},
      {CoreName(dir_),
       "is not empty and holds 'slurm-7_1.out', which is no file of the earlier "
       "sweep: move it, or choose another --out",
       true},
      {scratch_ / "plain", "is no directory", false},
  };
  for (const Case& c : cases) {
    // The log is written only for its own case and before the entries are read, so it counts as
    // part of what was there.
    if (c.withLog) WriteBytes(slurmLog, "log");
    const auto before = EntryNames(scratch_.path());
    const std::string manifest = ReadBytes(CoreName(dir_ / "sweep.manifest"));
    const CliResult result = Sweep({"BLM=2"}, {"--out", c.out});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // The path is quoted as it was given to --out, not in its canonical form.
    EXPECT_EQ(result.err, "velmor-cli: '" + c.out + "' " + c.refusal + "\n");
    EXPECT_EQ(EntryNames(scratch_.path()), before);
    EXPECT_EQ(ReadBytes(CoreName(dir_ / "sweep.manifest")), manifest);
  }
  EXPECT_EQ(ReadBytes(scratch_ / "notes/notes.txt"), "mine");
  EXPECT_EQ(ReadBytes(slurmLog), "log");
}

// The base lies a level below the run directory. The table and the job line then give paths from
// the run directory, while the cd at the start of the line is absolute, so the line works from any
// folder.
TEST_F(SweepTest, FilesAreRelativeToTheRunDirectory) {
  fs::create_directories(scratch_.path() / "project" / "inputs");
  const fs::path base = scratch_.path() / "project" / "inputs" / "input.dat";
  MakeBase(base, "p");
  const CliResult result =
      RunCli({"sweep", "--run-dir", scratch_ / "project", CoreName(base), "BLM=1"});
  ASSERT_EQ(result.status, 0) << result.err;
  const fs::path dir = scratch_.path() / "project" / "inputs" / "input-sweep";
  EXPECT_EQ(TableRows(dir)[0][0], "inputs/input-sweep/BLM-1.dat");
  const std::string logs = "inputs/input-sweep/logs/" + SweepId(dir) + "_BLM-1";
  // A job line keeps the program's exit code in s and writes it to a .status file. Above 128 it is
  // noted as a signal, for example 137 as "signal 9". The closing (exit $s) hands the code on to
  // whatever started the line. TRENOVA and TRENOVA_THREADS may be set from outside, with trenova
  // and 1 as their defaults.
  EXPECT_EQ(ReadBytes(CoreName(dir / "jobs.txt")),
            "cd '" + CoreName(fs::canonical(scratch_.path() / "project")) +
                "' && { OMP_NUM_THREADS=${TRENOVA_THREADS:-1} \"${TRENOVA:-trenova}\" "
                "'inputs/input-sweep/BLM-1.dat' > '" +
                logs +
                ".log' 2>&1; s=$?; if [ $s -gt 128 ]; then echo \"signal $((s - 128))\"; else "
                "echo \"exit $s\"; fi > '" +
                logs + ".status'; (exit $s); }\n");
}

#ifdef _WIN32
// The reason shown for tests skipped on Windows, and for a call of Bash that gets there all the
// same.
const char* const kBashOnly =
    "jobs.txt and sweep.sbatch are bash for GNU parallel and Slurm, and Windows has no bash";
#endif

// A stand-in for Trenova: takes a relative file, reads it with the companion, and writes a
// result named after its SCENNAME into its OUTPUTDIR, as Trenova's outputs are named.
const char* const kStandIn =
    "#!/bin/bash\n"
    "set -eu\n"
    "case $1 in /*) echo \"absolute path: $1\" >&2; exit 3 ;; esac\n"
    "shown=$(\"$VELMOR_CLI\" show \"$1\")\n"
    "scenname=$(printf '%s\\n' \"$shown\" | sed -n 's/^savename=//p')\n"
    "outdir=$(printf '%s\\n' \"$shown\" | sed -n 's/^outdir=//p')\n"
    "printf '%s %s\\n' \"$OMP_NUM_THREADS\" \"$1\" > \"$outdir/$scenname.result\"\n";

// Runs what the sweep wrote instead of comparing its text. It has a base of its own because the
// folder's name must hold characters that go wrong in a shell when quoting is missed.
class SweepJobs : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // The skip has to come before the folders are made, as Windows doesn't allow a double quote in
    // a file name.
    GTEST_SKIP() << kBashOnly;
#endif
    fs::create_directories(runDir_ / "out");
    fs::create_directories(scratch_.path() / "tools dir's");
    WriteBytes(CoreName(standIn_), kStandIn);
    fs::permissions(standIn_, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_EQ(
        RunCli({"set", CoreName(base_), "SCENNAME=job", "INPUTDIR=in", "OUTPUTDIR=out"}).status, 0);
    const CliResult sweep = RunCli({"sweep", CoreName(base_), "BLM=1,2", "NUMREPS=3,4"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    rows_ = TableRows(dir_);
    ASSERT_EQ(rows_.size(), 4u);
  }

  CliResult Bash(const std::string& command) {
#ifdef _WIN32
    ADD_FAILURE() << kBashOnly << ": " << command;
    return {};
#else
    return RunBash("export VELMOR_CLI=" + ShellQuoted(VELMOR_CLI) +
                   " TRENOVA=" + ShellQuoted(CoreName(standIn_)) + "; cd / && " + command);
#endif
  }

  // row counts from 0, as rows_ does, while Slurm's task numbers count from 1.
  fs::path Result(std::size_t row) const {
    return runDir_ / "out" / (rows_[row][1] + ".result");
  }

  ScratchDir scratch_;
  // Blanks, quotes and characters a shell would expand, in the run directory's path.
  fs::path runDir_ = scratch_.path() / "run dir's \"quoted\" $HOME `date` \\";
  // The paths depend on each other from top to bottom, so the order of these members matters.
  fs::path base_ = runDir_ / "base.dat";
  fs::path dir_ = runDir_ / "base-sweep";
  fs::path standIn_ = scratch_.path() / "tools dir's" / "trenova stand-in";
  std::vector<std::vector<std::string>> rows_;
};

// Bash runs the four lines one after the other. Each result must hold the thread number from
// TRENOVA_THREADS and the relative path of its own row, which proves that no line ran another's
// file. The results are read one by one because bash returns only the last line's exit code.
TEST_F(SweepJobs, EveryLineOfTheJobListRunsItsFileFromTheRunDirectory) {
  const CliResult run = Bash("TRENOVA_THREADS=3 bash " + ShellQuoted(CoreName(dir_ / "jobs.txt")));
  ASSERT_EQ(run.status, 0) << run.err;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    EXPECT_EQ(ReadBytes(CoreName(Result(row))), "3 " + rows_[row][0] + "\n");
  }
}

TEST_F(SweepJobs, TheSlurmTaskRunsItsOwnLine) {
  const std::string script = ShellQuoted(CoreName(dir_ / "sweep.sbatch"));
  const std::string sbatch = ReadBytes(CoreName(dir_ / "sweep.sbatch"));
  // Two BLM values times two NUMREPS values make the array 1-4.
  EXPECT_NE(sbatch.find("#SBATCH --array=1-4\n"), std::string::npos);
  EXPECT_NE(sbatch.find("#SBATCH --job-name=base\n"), std::string::npos);
  EXPECT_NE(sbatch.find("#SBATCH --cpus-per-task=1\n"), std::string::npos);

  const CliResult task = Bash("SLURM_ARRAY_TASK_ID=2 SLURM_CPUS_PER_TASK=4 bash " + script);
  ASSERT_EQ(task.status, 0) << task.err;
  EXPECT_EQ(ReadBytes(CoreName(Result(1))), "4 " + rows_[1][0] + "\n");
  EXPECT_FALSE(fs::exists(Result(0)));
  EXPECT_FALSE(fs::exists(Result(2)));

  // A sweep too large for one array is submitted in parts with an offset.
  ASSERT_EQ(Bash("SLURM_ARRAY_TASK_ID=1 SWEEP_TASK_OFFSET=2 bash " + script).status, 0);
  EXPECT_EQ(ReadBytes(CoreName(Result(2))), "1 " + rows_[2][0] + "\n");

  // There are four lines, so 0 and 5 lie just outside, and the other two are no numbers. Each must
  // stop with exit code 2 and a message instead of running some line or none without a word.
  for (const char* id : {"0", "5", "x", ""}) {
    const CliResult wrong = Bash(std::string("SLURM_ARRAY_TASK_ID=") + id + " bash " + script);
    EXPECT_EQ(wrong.status, 2) << id;
    EXPECT_NE(wrong.err, "") << id;
  }
  // The last row was never asked for, so a result there would mean that a wrong task number ran
  // it.
  EXPECT_FALSE(fs::exists(Result(3)));
}

}  // namespace
