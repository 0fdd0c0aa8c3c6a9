// The command keys, pressed on the window as a person presses them: each runs its command with
// its questions and dialogs, Save only while it is enabled.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

// Each test starts with input.dat loaded and no box recorded. other.dat is the same set with
// NUMITNS 5000, so the text of Edit5 tells which of the two files the window holds.
class Shortcuts : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    write("input.dat", ExampleFile());
    write("other.dat", WithLine(ExampleFile(), "NUMITNS", "NUMITNS 5000"));
    start();
    // A box left over from the start-up load would spoil the later checks that compare the
    // recorded boxes and texts exactly.
    ASSERT_TRUE(interaction_.boxes().empty());
  }

  // Presses the keys where the focus is: in a field after typing, on the window otherwise.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &main(), key, modifiers);
  }
};

TEST_F(Shortcuts, CtrlOLoadsAfterTheQuestionAboutUnsavedChanges) {
  // The answer has to be given before the key, because the command runs its dialog within keyClick
  // and the checks follow at once.
  interaction_.answerFileDialog(path("other.dat"));
  QTest::keyClick(&main(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
  EXPECT_EQ(interaction_.dialogsRun()[0].objectName, "OpenDialog1");
  EXPECT_TRUE(interaction_.boxes().empty()) << "nothing to ask without changes";
  EXPECT_EQ(main().annealing().Edit5.text(), "5000");
  EXPECT_EQ(main().filename, path("other.dat"));

  type(main().problem().Edit3, "3");
  // Drops the dialog recorded by the first load, so that the empty dialogsRun() below shows that a
  // declined question ends the command before its file dialog.
  interaction_.clearRecord();
  interaction_.answerConfirm(false);
  press(Qt::Key_O);
  EXPECT_EQ(interaction_.texts(),
            std::vector<QString>{"Discard the unsaved changes and load another file?"});
  EXPECT_TRUE(interaction_.dialogsRun().empty());
  EXPECT_EQ(main().problem().Edit3.text(), "3");
}

TEST_F(Shortcuts, CtrlSSavesOnlyWhileSaveIsEnabled) {
  type(main().annealing().Edit5, "2000");
  press(Qt::Key_S);  // in the field, right after typing
  EXPECT_TRUE(interaction_.dialogsRun().empty());
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 2000"));
  EXPECT_EQ(main().annealing().Edit5.widget()->text(), "2000") << "the key typed nothing";
  // The presses below prove something only if the save has disabled the button again, hence an
  // assertion and not an expectation.
  ASSERT_FALSE(main().ButtonSave->isEnabled());

  // Without its file a save offers Save As, so a dialog would tell.
  ASSERT_TRUE(QFile::remove(path("input.dat")));
  // Pressed once where the focus is and once on the window itself, since the key must do nothing
  // from either place.
  press(Qt::Key_S);
  QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(interaction_.dialogsRun().empty());
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_F(Shortcuts, CtrlShiftSSavesAsWhateverTheSaveButtonsState) {
  // Nothing has been edited since the load, so the copy must equal the example file byte for byte,
  // and the window then works on copy.dat.
  interaction_.answerFileDialog(path("copy.dat"));
  QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
  EXPECT_EQ(interaction_.dialogsRun()[0].objectName, "SaveDialog2");
  EXPECT_EQ(read(path("copy.dat")), ExampleFile());
  EXPECT_EQ(main().filename, path("copy.dat"));
}

TEST_F(Shortcuts, CtrlQExitsAfterItsQuestion) {
  type(main().annealing().Edit5, "2000");
  interaction_.answerConfirm(false);
  press(Qt::Key_Q);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{"Exit without saving changes?"});
  EXPECT_TRUE(main().isVisible());

  // With the first question cleared, the same one-element list can show that the second press asks
  // again, exactly once.
  interaction_.clearRecord();
  interaction_.answerConfirm(true);
  press(Qt::Key_Q);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{"Exit without saving changes?"});
  EXPECT_FALSE(main().isVisible());
  // Confirming the exit drops the 2000 typed into Edit5; nothing is written to the file on the way
  // out.
  EXPECT_EQ(read(path("input.dat")), ExampleFile());
}

TEST_F(Shortcuts, F5AsksForTheRunCheckWindow) {
  // Counts the requests, not windows: one press on the untouched window and one after typing in a
  // field make 2, so unsaved changes neither block the key nor raise a question.
  QSignalSpy asked(&main(), &Tmain::runCheckWindowRequested);
  QTest::keyClick(&main(), Qt::Key_F5, Qt::NoModifier);
  type(main().annealing().Edit5, "2000");
  press(Qt::Key_F5, Qt::NoModifier);
  EXPECT_EQ(asked.count(), 2);
  EXPECT_TRUE(interaction_.boxes().empty());
}

}  // namespace
}  // namespace velmor::test
