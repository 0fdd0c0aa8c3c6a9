/*
 * Drives Load, Save, Save As and the choice of file style through the window's own buttons and
 * checks what each leaves behind. A test first queues the answers for the boxes and file dialogs,
 * then clicks, then compares the recorded boxes and dialogs, the window's fields and the bytes on
 * disk. Failed and cancelled commands are held against a snapshot of the window taken just before.
 * The record grows until clearRecord(), so a test with several commands either clears it or counts
 * on the earlier entries.
 */
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

const QString kFormattedWarning =
    "Warning: Tradional Formatted Style does not support all options. See manual for details.";
const QString kDiscardQuestion = "Discard the unsaved changes and load another file?";

// The example as the formatted writer writes it.
std::string ExampleFormatted() {
  // The expected bytes come from the program's own reader and writer, so a comparison with them
  // shows that the window passes on the same values, not that the format is right. The three
  // values in braces go to the writer beside the set.
  TRunParameters set;
  ReadFreeformFile(set, VELMOR_SOURCE_DIR "/examples/input.dat", {});
  return FormattedFileText(set, {set.costthresh, set.tpf1, set.tpf2});
}

class FileCommands : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    write("input.dat", ExampleFile());
    start();
    ASSERT_TRUE(interaction_.boxes().empty());
  }

  // Choosing the style also counts as an unsaved change, so a Load after this asks the discard
  // question and needs an answer queued. The warning is removed from the record to let the tests
  // expect only their own boxes. A failed assertion here ends this helper, not the calling test.
  void chooseFormatted() {
    click(main().problem().RadioGroup1Formatted);
    ASSERT_EQ(interaction_.texts(), std::vector<QString>{kFormattedWarning});
    interaction_.clearRecord();
  }
};

TEST_F(FileCommands, LoadCancelledChangesNothing) {
  type(main().annealing().Edit5, "5000");
  const QStringList before = windowState();
  // Two answers for one click: Yes to the question, then a cancelled dialog. The typed 5000 must
  // survive, since agreeing to discard throws nothing away until a file is loaded.
  interaction_.answerConfirm(true);
  interaction_.answerFileDialog(std::nullopt);
  click(main().Button1);
  EXPECT_EQ(windowState(), before);
  EXPECT_EQ(main().filename, path("input.dat"));
  EXPECT_TRUE(main().hasUnsavedChanges());
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kDiscardQuestion});

  // The Load dialog as the command runs it: nothing set on it beforehand.
  ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
  const FileDialogState& dialog = interaction_.dialogsRun()[0];
  EXPECT_EQ(dialog.objectName, "OpenDialog1");
  EXPECT_EQ(dialog.kind, FileDialogState::Kind::Open);
  EXPECT_EQ(dialog.title, "Open Input File");
  EXPECT_EQ(dialog.filter, "(*.dat)|*.dat|(*.txt)|*.txt|All|*.*");
  EXPECT_EQ(dialog.defaultSuffix, "*.dat");
  // Load does not offer the open file on its first use, whereas Save As starts with the current
  // path.
  EXPECT_EQ(dialog.fileName, "");
  EXPECT_EQ(dialog.initialDir, "");
}

TEST_F(FileCommands, LoadInTheFreeformStyleShowsTheFileAndRemembersIt) {
  write("other.dat", WithLine(ExampleFile(), "NUMITNS", "NUMITNS 5000"));
  // A value unlike the file's: 3 has to give way to the 1 in other.dat, which shows that the load
  // replaces edits in fields other than the one that differs between the files.
  type(main().problem().Edit3, "3");
  interaction_.answerConfirm(true);
  interaction_.answerFileDialog(path("other.dat"));
  click(main().Button1);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kDiscardQuestion});
  EXPECT_EQ(main().annealing().Edit5.text(), "5000");
  EXPECT_EQ(main().problem().Edit3.text(), "1");
  EXPECT_EQ(main().filename, path("other.dat"));
  EXPECT_EQ(main().statusText(), path("other.dat"));
  EXPECT_FALSE(main().hasUnsavedChanges());

  // From its second use on, the dialog opens with the file chosen last.
  interaction_.answerFileDialog(std::nullopt);
  // No answer to the question is needed now, because the load has cleared the unsaved changes. The
  // record still holds the first dialog, so this one is at index 1.
  click(main().Button1);
  ASSERT_EQ(interaction_.dialogsRun().size(), 2u);
  EXPECT_EQ(interaction_.dialogsRun()[1].fileName, path("other.dat"));
}

