// Both readers and the kept lines end a line at CR LF, at a CR alone and at a LF alone, also
// mixed in one file; a Ctrl-Z ends the file whatever the line ends are.

#include <gtest/gtest.h>

#include "params/failures.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/text_file_reader_p.h"
#include "tests/support/field_access.h"
#include "tests/support/fixture_sets.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::ScratchDir;
using test::WriteBytes;

struct LineEnds {
  const char* name;
  std::vector<std::string> ends;  // taken in turn, line by line
};

const LineEnds kLineEnds[] = {
    {"CR LF", {"\r\n"}},
    {"CR", {"\r"}},
    {"LF", {"\n"}},
    // A CR never comes right before a LF that ends the next line: that pair is one line end.
    {"mixed", {"\r", "\r\n", "\n"}},
};

// The lines, each followed by the next line end of `ends`; the last one only when `lastEnd`.
std::string Joined(const std::vector<std::string>& lines, const std::vector<std::string>& ends,
                   bool lastEnd = true) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || lastEnd) text += ends[i % ends.size()];
  }
  return text;
}

struct FreeformRead {
  TRunParameters params = test::NonInitialSet();
  std::vector<std::string> missed;
  std::vector<std::string> kept;
};

FreeformRead ReadFreeform(const std::string& content) {
  ScratchDir dir;
  WriteBytes(dir / "input.dat", content);
  FreeformRead read;
  ReadFreeformFile(read.params, dir / "input.dat",
                   [&](const std::string& keyword) { read.missed.push_back(keyword); });
  read.kept = KeptLines(dir / "input.dat");
  return read;
}

const std::vector<std::string> kFreeformLines = {
    "; coastal run", "SCENNAME  run one ", "BLM 2.5",    "", "NUMITNS 1000",
    "my note",       "PUNAME pu.dat",      "VERBOSITY 3"};

TEST(LineEnds, TheFreeformReaderAndTheKeptLinesEndLinesAtEach) {
  for (const auto& [name, ends] : kLineEnds) {
    for (bool lastEnd : {true, false}) {
      const FreeformRead read = ReadFreeform(Joined(kFreeformLines, ends, lastEnd));
      const std::string label = std::string(name) + (lastEnd ? "" : ", no last line end");
      EXPECT_EQ(read.params.savename, "run one") << label;
      EXPECT_EQ(read.params.blm, 2.5) << label;
      EXPECT_EQ(read.params.iterations, 1000) << label;
      EXPECT_EQ(read.params.puname, "pu.dat") << label;
      EXPECT_EQ(read.params.verbose, 3) << label;
      EXPECT_EQ(read.missed.size(), 24u) << label;  // the 29 that warn, less the five found
      EXPECT_EQ(read.kept, (std::vector<std::string>{"; coastal run", "", "my note"})) << label;
    }
  }
}

TEST(LineEnds, ACtrlZEndsAFreeformFileWhateverItsLineEnds) {
  for (const auto& [name, ends] : kLineEnds) {
    const FreeformRead read =
        ReadFreeform(Joined({"NUMREPS 4", "note", "\x1aNUMREPS 5", "BLM 1", "after"}, ends));
    EXPECT_EQ(read.params.repeats, 4) << name;
    EXPECT_EQ(read.params.blm, test::NonInitialSet().blm) << name;
    EXPECT_EQ(read.kept, std::vector<std::string>{"note"}) << name;
  }
}

// A valid formatted file, one value per line.
const std::vector<std::string> kFormattedLines = {
    "3.1", "2.5", "0.5", "1000", "-1", "0.9", "10",        "-1", "-1",  "4", "0",    "1", "2",
    "1",   "1",   "0",   "0",    "2",  "1",   " run one ", "in", "out", "2", "0.75", "3", "1"};

TRunParameters ReadFormatted(const std::string& content) {
  ScratchDir dir;
  WriteBytes(dir / "old.dat", content);
  TRunParameters params = test::NonInitialSet();
  ReadFormattedFile(params, dir / "old.dat");
  return params;
}

TEST(LineEnds, TheFormattedReaderEndsLinesAtEach) {
  const TRunParameters expected = ReadFormatted(Joined(kFormattedLines, {"\r\n"}));
  ASSERT_EQ(expected.savename, " run one ");
  ASSERT_EQ(expected.verbose, 1);
  for (const auto& [name, ends] : kLineEnds) {
    for (bool lastEnd : {true, false}) {
      EXPECT_EQ(
          test::FirstDifference(expected, ReadFormatted(Joined(kFormattedLines, ends, lastEnd))),
          "")
          << name << (lastEnd ? "" : ", no last line end");
    }
  }
}

// The three strings, one of them the file's last line, each ended where its line ends.
TEST(LineEnds, AFormattedStringRunsToTheNextCrOrLf) {
  std::vector<std::string> lines(kFormattedLines.begin(), kFormattedLines.begin() + 22);
  lines.back() = "out dir";
  for (const auto& [name, ends] : kLineEnds) {
    for (bool lastEnd : {true, false}) {
      const TRunParameters read = ReadFormatted(Joined(lines, ends, lastEnd));
      EXPECT_EQ(read.savename, " run one ") << name;
      EXPECT_EQ(read.indir, "in") << name;
      EXPECT_EQ(read.outdir, "out dir") << name;
      EXPECT_EQ(read.runopts, 0) << name;  // no more lines
    }
  }
}

TEST(LineEnds, ACtrlZEndsAFormattedFileWhateverItsLineEnds) {
  for (const auto& [name, ends] : kLineEnds) {
    const TRunParameters read = ReadFormatted(Joined({"3.1", "2.5\x1a", "0.5", "1000"}, ends));
    EXPECT_EQ(read.blm, 2.5) << name;
    EXPECT_EQ(read.prop, 0) << name;
    EXPECT_EQ(read.iterations, 0) << name;
  }
}

// The formatted reader reads in blocks: the line end before the first string falls on the end
// of a block, a CR LF split by it included.
TEST(LineEnds, AFormattedLineEndAcrossReadBlocksEndsTheLineOnce) {
  const std::size_t block = TextFileReader::kBlockSize;
  for (const auto& [name, ends] : kLineEnds) {
    const std::string& end = ends.front();
    std::vector<std::string> lines(kFormattedLines.begin(), kFormattedLines.begin() + 21);
    const std::size_t before = Joined({lines.begin(), lines.begin() + 18}, {end}).size();
    for (std::size_t at = block - 2; at <= block + 1; ++at) {
      // Line 19 is padded with blanks so that its line end begins at `at`.
      lines[18] = "1" + std::string(at - before - 1, ' ');
      const TRunParameters read = ReadFormatted(Joined(lines, {end}));
      EXPECT_EQ(read.savesumsoln, 1) << name << " " << at;
      EXPECT_EQ(read.savename, " run one ") << name << " " << at;
      EXPECT_EQ(read.indir, "in") << name << " " << at;
    }
  }
}

}  // namespace
}  // namespace velmor
