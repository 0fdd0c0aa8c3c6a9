#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

// Exit and the window's own close box end the program in the same way: at once without
// changes, after the question with them.
class Leaving : public ProgramRun, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    write("input.dat", ExampleFile());
    start();
  }
  void leave() {
    if (GetParam())
      click(main().Button3);
    else
      main().close();  // what the close box does
  }
};

TEST_P(Leaving, WithoutChangesClosesAtOnce) {
  leave();
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_P(Leaving, WithChangesAsksOnceAndNoKeepsTheProgramRunning) {
  type(main().annealing().Edit5, "2000");
  interaction_.answerConfirm(false);
  leave();
  ASSERT_EQ(interaction_.boxes().size(), 1u);
  EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Confirm);
  EXPECT_EQ(interaction_.boxes()[0].caption, "Confirm");
  EXPECT_EQ(interaction_.boxes()[0].text, "Exit without saving changes?");
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(main().hasUnsavedChanges());
  EXPECT_EQ(main().annealing().Edit5.text(), "2000");

  interaction_.clearRecord();
  interaction_.answerConfirm(true);
  leave();
  EXPECT_EQ(interaction_.texts(Kind::Confirm), std::vector<QString>{"Exit without saving changes?"})
      << "asked once, not again when the window closes";
  EXPECT_FALSE(main().isVisible());
  // Nothing is saved on the way out.
  EXPECT_EQ(read(path("input.dat")), ExampleFile());
}

INSTANTIATE_TEST_SUITE_P(ExitAndCloseBox, Leaving, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exit" : "CloseBox"; });

}  // namespace
}  // namespace velmor::test
