/*
 * Runs velmor-cli through RunCli and compares exit status, standard output, standard error and the
 * bytes left on disk. The show tests write a parameter file and read the listing; the set and
 * convert tests write through the program and check the result with ReadBytes or a second show.
 * Status 0 is success, 1 a run that failed or a save that was refused, and 2 a command line that
 * was not accepted. Tests that write files do so in a ScratchDir of their own, so they share no
 * state and can run in any order. Two parameterized suites hold the tables of failures and usage
 * errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/expected_fields.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace {

using velmor::file_system::NativePath;
using velmor::test::LfLines;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// The "=" is part of the prefix, so a name does not match a longer one that starts the same way,
// and the first matching line wins. A missing line records a failure without ending the test, so a
// caller that expects an empty value still fails.
std::string ValueOf(const std::string& showOutput, const std::string& name) {
  for (const auto& line : LfLines(showOutput)) {
    if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
  }
  ADD_FAILURE() << "no line for " << name;
  return {};
}

// The whole listing is compared as one string, so this also pins the order: fields in table order,
// then missing keywords, then kept lines.
TEST(CliShow, PrintsEveryFieldThenMissingKeywordsThenKeptLines) {
  ScratchDir dir;
  WriteBytes(dir / "input.dat", "NUMREPS 10\r\nmy own note\r\n");
  const CliResult result = RunCli({"show", dir / "input.dat"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");

  std::string expected;
  for (int i = 0; i < 37; ++i) {
    const std::string name = velmor::test::kDeclaredFields[i].first;
    // Only repeats was set by the file. The other fields show their initial value: "0" for indexes
    // 0 to 28 and nothing after the "=" for 29 to 36. A field added to the table or moved across
    // index 29 needs both numbers looked at again.
    const std::string value = name == "repeats" ? "10" : i >= 29 ? "" : "0";
    expected += name + "=" + value + "\n";
  }
  for (const std::string& keyword : velmor::test::kWarningKeywords) {
    if (keyword != "NUMREPS") expected += "missing=" + keyword + "\n";
  }
  expected += "extra=my own note\n";
  EXPECT_EQ(result.out, expected);
}

TEST(CliShow, RealsAlwaysPrintWithAPointWhateverTheSeparator) {
  ScratchDir dir;
  // The blanks around the SCENNAME value are there to be dropped, while the one inside "run one"
  // has to stay.
  WriteBytes(dir / "input.dat", "BLM 1,5\r\nPROP 0.25\r\nSCENNAME  run one \r\n");
  const CliResult result = RunCli({"show", "--separator", ",", dir / "input.dat"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ValueOf(result.out, "blm"), "1.5");
  EXPECT_EQ(ValueOf(result.out, "prop"), "0.25");  // a file's '.' reads under ',' too
  EXPECT_EQ(ValueOf(result.out, "savename"), "run one");
}

TEST(CliShow, ReadsTheFormattedStyle) {
  ScratchDir dir;
  WriteBytes(dir / "old.dat", "3.1\r\n2.5\r\n0.5\r\n1000\r\n");
  const CliResult result = RunCli({"show", "--formatted", dir / "old.dat"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ValueOf(result.out, "version"), "3.1");
  EXPECT_EQ(ValueOf(result.out, "blm"), "2.5");
  EXPECT_EQ(ValueOf(result.out, "iterations"), "1000");
  EXPECT_EQ(result.out.find("missing="), std::string::npos);
  EXPECT_EQ(result.out.find("extra="), std::string::npos);
}

TEST(CliSet, CreatesAFileFromTheInitialSetAndReadsItBack) {
  ScratchDir dir;
  const std::string file = dir / "new.dat";
  const CliResult set =
      RunCli({"set", file, "BLM=0.5", "NUMITNS=1000000", "SCENNAME=sweep", "BOUNDNAME=bound.dat"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out, "");
  const std::string text = ReadBytes(file);
  // Reals are written with 14 decimals and a four-digit exponent, so 0.5 becomes
  // 5.00000000000000E-0001. show turns that back into the short "0.5" below.
  EXPECT_NE(text.find("BLM  5.00000000000000E-0001\r\n"), std::string::npos);
  EXPECT_NE(text.find("BOUNDNAME bound.dat\r\n"), std::string::npos);
  EXPECT_EQ(text.find("BLOCKDEFNAME"), std::string::npos);  // no name, no line

  const CliResult show = RunCli({"show", file});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(ValueOf(show.out, "blm"), "0.5");
  EXPECT_EQ(ValueOf(show.out, "iterations"), "1000000");
  EXPECT_EQ(ValueOf(show.out, "savename"), "sweep");
  EXPECT_EQ(ValueOf(show.out, "specname"), "spec.dat");  // the writer's default
  EXPECT_EQ(show.out.find("missing="), std::string::npos);
}

// Assignments apply from left to right, so BLM ends as 3. The old BLM line is rewritten in the
// program's own layout, whose last line is VERBOSITY; the lines it does not know follow in their
// old order, the blank one included.
TEST(CliSet, KeepsForeignLinesAndLaterAssignmentsWin) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  WriteBytes(file, "BLM 1\r\nFOREIGNKEY 7\r\n\r\nmy note\r\n");
  const CliResult set = RunCli({"set", file, "BLM=2", "BLM=3"});
  ASSERT_EQ(set.status, 0) << set.err;
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("BLM  3.00000000000000E+0000\r\n"), std::string::npos);
  const std::string tail = "VERBOSITY 0\r\nFOREIGNKEY 7\r\n\r\nmy note\r\n";
  // Without this guard a shorter text would make the unsigned subtraction below wrap round, and
  // substr would throw instead of giving a readable failure.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The rules are checked together before anything is written: three bad values give three messages
// and a count, not just the first. A refused save is status 1, since the command line itself was
// well formed.
TEST(CliSet, RefusedSaveReportsEveryRuleAndLeavesTheFileAlone) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  const std::string before = "NUMREPS 10\r\n";
  WriteBytes(file, before);
  const CliResult result = RunCli({"set", file, "BLM=-1", "NUMITNS=-5", "NUMREPS=-1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "Boundary modifier must be greater than or equal to 0\n"
            "Number of Iterations must be an integer 0 or greater\n"
            "repeat runs should be at least 0\n"
            "3 errors must be corrected before saving.\n");
  EXPECT_EQ(ReadBytes(file), before);

  const CliResult one = RunCli({"set", file, "NUMREPS=-1"});
  EXPECT_EQ(one.err,
            "repeat runs should be at least 0\n1 errors must be corrected before saving.\n");
}

// Trenova scans every line for every keyword it reads: a string value in which it would find
// another keyword would set that one too, or stop the run. set refuses it, naming the keyword.
TEST(CliSet, RefusesAStringValueInWhichTrenovaFindsAKeyword) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  const std::string before = "NUMREPS 10\r\n";
  WriteBytes(file, before);
  // The cases place the keyword after a blank, between underscores, at the start before a hyphen,
  // and at the end. Blanks, underscores, hyphens and the ends of the value therefore do not hide a
  // keyword.
  const std::pair<const char*, const char*> refused[] = {
      {"PENALTYNAME=x BLM 99", "PENALTYNAME's VALUE 'x BLM 99' holds the keyword BLM"},
      {"SCENNAME=out_BLM_10", "SCENNAME's VALUE 'out_BLM_10' holds the keyword BLM"},
      {"INPUTDIR=PROP-runs/input", "INPUTDIR's VALUE 'PROP-runs/input' holds the keyword PROP"},
      {"SCENNAME=a CM", "SCENNAME's VALUE 'a CM' holds the keyword CM"},
  };
  for (const auto& [assignment, message] : refused) {
    const CliResult result = RunCli({"set", file, assignment});
    EXPECT_EQ(result.status, 2) << assignment;
    // Only the start of standard error is compared, so whatever follows the message line is left
    // open.
    EXPECT_EQ(result.err.rfind("velmor-cli: " + std::string(message) +
                                   ", which Trenova would read from its line too\n",
                               0),
              0u)
        << result.err;
    EXPECT_EQ(ReadBytes(file), before);
  }
  // A letter beside it hides a keyword from the scan.
  EXPECT_EQ(RunCli({"set", file, "SCENNAME=BLMs", "PENALTYNAME=CMx"}).status, 0);
}

TEST(CliSet, FormattedStyleWritesTwentySixLines) {
  ScratchDir dir;
  const std::string file = dir / "old.dat";
  ASSERT_EQ(RunCli({"set", "--formatted", file, "RUNMODE=-1", "NUMITNS=1000000"}).status, 0);
  const std::string text = ReadBytes(file);
  std::size_t lines = 0;
  // Counts CR LF pairs, stepping past both bytes each time. A line ended by a bare LF, or a last
  // line with no ending, would not be counted and would show as fewer than 26.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 26u);
  // No VERSION was given, so the 3.1 on the first line comes from the writer.
  EXPECT_EQ(text.rfind("3.1\r\n", 0), 0u);
}

TEST(CliConvert, RoundTripsThroughBothStylesInPlace) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  ASSERT_EQ(RunCli({"set", file, "BLM=0.125", "SCENNAME=run1", "SPECNAME=species.dat"}).status, 0);
  // Source and target are the same file, so the input has to be read completely before it is
  // replaced.
  ASSERT_EQ(RunCli({"convert", "--to", "formatted", file, file}).status, 0);
  EXPECT_EQ(ReadBytes(file).rfind("3.1\r\n", 0), 0u);
  const CliResult formatted = RunCli({"show", "--formatted", file});
  EXPECT_EQ(ValueOf(formatted.out, "blm"), "0.125");

  const std::string back = dir / "back.dat";
  ASSERT_EQ(RunCli({"convert", "--to", "freeform", file, back}).status, 0);
  const CliResult freeform = RunCli({"show", back});
  EXPECT_EQ(ValueOf(freeform.out, "blm"), "0.125");
  EXPECT_EQ(ValueOf(freeform.out, "savename"), "run1");
  // The formatted style does not carry file names: the writer's default stands in.
  EXPECT_EQ(ValueOf(freeform.out, "specname"), "spec.dat");
}

// One failing command line and what it must leave behind. fileBefore is both the content written
// first and the content expected afterwards; as empty means no file, a case starting from an empty
// file cannot be expressed here.
struct FailureCase {
  std::vector<std::string> args;  // "@" stands for the scratch file
  std::string fileBefore;         // empty: no file
  std::string err;                // "@" stands for the scratch file here too
};

// The cases run under the name Cases/CliFailure, so the plain tests named CliFailure below do not
// clash with this fixture.
class CliFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CliFailure, ReportsLikeTheErrorBoxAndWritesNothing) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  if (!GetParam().fileBefore.empty()) WriteBytes(file, GetParam().fileBefore);
  std::vector<std::string> args;
  // An argument is replaced only when it is exactly "@", whereas in err the first "@" anywhere in
  // the text is replaced, and only that one.
  for (const auto& arg : GetParam().args) args.push_back(arg == "@" ? file : arg);
  const CliResult result = RunCli(args);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  std::string err = GetParam().err;
  if (const auto at = err.find('@'); at != std::string::npos) err.replace(at, 1, file);
  EXPECT_EQ(result.err, err);
  // A command that fails on a file that was not there must not leave a new one behind, not even an
  // empty one.
  if (GetParam().fileBefore.empty()) {
    EXPECT_FALSE(std::filesystem::exists(NativePath(file)));
  } else {
    EXPECT_EQ(ReadBytes(file), GetParam().fileBefore);
  }
}

// In " 1000 " the trailing blank is what makes the number invalid; a leading one is accepted
// elsewhere in these tests. 1E400 lies beyond the range of a double, about 1.8E308. In "BLMX 3"
// the reader takes BLM as the keyword and tries the rest, "X 3", as its value. The last case
// converts a file onto itself, so a failed read must leave the source intact.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliFailure,
    ::testing::Values(FailureCase{{"show", "@"}, "", "velmor-cli: @: File not found.\n"},
                      FailureCase{{"show", "@"},
                                  "NUMITNS 1000 \r\n",
                                  "velmor-cli: @: ' 1000 ' is not a valid integer value.\n"},
                      // A VALUE of the command line is no file's.
                      FailureCase{{"set", "@", "NUMITNS=abc"},
                                  "",
                                  "velmor-cli: 'abc' is not a valid integer value.\n"},
                      FailureCase{{"set", "@", "BLM=1E400"},
                                  "BLM 1\r\n",
                                  "velmor-cli: Floating point overflow.\n"},
                      FailureCase{{"set", "@", "BLM=2"},
                                  "NUMREPS 1\r\nBLMX 3\r\n",
                                  "velmor-cli: @: 'X 3' is not a valid floating point value.\n"},
                      FailureCase{{"show", "--formatted", "@"},
                                  "Input file for Annealing program.\r\n",
                                  "velmor-cli: @: Invalid numeric input.\n"},
                      FailureCase{{"convert", "--to", "freeform", "@", "@"},
                                  "x\r\n",
                                  "velmor-cli: @: Invalid numeric input.\n"}));

// A listing that cannot reach its reader is a failure, not a success.
TEST(CliFailure, AnOutputThatCannotBeWrittenIsReported) {
#ifdef _WIN32
  GTEST_SKIP() << "no device reports a full disk; the Windows tests write into a closed pipe";
#endif
  ScratchDir dir;
  WriteBytes(dir / "input.dat", "NUMREPS 10\r\n");
  // The second argument sends standard output to /dev/full, where writes fail with error 28, the
  // Linux number for a full disk. The program has to notice the failed write before it chooses its
  // exit status.
  const CliResult result = RunCli({"show", dir / "input.dat"}, "/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: standard output: I/O error 28: No space left on device.\n");
}

// set creates a missing file but not a missing directory, and the message names both the file and
// that directory.
TEST(CliFailure, AFileThatCannotBeWrittenIsReported) {
  ScratchDir dir;
  const std::string file = dir / "missing/input.dat";
  const CliResult result = RunCli({"set", file, "BLM=1"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: " + file + ": Invalid filename: the directory " +
                            (dir / "missing") + " does not exist.\n");
}

class CliUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(CliUsage, PrintsUsageAndExitsTwo) {
  const CliResult result = RunCli(GetParam());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // A known command's own usage alone; every command's where none is known.
  const std::vector<std::string>& args = GetParam();
  // The empty test has to come first, because args[0] is read right after it and again below.
  if (args.empty() || args[0] == "print") {
    EXPECT_NE(result.err.find("usage: velmor-cli show"), std::string::npos) << result.err;
    return;
  }
  // The leading line break requires a message line before the usage text.
  EXPECT_NE(result.err.find("\nusage: velmor-cli " + args[0] + " ["), std::string::npos)
      << result.err;
  // Seven blanks, the width of "usage: ", would begin a further command's line in the full list,
  // so finding none shows that only one command's usage was printed.
  EXPECT_EQ(result.err.find("\n       velmor-cli"), std::string::npos) << result.err;
}

// The file names need not exist, because these command lines are refused with status 2 first.
// "extra" is a label in show's listing, not a name that set accepts. The literal with \x1a is
// split because a hex escape takes in all hex digits after it and would swallow the "d" of "dir".
INSTANTIATE_TEST_SUITE_P(
    Cases, CliUsage,
    ::testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"print", "x"},
        std::vector<std::string>{"show"}, std::vector<std::string>{"show", "--verbose", "x"},
        std::vector<std::string>{"show", "--separator"},
        std::vector<std::string>{"show", "--separator", ",,", "x"},
        std::vector<std::string>{"set", "x"}, std::vector<std::string>{"set", "x", "extra=1"},
        std::vector<std::string>{"set", "x", "BLM"},
        // A CR or LF inside a name would end its line in the file, a Ctrl-Z the file.
        std::vector<std::string>{"set", "x", "SCENNAME=a\rRUNMODE 3"},
        std::vector<std::string>{"set", "x", "PUNAME=pu.dat\nBLM 3"},
        std::vector<std::string>{"set", "x",
                                 "INPUTDIR=in\x1a"
                                 "dir"},
        std::vector<std::string>{"convert", "a", "b"},
        std::vector<std::string>{"convert", "--to", "xml", "a", "b"},
        std::vector<std::string>{"convert", "--formatted", "--to", "freeform", "a", "b"}));

}  // namespace

namespace {

// Guards the example against drifting from the writer: a change to the layout, number format or
// defaults fails here until examples/input.dat is brought into line. The work is done on a copy,
// so the source tree is not touched.
TEST(CliExample, TheShippedExampleIsExactlyWhatTheWriterWrites) {
  ScratchDir dir;
  const std::string example = std::string(VELMOR_SOURCE_DIR) + "/examples/input.dat";
  const std::string copy = dir / "copy.dat";
  const CliResult show = RunCli({"show", example});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out.find("missing="), std::string::npos);
  // The writer never writes the version it read, so setting it changes nothing.
  WriteBytes(copy, ReadBytes(example));
  // set refuses a command line without an assignment, so one that has no effect on the output is
  // used to force a save.
  ASSERT_EQ(RunCli({"set", copy, "VERSION=7"}).status, 0);
  EXPECT_EQ(ReadBytes(copy), ReadBytes(example));
}

}  // namespace
