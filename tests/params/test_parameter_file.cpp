#include <gtest/gtest.h>

#include "params/parameter_file.h"
#include "params/text_file.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// What follows a Ctrl-Z is Trenova's to read: a freeform save writes it back unchanged after
// everything it writes, a formatted save drops it, and each load replaces it.
TEST(ParameterFile, AFreeformSaveWritesTheTailBackAfterEverythingElse) {
  ScratchDir dir;
  const std::string tail = "\x1a\r\nnotes after ctrl-z, important\r\nBLM 7\r\n\xff\x1a";
  WriteBytes(dir / "z.dat", "BLM 1\r\nmy note\r\n" + tail);
  LoadedFile file = LoadParameterFile(dir / "z.dat", FileStyle::Freeform);
  EXPECT_EQ(file.tail, tail);
  EXPECT_EQ(file.tailAt, 3u);
  EXPECT_EQ(file.kept, std::vector<std::string>{"my note"});
  file.params.blm = 2;
  SaveParameterFile(file, dir / "z.dat", FileStyle::Freeform);
  const std::string saved = ReadBytes(dir / "z.dat");
  EXPECT_TRUE(saved.ends_with("\r\nmy note\r\n" + tail)) << saved;

  // Read again, the file gives the same set, kept lines and tail.
  const LoadedFile again = LoadParameterFile(dir / "z.dat", FileStyle::Freeform);
  EXPECT_EQ(again.tail, tail);
  EXPECT_EQ(again.kept, file.kept);
  EXPECT_EQ(again.params.blm, 2);

  SaveParameterFile(file, dir / "f.dat", FileStyle::Formatted);
  EXPECT_EQ(ReadBytes(dir / "f.dat").find('\x1a'), std::string::npos);
  ReadParameterFile(file, dir / "f.dat", FileStyle::Formatted);
  EXPECT_TRUE(file.tail.empty());
  ReadParameterFile(file, dir / "z.dat", FileStyle::Freeform);
  EXPECT_EQ(file.tail, tail);
}

TEST(ParameterFile, LinesASaveKeepsAreTheKeptLinesThenTheTailsByTheirNumbers) {
  ScratchDir dir;
  WriteBytes(dir / "z.dat", "; a\r\nBLM 1\r\n  BLM 10\nlast\x1a BLM 3\r\nmore\r\n");
  const LoadedFile file = LoadParameterFile(dir / "z.dat", FileStyle::Freeform);
  const std::vector<NumberedLine> expected = {
      {1, "; a"}, {3, "  BLM 10"}, {4, "last"}, {4, "\x1a BLM 3"}, {5, "more"}};
  EXPECT_EQ(LinesASaveKeeps(file), expected);
}

// Trenova takes CM for the boundary modifier where no line holds BLM: the last line on which
// CM stands alone and reads as a number, the tail included.
TEST(ParameterFile, CmGivesTheBoundaryModifierWhereNoLineHoldsBlm) {
  struct Case {
    const char* content;
    double blm;
    bool missing;
  };
  const Case cases[] = {
      {"CM 5\r\n", 5, false},
      {"CM 5\r\nCM 6 was better\r\n", 6, false},
      {"CM 5\r\nCM calibration notes\r\n", 5, false},  // no number: not taken
      {"CM 5\r\n\x1a\r\nCM 8\r\n", 8, false},
      {"  CM 4\r\n", 4, false},
      {"CMX 5\r\nACM 6\r\n", -1, true},  // a letter touches it
      {"CM x\r\n", -1, true},
      {"CM 1e999\r\n", -1, true},  // beyond a double: ignored, no failure
      {"BLM 2\r\nCM 5\r\n", 2, false},
      {"", -1, true},
  };
  ScratchDir dir;
  for (const Case& c : cases) {
    WriteBytes(dir / "cm.dat", c.content);
    LoadedFile file;
    file.params.blm = -1;
    ReadParameterFile(file, dir / "cm.dat", FileStyle::Freeform);
    EXPECT_EQ(file.params.blm, c.blm) << c.content;
    const bool missing =
        std::find(file.missing.begin(), file.missing.end(), "BLM") != file.missing.end();
    EXPECT_EQ(missing, c.missing) << c.content;
  }
  // The CM line stays; the save writes BLM with its value.
  WriteBytes(dir / "cm.dat", "CM 5\r\n");
  LoadedFile file = LoadParameterFile(dir / "cm.dat", FileStyle::Freeform);
  EXPECT_EQ(file.kept, std::vector<std::string>{"CM 5"});
  SaveParameterFile(file, dir / "cm.dat", FileStyle::Freeform);
  WriteBytes(dir / "cm.dat", ReadBytes(dir / "cm.dat") + "CM 9\r\n");
  EXPECT_EQ(LoadParameterFile(dir / "cm.dat", FileStyle::Freeform).params.blm, 5);
}

TEST(ParameterFile, TheDroppedLinesAreTheKeywordLinesNotRead) {
  ScratchDir dir;
  WriteBytes(dir / "d.dat",
             "BLM 1\r\nNUMREPS 10\r\nBLM 50\r\n  BLM 10\r\nSCEN\r\nGeneral "
             "Parameters\r\nNUMREPS 3\r\nSCENNAME x\r\n");
  const LoadedFile file = LoadParameterFile(dir / "d.dat", FileStyle::Freeform);
  // "SCEN" is SCENNAME's first line, so it is read, not dropped.
  const std::vector<NumberedLine> expected = {{3, "BLM 50"}, {7, "NUMREPS 3"}, {8, "SCENNAME x"}};
  EXPECT_EQ(file.dropped, expected);
}

}  // namespace
}  // namespace velmor