TEST_F(FileCommands, LoadInTheFormattedStyleLeavesWhatTheStyleDoesNotCarry) {
  TRunParameters set;
  // Three values that differ from the example, one each for Edit5, Edit3 and Edit16, so that
  // fields the load fills can be told from fields it leaves alone.
  set.iterations = 777;
  set.blm = 2;
  set.savename = "old style";
  write("old.dat", FormattedFileText(set, {}));
  main().misc().Memo1->setPlainText("a note");
  chooseFormatted();
  interaction_.answerConfirm(true);
  interaction_.answerFileDialog(path("old.dat"));
  click(main().Button1);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kDiscardQuestion});
  EXPECT_EQ(main().annealing().Edit5.text(), "777");
  EXPECT_EQ(main().problem().Edit3.text(), "2");
  EXPECT_EQ(main().output().Edit16.text(), "old style");
  // Not in the formatted style: as they were.
  EXPECT_EQ(main().input().Edit12.text(), "spec.dat");
  EXPECT_EQ(main().input().Edit22.text(), "bound.dat");
  EXPECT_TRUE(main().input().CheckBox13.isChecked());
  EXPECT_EQ(main().misc().Memo1->toPlainText(), "a note");
  EXPECT_EQ(main().statusText(), path("old.dat"));
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(FileCommands, AFreeformFileUnderTheFormattedStyleFailsAndLeavesTheWindow) {
  chooseFormatted();
  // Taken after the style choice, so the comparison also expects the formatted style to stay
  // chosen when the load fails.
  const QStringList before = windowState();
  interaction_.answerConfirm(true);
  interaction_.answerFileDialog(path("input.dat"));
  click(main().Button1);
  EXPECT_EQ(interaction_.texts(Kind::Error), std::vector<QString>{"Invalid numeric input."});
  EXPECT_EQ(windowState(), before);
  EXPECT_TRUE(main().hasUnsavedChanges()) << "the style choice set it; the load never cleared it";
}

TEST_F(FileCommands, ALoadThatFailsPartWayLeavesTheWindowAsItWas) {
  // BLM is missing, then NUMITNS does not convert: the read ends there.
  write("bad.dat", WithLine(WithLine(ExampleFile(), "BLM", ""), "NUMITNS", "NUMITNS 1000 x"));
  main().misc().Memo1->setPlainText("kept note");
  const QStringList before = windowState();
  // No answer to the question is queued: text put into the memo does not count as an unsaved
  // change, so the load goes straight to its dialog.
  interaction_.answerFileDialog(path("bad.dat"));
  click(main().Button1);
  EXPECT_EQ(interaction_.texts(Kind::Error),
            std::vector<QString>{"' 1000 x' is not a valid integer value."});
  EXPECT_EQ(windowState(), before);
  EXPECT_FALSE(main().hasUnsavedChanges());
  EXPECT_EQ(main().filename, path("bad.dat"));
  // The list holds what the read reported before it failed; that load does not show it.
  EXPECT_EQ(warningLines(), QStringList{"BLM"});
  EXPECT_FALSE(warning().isVisible());
}

TEST_F(FileCommands, SaveWritesTheExistingFileWithoutADialog) {
  type(main().annealing().Edit5, "2000");
  ASSERT_TRUE(main().hasUnsavedChanges());
  click(main().ButtonSave);
  EXPECT_TRUE(interaction_.dialogsRun().empty());
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 2000"));
  EXPECT_FALSE(main().hasUnsavedChanges());
  EXPECT_EQ(main().statusText(), path("input.dat"));
}

