/*
 * Checks ReadFormattedFile, which knows a value only by its position in the file, with no keywords
 * to guide it. FileWith builds a valid text with at most one line replaced, and ReadContent writes
 * a text to a scratch file, reads it under a chosen decimal separator and returns the set with the
 * failure message. Those reads start from NonInitialSet, so a field the reader left alone can be
 * told from one it set to zero. A failed read keeps the fields filled before it, so the tests look
 * at the set as well as the message.
 */
#include <gtest/gtest.h>

#include <limits>

#include "params/failures.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "tests/support/failure_message.h"
#include "tests/support/field_access.h"
#include "tests/support/fixture_sets.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::DecimalSeparatorScope;
using test::FieldValue;
using test::ScratchDir;
using test::ValueOf;
using test::WriteBytes;

// The keywords of the 26 lines, in file order, to name the fields.
const std::vector<std::string> kLines = {
    "VERSION",   "BLM",         "PROP",      "NUMITNS",     "STARTTEMP",   "COOLFAC",    "NUMTEMP",
    "RANDSEED",  "BESTSCORE",   "NUMREPS",   "COSTTHRESH",  "THRESHPEN1",  "THRESHPEN2", "SAVERUN",
    "SAVEBEST",  "SAVESUMMARY", "SAVESCEN",  "SAVETARGMET", "SAVESUMSOLN", "SCENNAME",   "INPUTDIR",
    "OUTPUTDIR", "RUNMODE",     "MISSLEVEL", "HEURTYPE",    "VERBOSITY"};

// A valid file, one value per line, with line `index` (0-based) replaced by `text`.
std::string FileWith(std::size_t index = 99, const std::string& text = {}) {
  // Other tests count on these values by position: "4" at index 9 becomes repeats, and the last
  // "1" becomes verbose. The default index of 99 matches no line and leaves the file valid.
  const char* const lines[26] = {"3.1", "2.5", "0.5", "1000", "-1", "0.9",  "10", "-1", "-1",
                                 "4",   "0",   "1",   "2",    "1",  "1",    "0",  "0",  "2",
                                 "1",   "run", "in",  "out",  "2",  "0.75", "3",  "1"};
  std::string content;
  for (std::size_t i = 0; i < 26; ++i) content += (i == index ? text : lines[i]) + "\r\n";
  return content;
}

struct Read {
  TRunParameters params = test::NonInitialSet();
  std::string failure;
};

// The lambda fills the set by reference, so what was read before a failure is still in the result.
// The directory and the separator scope must outlive the read.
Read ReadContent(const std::string& content, char separator = '.') {
  ScratchDir dir;
  WriteBytes(dir / "old.dat", content);
  DecimalSeparatorScope scope(separator);
  Read read;
  read.failure = test::FailureMessage([&] { ReadFormattedFile(read.params, dir / "old.dat"); });
  return read;
}

TEST(ReadFormattedFile, ReadsTheTwentySixLinesInOrderAndNothingElse) {
  for (char separator : {'.', ','}) {
    // Text after the 26th line must neither fail the read nor change a field. The reals are
    // written with '.' and have to read the same under ','.
    const Read read = ReadContent(FileWith() + "trailing junk\r\n", separator);
    ASSERT_EQ(read.failure, "");
    TRunParameters expected = test::NonInitialSet();  // what the style does not carry stays
    expected.version = 3.1;
    expected.blm = 2.5;
    expected.prop = 0.5;
    expected.iterations = 1000;
    expected.Tinit = -1;
    expected.Tcool = 0.9;
    expected.Titns = 10;
    expected.iseed = -1;
    expected.outbest = -1;
    expected.repeats = 4;
    expected.costthresh = 0;
    expected.tpf1 = 1;
    expected.tpf2 = 2;
    expected.saverun = 1;
    expected.savebest = 1;
    expected.savesummary = 0;
    expected.savesen = 0;
    expected.savespecies = 2;
    expected.savesumsoln = 1;
    expected.savename = "run";
    expected.indir = "in";
    expected.outdir = "out";
    expected.runopts = 2;
    expected.misslevel = 0.75;
    expected.heurotype = 3;
    expected.verbose = 1;
    EXPECT_EQ(test::FirstDifference(expected, read.params), "");
  }
}

// The index serves twice: FileWith replaces that line, and kLines turns it into the keyword by
// which ValueOf finds the field.
struct LineCase {
  std::size_t line;  // 0-based
  std::string text;
  FieldValue value;
};

