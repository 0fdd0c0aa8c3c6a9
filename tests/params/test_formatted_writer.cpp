/*
 * Checks the text that FormattedFileText builds, and that WriteFormattedFile puts the same text in
 * a file. Both take a set they may change: an empty directory becomes "0" in the set as well as in
 * the text. The cost threshold and the two penalties come from the second argument, not from the
 * set.
 */
#include <gtest/gtest.h>

#include "params/formatted_file.h"
#include "tests/support/fixture_sets.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace velmor {
namespace {

using test::CrLfLines;
using test::ReadBytes;
using test::ScratchDir;

TEST(FormattedFileText, WritesTwentySixLinesInTheFixedOrder) {
  TRunParameters p;
  p.version = 7;  // never written: the style's version is 3.1
  p.blm = 1;
  p.iterations = 1000000;
  p.Tinit = -0.5;
  p.iseed = -1;
  p.costthresh = 99;  // the values handed in are written instead
  p.savebest = 2;
  p.outdir = "  out dir ";
  p.runopts = -1;
  p.misslevel = 0.95;
  p.heurotype = -1;
  p.verbose = 3;
  p.savelog = 1;  // not carried by this style
  p.specname = "spec.dat";
  const std::string text = FormattedFileText(p, {2.5, 0, -1});
  const std::vector<std::string> expected = {
      "3.1",
      " 1.00000000000000E+0000",
      " 0.00000000000000E+0000",
      "1000000",
      "-5.00000000000000E-0001",
      " 0.00000000000000E+0000",
      "0",
      "-1",
      " 0.00000000000000E+0000",
      "0",
      " 2.50000000000000E+0000",
      " 0.00000000000000E+0000",
      "-1.00000000000000E+0000",
      "0",
      "2",
      "0",
      "0",
      "0",
      "0",
      "",   // an empty name is an empty line
      "0",  // an empty directory is written as "0"
      "  out dir ",
      "-1",
      " 9.50000000000000E-0001",
      "-1",
      "3",
  };
  EXPECT_EQ(CrLfLines(text), expected);
  std::size_t crlf = 0;
  // Counting the pairs in the raw text shows that the last line is ended as well, and that no line
  // end is doubled.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) crlf += text.compare(i, 2, "\r\n") == 0;
  EXPECT_EQ(crlf, 26u);
  EXPECT_EQ(text.substr(text.size() - 3), "3\r\n");
  EXPECT_EQ(p.indir, "0");  // the default is stored in the set
  EXPECT_EQ(p.outdir, "  out dir ");
  EXPECT_EQ(p.costthresh, 99);
}

TEST(WriteFormattedFile, WritesTheTextToTheFile) {
  ScratchDir dir;
  TRunParameters written;
  written.savename = "run";
  // Copied before the first call, because each call can store the default directory in the set it
  // gets. The sets must be equal again at the end.
  TRunParameters forText = written;
  WriteFormattedFile(written, {1, 2, 3}, dir / "old.dat");
  EXPECT_EQ(ReadBytes(dir / "old.dat"), FormattedFileText(forText, {1, 2, 3}));
  EXPECT_EQ(written, forText);
}

TEST(FormattedFileText, WritesTheFixtureMadeFromTheLayout) {
  TRunParameters p = test::FormattedWrittenSet();
  // The penalties 14 and 1 are the ones the reader's fixture test expects back from this file.
  EXPECT_EQ(FormattedFileText(p, {0, 14, 1}), ReadBytes(test::Fixture("formatted_written.dat")));
}

}  // namespace
}  // namespace velmor
