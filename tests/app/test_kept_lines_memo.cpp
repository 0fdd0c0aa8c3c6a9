#include <QPlainTextEdit>
#include <QTest>

#include "editor/controls/kept_lines_memo.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

// Lines beyond Velmor's layout: a note between the sections, and at the end a foreign keyword,
// a line that is not UTF-8, one with a no-break space, an empty line between two others.
const std::string kMiddle = "; calibrated by hand";
const std::vector<std::string> kEnd = {"FOO 1", "\xff\xfe latin-1 \xe9t\xe9",
                                       "a\xc2\xa0"
                                       "b",
                                       "", "last note"};

std::string Join(const std::vector<std::string>& lines, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? separator : "") + lines[i];
  return joined;
}

// The example with the extra lines, the lines kept of it, and the file the writer makes of
// it: its own layout, then every kept line in file order as the additional text.
std::string Foreign() {
  std::string file = WithLine(ExampleFile(), "NUMTEMP", "NUMTEMP 100\r\n" + kMiddle);
  file.resize(file.size() - 2);  // the example's empty additional text
  return file + Join(kEnd, "\r\n") + "\r\n";
}
// The blank lines that follow the note in the layout are kept too: only blank lines before the
// first and after the last kept line are dropped.
std::vector<std::string> Kept() {
  std::vector<std::string> kept{kMiddle, "", "", "", ""};
  kept.insert(kept.end(), kEnd.begin(), kEnd.end());
  return kept;
}
std::string Rewritten() {
  std::string file = ExampleFile();
  file.resize(file.size() - 2);
  return file + Join(Kept(), "\r\n") + "\r\n";
}

TEST_F(ProgramRun, AFreeformLoadPutsTheForeignLinesIntoTheMemoAndASaveKeepsThemByteForByte) {
  write("input.dat", Foreign());
  start();
  EXPECT_EQ(MemoText(*main().misc().Memo1), QString::fromStdString(Join(Kept(), "\n")));
  EXPECT_FALSE(main().hasUnsavedChanges());

  interaction_.answerFileDialog(path("out.dat"));
  click(main().ButtonSaveAs);
  EXPECT_EQ(read(path("out.dat")), Rewritten());

  // A file the editor wrote loads with the same memo and saves to the same bytes.
  interaction_.answerFileDialog(path("out.dat"));
  click(main().Button1);
  type(main().annealing().Edit5, "1000000");  // no change of value, but Save is enabled
  type(main().annealing().Edit5, "1000001");
  type(main().annealing().Edit5, "1000000");
  click(main().ButtonSave);
  EXPECT_EQ(read(path("out.dat")), Rewritten());
  EXPECT_TRUE(interaction_.boxes().empty());
}

// Trenova reads on past a Ctrl-Z: what follows it is written back after everything else, and
// the next load replaces it.
TEST_F(ProgramRun, WhatFollowsACtrlZIsWrittenBackAfterTheKeptLinesUntilTheNextLoad) {
  const std::string tail = "\x1a\r\nnotes after ctrl-z, important\r\nNUMREPS 3\r\n";
  write("input.dat", Foreign() + tail);
  start();
  EXPECT_EQ(MemoText(*main().misc().Memo1), QString::fromStdString(Join(Kept(), "\n")));
  interaction_.answerFileDialog(path("out.dat"));
  click(main().ButtonSaveAs);
  EXPECT_EQ(read(path("out.dat")), Rewritten() + tail);

  write("plain.dat", ExampleFile());
  interaction_.answerFileDialog(path("plain.dat"));
  click(main().Button1);
  interaction_.answerFileDialog(path("out2.dat"));
  click(main().ButtonSaveAs);
  EXPECT_EQ(read(path("out2.dat")), ExampleFile());
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_F(ProgramRun, AnEditedMemoIsWrittenAsItStandsWithItsLinesEndingInCrLf) {
  write("input.dat", WithLine(ExampleFile(), "NUMTEMP", "NUMTEMP 100\r\nfirst note"));
  start();
  ASSERT_EQ(main().misc().Memo1->toPlainText(), "first note");
  reveal(main().misc().Memo1);
  main().misc().Memo1->setFocus();
  main().misc().Memo1->moveCursor(QTextCursor::End);
  QTest::keyClick(main().misc().Memo1, Qt::Key_Return);
  QTest::keyClicks(main().misc().Memo1, "second\xc2\xa0note");
  // Shift+Enter breaks the line as well; the file gets a line end there too.
  QTest::keyClick(main().misc().Memo1, Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(main().misc().Memo1, "third");
  EXPECT_FALSE(main().hasUnsavedChanges()) << "typing into the memo changes nothing to save";
  interaction_.answerFileDialog(path("out.dat"));
  click(main().ButtonSaveAs);
  std::string expected = ExampleFile();
  expected.resize(expected.size() - 2);
  EXPECT_EQ(read(path("out.dat")), expected + "first note\r\nsecond\xc2\xa0note\r\nthird\r\n");
}

}  // namespace
}  // namespace velmor::test