TEST(ReadFormattedFile, ReadsEachLineByItsKind) {
  const std::string name40 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  // The 40 characters of name40 are cut to 30, and a directory of 250 to 200. Integers may be
  // hexadecimal: $10 is 16 and 0X1f is 1 * 16 + 15 = 31. Leading zeros in an exponent do not
  // count, so the long one is just 2 and gives 1.5 * 100 = 150.
  const LineCase cases[] = {
      {0, "1", 1.0},
      {0, "-7.5E2", -750.0},
      {1, ".5", 0.5},
      {1, ".", 0.0},
      {1, "+5.", 5.0},
      {1, "E5", 0.0},  // digits may be missing altogether, like in a lone '.'
      {1, "-.e7", -0.0},
      {1, " \t 2.5", 2.5},  // blanks and tabs before a number
      {1, "1e-400", 0.0},   // below the smallest double
      {1, "4.9E-324", 4.9E-324},
      {1, "1.5e+0000000000000000000000002", 150.0},
      {3, "$10", 16},
      {3, "0X1f", 31},
      {3, "-2147483648", std::numeric_limits<std::int32_t>::min()},
      {3, "1000 iterations", 1000},  // the rest of the line is passed over
      {3, "+7", 7},
      {19, "  run one  ", std::string("  run one  ")},  // a string keeps its blanks
      {19, name40, name40.substr(0, 30)},
      {19, "", std::string()},
      {19, "\xe9t\xe9 \xff", std::string("\xe9t\xe9 \xff")},
      {20, "0", std::string("0")},
      {20, std::string(250, 'd'), std::string(200, 'd')},
  };
  for (const auto& c : cases) {
    const Read read = ReadContent(FileWith(c.line, c.text));
    EXPECT_EQ(read.failure, "") << c.text;
    EXPECT_EQ(ValueOf(read.params, kLines[c.line]), c.value) << testing::PrintToString(c.text);
    // verbose is on the last line, so a line taken twice or not at all would shift it. An empty
    // string line counts as a line, unlike an empty number line.
    EXPECT_EQ(read.params.verbose, 1) << c.text;  // and the lines after it read on
  }
}

TEST(ReadFormattedFile, ABadNumberFailsAndKeepsWhatWasRead) {
  // Two messages are told apart. Text that is no number, or an integer outside 32 bits such as
  // 2147483648, one above the maximum, is invalid input. A well-formed real too large for a double
  // overflows: 12345678901234567890e300 is about 1.2E319, and the largest double is about 1.8E308.
  const std::pair<LineCase, std::string> cases[] = {
      {{1, "0,5", {}}, "Invalid numeric input"},
      {{3, "2.5", {}}, "Invalid numeric input"},
      {{3, "-$10", {}}, "Invalid numeric input"},
      {{3, "2147483648", {}}, "Invalid numeric input"},
      {{3, std::string(40, '1'), {}}, "Invalid numeric input"},
      {{1, "1E", {}}, "Invalid numeric input"},
      {{1, "-", {}}, "Invalid numeric input"},
      {{1, "1.5.2", {}}, "Invalid numeric input"},
      {{1, "1e+", {}}, "Invalid numeric input"},
      {{1, "nan", {}}, "Invalid numeric input"},
      {{1, "1E400", {}}, "Floating point overflow"},
      {{1, "-1E5000", {}}, "Floating point overflow"},
      {{1, "12345678901234567890e300", {}}, "Floating point overflow"},
  };
  for (const auto& [c, message] : cases) {
    for (char separator : {'.', ','}) {
      const Read read = ReadContent(FileWith(c.line, c.text), separator);
      EXPECT_EQ(read.failure, message) << c.text;
      const TRunParameters old = test::NonInitialSet();
      EXPECT_EQ(read.params.version, 3.1) << c.text;  // the lines before it were read
      // The field of the bad line is not touched, and verbose shows that no later line was read.
      EXPECT_EQ(ValueOf(read.params, kLines[c.line]), ValueOf(old, kLines[c.line])) << c.text;
      EXPECT_EQ(read.params.verbose, old.verbose) << c.text;
    }
  }
}

