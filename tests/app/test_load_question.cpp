// Load with unsaved changes asks before its dialog; without them it asks nothing.
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

const QString kDiscardQuestion = "Discard the unsaved changes and load another file?";

class LoadQuestion : public ProgramRun {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    write("input.dat", ExampleFile());
    // Only NUMITNS differs from input.dat, so Edit5 showing 5000 proves that this file was loaded.
    write("other.dat", WithLine(ExampleFile(), "NUMITNS", "NUMITNS 5000"));
    start();
  }
};

TEST_F(LoadQuestion, NoEndsTheLoadBeforeItsDialogAndKeepsTheEdits) {
  type(main().problem().Edit3, "3");
  const QStringList before = windowState();
  // Only the question gets an answer. The load has to end there, so no dialog may be recorded and
  // the typed 3 stays in the window.
  interaction_.answerConfirm(false);
  click(main().Button1);
  ASSERT_EQ(interaction_.boxes().size(), 1u);
  EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Confirm);
  EXPECT_EQ(interaction_.boxes()[0].caption, "Confirm");
  EXPECT_EQ(interaction_.boxes()[0].text, kDiscardQuestion);
  EXPECT_TRUE(interaction_.dialogsRun().empty());
  EXPECT_EQ(windowState(), before);
  EXPECT_TRUE(main().hasUnsavedChanges());
}

TEST_F(LoadQuestion, YesGoesOnToTheDialogAndTheLoad) {
  type(main().problem().Edit3, "3");
  // The answers follow the order in which the command asks: first the question, then the dialog.
  // Edit3 returns from 3 to the file's 1, so the edit is really discarded.
  interaction_.answerConfirm(true);
  interaction_.answerFileDialog(path("other.dat"));
  click(main().Button1);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kDiscardQuestion});
  ASSERT_EQ(interaction_.dialogsRun().size(), 1u);
  EXPECT_EQ(main().annealing().Edit5.text(), "5000");
  EXPECT_EQ(main().problem().Edit3.text(), "1");
  EXPECT_FALSE(main().hasUnsavedChanges());
}

TEST_F(LoadQuestion, WithoutUnsavedChangesNothingIsAsked) {
  // Checked first, since a change left over from the start would make the missing question below
  // meaningless.
  ASSERT_FALSE(main().hasUnsavedChanges());
  interaction_.answerFileDialog(path("other.dat"));
  click(main().Button1);
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(main().annealing().Edit5.text(), "5000");
}

}  // namespace
}  // namespace velmor::test
