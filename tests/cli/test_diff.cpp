/*
 * Runs diff on pairs of small files and checks its exit status and listing: 0 and no output when
 * the values agree, 1 with the differences listed, 2 for trouble. The fixture's Diff writes two
 * contents to fixed scratch files and compares those; tests that need files made by set, or
 * arguments of their own, call RunCli directly.
 */
#include <gtest/gtest.h>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace {

using velmor::test::CrLfLines;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

class CliDiff : public ::testing::Test {
 protected:
  // Overwrites both files on each call, so a later RunCli on a_ and b_ sees the contents of the
  // last one.
  CliResult Diff(const std::string& a, const std::string& b,
                 const std::vector<std::string>& options = {}) {
    WriteBytes(a_, a);
    WriteBytes(b_, b);
    std::vector<std::string> args{"diff"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(a_);
    args.push_back(b_);
    return RunCli(args);
  }

  // Has to stay ahead of a_ and b_, whose initializers use it: members are initialized in the
  // order of declaration.
  ScratchDir scratch_;
  std::string a_ = scratch_ / "a.dat";
  std::string b_ = scratch_ / "b.dat";
};

TEST_F(CliDiff, FilesThatSayTheSameInOtherSpellingsAgree) {
  const std::string file = scratch_ / "written.dat";
  ASSERT_EQ(RunCli({"set", file, "BLM=1", "PROP=0.5", "NUMITNS=1000", "SCENNAME=run"}).status, 0);
  std::string written = ReadBytes(file) + "a note\r\n";
  // The same values without the title lines, other spellings of the reals, in another order.
  std::string respelled;
  std::string moved;
  for (const std::string& line : CrLfLines(written)) {
    // The blank in the pattern keeps longer keywords with the same start from matching. BLM is
    // held back and appended last, which changes the order of the lines.
    if (line.rfind("BLM ", 0) == 0) {
      moved = "BLM 1\r\n";
    } else if (line.rfind("PROP ", 0) == 0) {
      respelled += "PROP 0.50\r\n";
    } else if (line.find(' ') != std::string::npos || line == "a note") {
      respelled += line + "\r\n";
    }
  }
  const CliResult result = Diff(written, respelled + moved);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
}

TEST_F(CliDiff, ListsEachKindOfDifferenceInOrder) {
  // Each side lacks a keyword the other has, and the notes differ once in the middle and once at
  // the end.
  const CliResult result = Diff(
      "BLM 1\r\nPROP 0.5\r\nSCENNAME a\r\nnote one\r\nnote two\r\nnote three\r\n",
      "BLM 2.5\r\nNUMITNS 5\r\nSCENNAME b c\r\nnote one\r\nnote 2\r\nnote three\r\nnote four\r\n");
  EXPECT_EQ(result.status, 1) << result.err;
  // Values come first, then the other lines, then the missing keywords. A keyword absent from one
  // file still has a value there: B has no PROP, so it shows as 0.5 -> 0 and again under "missing
  // in B".
  EXPECT_EQ(result.out,
            "BLM: 1 -> 2.5\n"
            "PROP: 0.5 -> 0\n"
            "NUMITNS: 0 -> 5\n"
            "SCENNAME: a -> b c\n"
            "- note two\n"
            "+ note 2\n"
            "+ note four\n"
            "missing in A: NUMITNS\n"
            "missing in B: PROP\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(CliDiff, ComparesTheFormattedStyleOverItsOwnLines) {
  const std::string a = scratch_ / "a.dat";
  const std::string b = scratch_ / "b.dat";
  // Both files are made by the same command, so NUMITNS is the one thing that differs.
  ASSERT_EQ(RunCli({"set", "--formatted", a, "NUMITNS=10", "SCENNAME=x"}).status, 0);
  ASSERT_EQ(RunCli({"set", "--formatted", b, "NUMITNS=20", "SCENNAME=x"}).status, 0);
  const CliResult differ = RunCli({"diff", "--formatted", a, b});
  EXPECT_EQ(differ.status, 1);
  EXPECT_EQ(differ.out, "NUMITNS: 10 -> 20\n");
  const CliResult same = RunCli({"diff", "--formatted", a, a});
  EXPECT_EQ(same.status, 0);
  EXPECT_EQ(same.out, "");
}

TEST_F(CliDiff, TroubleExitsTwoAsDiffDoes) {
  // A good first file, so that the trouble comes from the second argument.
  WriteBytes(a_, "BLM 1\r\n");
  WriteBytes(scratch_ / "bad.dat", "NUMITNS many\r\n");
  const std::string& a = a_;
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"diff", a, scratch_ / "none.dat"},
       "velmor-cli: " + (scratch_ / "none.dat") + ": File not found.\n"},
      {{"diff", a, scratch_ / "bad.dat"},
       "velmor-cli: " + (scratch_ / "bad.dat") + ": ' many' is not a valid integer value.\n"},
      {{"diff", a}, "velmor-cli: diff takes two files, A and B\n"},
      {{"diff", "--context", a, a}, "velmor-cli: unknown option '--context'\n"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 2) << c.err;
    EXPECT_EQ(result.out, "");
    // Only the start is compared, so text after the message does not matter.
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
  }
  // A listing that cannot be written is trouble too.
  EXPECT_EQ(Diff("BLM 1\r\n", "BLM 2\r\n").status, 1);
  // Reads the files the Diff above has just written. That call gave 1 with a working output, so
  // the 2 here comes from the failed write.
  EXPECT_EQ(RunCliIntoUnwritableOutput({"diff", a_, b_}).status, 2);
}

}  // namespace