TEST(ReadFormattedFile, BlankLinesShiftTheNumbersDown) {
  // The line of "prop" is empty: prop takes the iterations' 1000, and the iterations meet
  // the real of the next line.
  const Read read = ReadContent("3.1\r\n2.5\r\n\r\n1000\r\n0.9\r\n");
  EXPECT_EQ(read.failure, "Invalid numeric input");
  EXPECT_EQ(read.params.blm, 2.5);
  EXPECT_EQ(read.params.prop, 1000);
  EXPECT_EQ(read.params.iterations, test::NonInitialSet().iterations);
}

TEST(ReadFormattedFile, MissingLinesGiveZeroAndEmpty) {
  // Finds the first line that is just "0", the cost threshold at index 10; "10" does not match, as
  // the CR LF must come right before the 0. Adding 2 keeps the line end after "4", which leaves
  // ten whole lines.
  const std::string firstTen = FileWith().substr(0, FileWith().find("\r\n0\r\n") + 2);
  // The last literal is split after \x1a because a hex escape takes in the hex digits that follow,
  // and the 0 of 0.5 is one.
  const std::string cases[] = {
      "", firstTen,
      "3.1\r\n2.5\r\n\x1a"
      "0.5\r\n",  // nothing after a Ctrl-Z is read
  };
  for (const auto& content : cases) {
    const Read read = ReadContent(content);
    EXPECT_EQ(read.failure, "") << testing::PrintToString(content);
    // A missing number line sets its field to 0 instead of keeping the old value. In firstTen,
    // prop and repeats are present and costthresh is the first one missing.
    EXPECT_EQ(read.params.prop, content == firstTen ? 0.5 : 0.0);
    EXPECT_EQ(read.params.repeats, content == firstTen ? 4 : 0);
    EXPECT_EQ(read.params.costthresh, 0);
    EXPECT_EQ(read.params.savename, "");
    EXPECT_EQ(read.params.outdir, "");
    EXPECT_EQ(read.params.verbose, 0);
    EXPECT_EQ(read.params.clumptype, test::NonInitialSet().clumptype);  // not carried
  }
  EXPECT_EQ(ReadContent("3.1\r\n2.5\r\n\x1a"
                        "0.5\r\n")
                .params.blm,
            2.5);
}

TEST(ReadFormattedFile, AFreeformFileOrNoFileFailsAtTheStart) {
  TRunParameters freeform;
  const Read read = ReadContent(FreeformFileText(freeform, {}, "", true, true));
  EXPECT_EQ(read.failure, "Invalid numeric input");
  EXPECT_EQ(read.params, test::NonInitialSet());

  ScratchDir dir;
  TRunParameters params = test::NonInitialSet();
  try {
    ReadFormattedFile(params, dir / "missing.dat");
    FAIL() << "read";
  } catch (const FileAccessError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_EQ(params, test::NonInitialSet());
}

TEST(ReadFormattedFile, ReadsTheFixtures) {
  TRunParameters expected = test::FormattedWrittenSet();
  // Copied before the changes below, so the values that differ from the set have to come from the
  // file.
  TRunParameters read = expected;
  expected.version = 3.1;
  expected.outdir = "0";
  expected.tpf1 = 14;
  expected.tpf2 = 1;
  ReadFormattedFile(read, test::Fixture("formatted_written.dat"));
  EXPECT_EQ(test::FirstDifference(expected, read), "");

  // Leading blanks and tabs, a blank line, hexadecimal, words after numbers, a long name,
  // a LF ending a string's line, and a Ctrl-Z in the middle of the misslevel line.
  read = test::NonInitialSet();
  ReadFormattedFile(read, test::Fixture("formatted_odd.dat"));
  EXPECT_EQ(read.version, -750);
  EXPECT_EQ(read.blm, 0.5);
  EXPECT_EQ(read.prop, 1);
  EXPECT_EQ(read.iterations, 16);
  EXPECT_EQ(read.Titns, 32);
  EXPECT_EQ(read.iseed, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(read.savesumsoln, 1);
  EXPECT_EQ(read.savename, "  spaced name with more than t");
  EXPECT_EQ(read.indir, "in");
  EXPECT_EQ(read.outdir, "with a LF");
  EXPECT_EQ(read.runopts, 2);
  // The digits before the Ctrl-Z still form a value; the two lines after it are missing and give
  // 0.
  EXPECT_EQ(read.misslevel, 0.75);
  EXPECT_EQ(read.heurotype, 0);
  EXPECT_EQ(read.verbose, 0);
}

}  // namespace
}  // namespace velmor
