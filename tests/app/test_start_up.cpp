/*
 * Checks what the program shows after start-up, with and without a file name given to it. Each
 * test first writes the files it needs into the working directory and then calls start(), which
 * loads one of them. The checks then compare the recorded boxes, the current file name, the status
 * text, the controls and the warning window. Edit5 serves as the marker of what was loaded:
 * 1000000 comes from the example file, 5000 from a changed copy, and 5 is the initial text when no
 * file was read. A refused file leaves the initial texts in place.
 */
#include <QFile>
#include <QPlainTextEdit>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

TEST_F(ProgramRun, StartUpLoadsInputDatFromTheWorkingDirectory) {
  write("input.dat", ExampleFile());
  start();
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(main().filename, path("input.dat"));
  EXPECT_EQ(main().statusText(), path("input.dat"));
  EXPECT_FALSE(main().hasUnsavedChanges()) << "showing the set ran the change rules";
  EXPECT_EQ(main().annealing().Edit5.text(), "1000000");
  EXPECT_EQ(main().input().Edit17.text(), "input");
  EXPECT_EQ(main().input().Edit22.text(), "bound.dat");
  EXPECT_TRUE(main().input().CheckBox13.isChecked());
  EXPECT_EQ(main().misc().Memo1->toPlainText(), "");
  // Every keyword that warns is there: the warning window is reset and stays hidden.
  EXPECT_FALSE(warning().isVisible());
  EXPECT_FALSE(warning().WarningActive);
}

TEST_F(ProgramRun, StartUpWithMissingKeywordsShowsThemInTheWarningWindow) {
  // The inner call blanks the BLM line and the outer one the NUMREPS line. The file still loads
  // without an error box; only the warning window names the two keywords.
  write("input.dat", WithLine(WithLine(ExampleFile(), "BLM", ""), "NUMREPS", ""));
  start();
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_TRUE(warning().isVisible());
  EXPECT_EQ(warningLines(), (QStringList{"BLM", "NUMREPS"}));
  EXPECT_EQ(main().statusText(), path("input.dat"));
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(ProgramRun, StartUpWithoutInputDatReportsItAndShowsTheInitialWindow) {
  QStringList initial;
  {
    // A window that never loads a file gives the control states to compare with. The inner scope
    // destroys it before start() runs, so only its recorded states remain.
    Tmain unshown(interaction_);
    initial = ControlStates(unshown);
  }
  start();
  // Asserted, because the lines below index the first box and would read past an empty list.
  ASSERT_EQ(interaction_.boxes().size(), 1u);
  EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Error);
  EXPECT_EQ(interaction_.boxes()[0].caption, "Velmor");
  EXPECT_EQ(interaction_.boxes()[0].text, "File not found.");
  EXPECT_EQ(windowState(), initial);
  EXPECT_EQ(main().statusText(), "");
  EXPECT_FALSE(main().hasUnsavedChanges());
  EXPECT_FALSE(warning().isVisible());
  EXPECT_EQ(main().filename, path("input.dat"));

  // The default name stays current: once an edit enables Save, Save finds no such file and
  // offers Save As with that name.
  type(main().annealing().Edit5, "5000");
  ASSERT_TRUE(main().hasUnsavedChanges());
  // No file name stands for a cancelled dialog: the save must then create no file and leave the
  // changes unsaved.
  interaction_.answerFileDialog(std::nullopt);
  click(main().ButtonSave);
  ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
  EXPECT_EQ(interaction_.dialogsRun()[0].objectName, "SaveDialog2");
  EXPECT_EQ(interaction_.dialogsRun()[0].fileName, path("input.dat"));
  EXPECT_FALSE(exists(path("input.dat")));
  EXPECT_TRUE(main().hasUnsavedChanges());
}

TEST_F(ProgramRun, StartedOnAFileLoadsItInPlaceOfInputDat) {
  write("input.dat", ExampleFile());
  write("blm-1.dat", WithLine(ExampleFile(), "NUMITNS", "NUMITNS 5000"));
  // The name is given relative to the working directory, while filename and the status text are
  // expected as the full path.
  start("blm-1.dat");
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(main().filename, path("blm-1.dat"));
  EXPECT_EQ(main().statusText(), path("blm-1.dat"));
  EXPECT_EQ(main().annealing().Edit5.text(), "5000");
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(ProgramRun, StartedOnAMissingFileReportsItAsAMissingInputDatIsReported) {
  // input.dat is there on purpose: if the program fell back to it, Edit5 would show 1000000 and
  // not the initial 5.
  write("input.dat", ExampleFile());
  start("blm-2.dat");
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{"File not found."});
  EXPECT_EQ(main().filename, path("blm-2.dat"));
  EXPECT_EQ(main().statusText(), "");
  EXPECT_EQ(main().annealing().Edit5.text(), "5") << "the initial texts, not input.dat's";

  // Save offers Save As with that name.
  type(main().annealing().Edit5, "5000");
  interaction_.answerFileDialog(std::nullopt);
  click(main().ButtonSave);
  ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
  EXPECT_EQ(interaction_.dialogsRun()[0].fileName, path("blm-2.dat"));
}

#ifndef _WIN32
// A device never ends and a pipe's open waits for a writer: both are refused at once.
TEST_F(ProgramRun, StartedOnADeviceRefusesIt) {
  // A loadable input.dat lies beside it, so the initial 5 in Edit5 also shows that the refusal
  // does not fall back to that file.
  write("input.dat", ExampleFile());
  start("/dev/zero");
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{"Not a regular file."});
  EXPECT_EQ(main().annealing().Edit5.text(), "5") << "the initial texts, not input.dat's";
}

TEST_F(ProgramRun, StartedOnAPipeRefusesIt) {
  // Mode 0600 lets the owner read the pipe, so the refusal comes from its kind and not from its
  // permissions. No process opens it for writing, so a plain blocking open would hang the test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
  start("pipe");
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{"Not a regular file."});
}
#endif

}  // namespace
}  // namespace velmor::test
