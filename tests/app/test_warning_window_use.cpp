#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "params/formatted_file.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

class WarningWindowUse : public ProgramRun {
 protected:
  void load(const QString& name) {
    interaction_.answerFileDialog(path(name));
    click(main().Button1);
  }
};

// Over a run of loads: each freeform load replaces the list and shows the window only when it
// listed something; Close hides it; a formatted load leaves window and list alone.
TEST_F(WarningWindowUse, EachFreeformLoadReplacesTheListAndShowsItOnlyWhenItListedSomething) {
  const std::string complete = ExampleFile();
  write("input.dat", complete);
  write("noblm.dat", WithLine(complete, "BLM", ""));
  write("nonames.dat", WithLine(WithLine(complete, "SPECNAME", ""), "PUNAME", ""));
  TRunParameters formatted;
  formatted.iterations = 10;
  write("old.dat", FormattedFileText(formatted, {}));
  start();
  EXPECT_FALSE(warning().isVisible());

  load("noblm.dat");
  EXPECT_TRUE(warning().isVisible());
  EXPECT_EQ(warningLines(), QStringList{"BLM"});
  // What the user types into the list goes with the next freeform load.
  warning().Memo1->setFocus();
  QTest::keyClicks(warning().Memo1, " typed");

  load("input.dat");
  EXPECT_TRUE(warning().isVisible()) << "an open window stays open, now empty";
  EXPECT_EQ(warningLines(), QStringList());
  EXPECT_FALSE(warning().WarningActive);

  QTest::mouseClick(warning().BtnClose, Qt::LeftButton);
  EXPECT_FALSE(warning().isVisible());
  load("input.dat");
  EXPECT_FALSE(warning().isVisible());

  load("nonames.dat");
  EXPECT_TRUE(warning().isVisible());
  EXPECT_EQ(warningLines(), (QStringList{"SPECNAME", "PUNAME"}));

  click(main().problem().RadioGroup1Formatted);
  interaction_.answerConfirm(true);  // the style choice is an unsaved change
  load("old.dat");
  EXPECT_EQ(main().annealing().Edit5.text(), "10");
  EXPECT_TRUE(warning().isVisible());
  EXPECT_EQ(warningLines(), (QStringList{"SPECNAME", "PUNAME"}));
  EXPECT_TRUE(warning().WarningActive);

  QTest::mouseClick(warning().BtnClose, Qt::LeftButton);
  load("old.dat");
  EXPECT_FALSE(warning().isVisible());
  // Only the style warning and the question before that load were shown along the way.
  EXPECT_EQ(interaction_.boxes().size(), 2u);
}

}  // namespace
}  // namespace velmor::test