TEST_F(FileCommands, SaveWithoutTheFileGoesThroughSaveAs) {
  // The rounds build on each other. The first removes input.dat and saves to a.dat; the second
  // removes a.dat, now the current file, puts a directory in its place and saves to b.dat.
  const struct {
    const char* what;
    bool directory;
  } cases[] = {{"removed", false}, {"a directory now", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(QFile::remove(main().filename) || QDir(main().filename).removeRecursively());
    if (c.directory) {
      ASSERT_TRUE(QDir().mkdir(main().filename));
    }
    // Copied before the click, because the save makes the target the current name while the dialog
    // must have offered the missing one.
    const QString gone = main().filename;
    const QString target = path(QString::fromLatin1(c.directory ? "b.dat" : "a.dat"));
    type(main().annealing().Edit5, c.directory ? "3000" : "2000");
    interaction_.answerFileDialog(target);
    click(main().ButtonSave);
    ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
    EXPECT_EQ(interaction_.dialogsRun()[0].objectName, "SaveDialog2");
    EXPECT_EQ(interaction_.dialogsRun()[0].title, "Save Input File");
    EXPECT_EQ(interaction_.dialogsRun()[0].filter, "(*.dat)|*.dat|(*.txt)|*.txt|All|*.*");
    EXPECT_EQ(interaction_.dialogsRun()[0].defaultSuffix, "*.dat");
    EXPECT_EQ(interaction_.dialogsRun()[0].fileName, gone);
    EXPECT_EQ(read(target),
              WithLine(ExampleFile(), "NUMITNS", c.directory ? "NUMITNS 3000" : "NUMITNS 2000"));
    EXPECT_EQ(main().filename, target);
    EXPECT_EQ(main().statusText(), target);
    EXPECT_FALSE(main().hasUnsavedChanges());
    EXPECT_TRUE(interaction_.boxes().empty());
    interaction_.clearRecord();
  }
}

TEST_F(FileCommands, SaveAsReplacesAFileWithoutAQuestionAndCancelChangesNothing) {
  // The old content makes both outcomes visible: it must be intact after the cancelled dialog and
  // fully replaced after the accepted one.
  write("other.dat", "old content\r\n");
  interaction_.answerFileDialog(std::nullopt);
  click(main().ButtonSaveAs);
  EXPECT_EQ(interaction_.dialogsRun().at(0).fileName, path("input.dat"));
  EXPECT_EQ(main().filename, path("input.dat"));
  EXPECT_EQ(main().statusText(), path("input.dat"));
  EXPECT_EQ(read(path("other.dat")), "old content\r\n");

  type(main().output().Edit16, "run2");
  interaction_.answerFileDialog(path("other.dat"));
  click(main().ButtonSaveAs);
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("other.dat")), WithLine(ExampleFile(), "SCENNAME", "SCENNAME run2"));
  // Save As leaves the file it came from untouched, so run2 is found in other.dat alone.
  EXPECT_EQ(read(path("input.dat")), ExampleFile());
  EXPECT_EQ(main().filename, path("other.dat"));
  EXPECT_EQ(main().statusText(), path("other.dat"));
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(FileCommands, SaveAsInTheFormattedStyleWritesTheFormattedFile) {
  chooseFormatted();
  interaction_.answerFileDialog(path("old.dat"));
  click(main().ButtonSaveAs);
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("old.dat")), ExampleFormatted());
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(FileCommands, ASaveRefusedByTheCheckKeepsTheStateAndExitStillAsks) {
  type(main().problem().Edit3, "-1");
  click(main().ButtonSave);
  // One bad field gives two boxes: the message for the field, then the count of errors. The -1 is
  // just below the lowest allowed value, 0.
  EXPECT_EQ(interaction_.texts(Kind::Message),
            (std::vector<QString>{"Boundary modifier must be greater than or equal to 0",
                                  "1 errors must be corrected before saving."}));
  EXPECT_EQ(read(path("input.dat")), ExampleFile());
  EXPECT_TRUE(main().hasUnsavedChanges());

  // Save As refused: the chosen name is current and in the status bar, nothing is written.
  interaction_.clearRecord();
  interaction_.answerFileDialog(path("refused.dat"));
  click(main().ButtonSaveAs);
  EXPECT_EQ(interaction_.texts(Kind::Message).size(), 2u);
  EXPECT_FALSE(exists(path("refused.dat")));
  EXPECT_EQ(main().filename, path("refused.dat"));
  EXPECT_EQ(main().statusText(), path("refused.dat"));
  EXPECT_TRUE(main().hasUnsavedChanges());

  interaction_.clearRecord();
  // Neither refused save has cleared the unsaved changes, so leaving must still ask, and No keeps
  // the window open.
  interaction_.answerConfirm(false);
  click(main().Button3);
  EXPECT_EQ(interaction_.texts(Kind::Confirm),
            std::vector<QString>{"Exit without saving changes?"});
  EXPECT_TRUE(main().isVisible());
}

TEST_F(FileCommands, AFailedWriteEndsTheCommandInTheErrorBox) {
  type(main().annealing().Edit5, "2000");
  // A path through a regular file.
  interaction_.answerFileDialog(path("input.dat/x.dat"));
  click(main().ButtonSaveAs);
  EXPECT_EQ(interaction_.texts(Kind::Error), std::vector<QString>{"Invalid filename."});
  EXPECT_EQ(main().statusText(), path("input.dat"));
  EXPECT_TRUE(main().hasUnsavedChanges());
  EXPECT_EQ(read(path("input.dat")), ExampleFile());
}

TEST_F(FileCommands, ChoosingAStyleWarnsOnlyForTheFormattedOneAndEnablesSave) {
  const struct {
    QRadioButton* item;
    std::vector<QString> boxes;
    bool enables;
  } steps[] = {{main().problem().RadioGroup1Formatted, {kFormattedWarning}, true},
               {main().problem().RadioGroup1Formatted, {}, false},
               {main().problem().RadioGroup1Freeform, {}, true},
               {main().problem().RadioGroup1Freeform, {}, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.item->objectName().toStdString());
    // Cleared before each click, so that the flag read below comes from this step and not from an
    // earlier one.
    main().clearUnsavedChanges();
    click(step.item);
    EXPECT_TRUE(step.item->isChecked());
    EXPECT_EQ(interaction_.texts(), step.boxes);
    EXPECT_EQ(main().hasUnsavedChanges(), step.enables);
    interaction_.clearRecord();
  }
}

}  // namespace
}  // namespace velmor::test
