#include <gtest/gtest.h>

#include "params/failures.h"
#include "params/freeform_file.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::ScratchDir;
using test::WriteBytes;

using Lines = std::vector<std::string>;

TEST(KeptLines, AWrittenFileGivesBackItsAdditionalText) {
  const std::pair<std::string, Lines> cases[] = {
      {"note one\r\n\r\nnote two", {"note one", "", "note two"}},
      {"\r\n\r\n  indented\r\n\r\n", {"  indented"}},  // empty lines at the ends go
      {"", {}},
      {"General Parameters\r\nSAVE\r\nkept", {"kept"}},  // the writer's own lines go
  };
  for (const auto& [additional, kept] : cases) {
    for (bool switches : {true, false}) {
      TRunParameters params;
      EXPECT_EQ(KeptLinesOf(FreeformFileText(params, {}, additional, switches, switches)), kept)
          << testing::PrintToString(additional);
    }
  }
}

TEST(KeptLines, KeepsEveryForeignLineInFileOrder) {
  const std::string content =
      "\r\n"
      "Input file for Annealing program.\r\n"
      "; tuned for the coast\r\n"
      "BLM 2\r\n"
      "blm 3\r\n"  // not a keyword line: no lower-case keyword
      " NUMREPS 4\r\n"
      "\r\n"
      "FOO 17\r\n"  // a keyword the editor does not know
      "BLM 5\r\n"   // a second keyword line is never read, and the writer writes its own
      "VERSION 0.1\r\n"
      "Cost Threshold\r\n"
      "one\ntwo\n\r\n"  // a LF alone ends a line too
      "\xe9t\xe9\r\n"
      "\r\n"
      "\x1a"
      "after the end\r\n";
  const Lines expected = {
      "; tuned for the coast", "blm 3", " NUMREPS 4", "", "FOO 17", "one", "two", "", "\xe9t\xe9"};
  EXPECT_EQ(KeptLinesOf(content.substr(0, content.find('\x1a'))), expected);

  ScratchDir dir;
  WriteBytes(dir / "input.dat", content);
  EXPECT_EQ(KeptLines(dir / "input.dat"), expected);
}

// Load, save with the kept lines as additional text, load again: the same lines, and every
// foreign line survives the save.
TEST(KeptLines, ASaveOfWhatWasKeptKeepsItAgain) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  WriteBytes(path, "# header\r\nNUMREPS 3\r\n\r\nCUSTOM 1\r\nSCENNAME base\r\n# footer");
  TRunParameters params;
  ReadFreeformFile(params, path, nullptr);
  const Lines kept = KeptLines(path);
  EXPECT_EQ(kept, (Lines{"# header", "", "CUSTOM 1", "# footer"}));

  std::string additional;
  for (std::size_t i = 0; i < kept.size(); ++i) additional += (i ? "\r\n" : "") + kept[i];
  WriteFreeformFile(params, {}, path, additional, false, false);
  EXPECT_EQ(KeptLines(path), kept);
  TRunParameters again;
  ReadFreeformFile(again, path, nullptr);
  EXPECT_EQ(again.repeats, 3);
  EXPECT_EQ(again.savename, "base");
}

TEST(KeptLines, AFileThatCannotBeReadFails) {
  ScratchDir dir;
  EXPECT_THROW(KeptLines(dir / "missing.dat"), FileAccessError);
}

}  // namespace
}  // namespace velmor
