// The click rules, the shared handler `j` and the unsaved-changes state, driven as the user.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

class RulesTest : public WindowTest {
 protected:
  // Clicks the box, then returns to a saved state, so the next click is seen on its own.
  void check(CheckControl& box) {
    click(box);
    // The click toggles, so this fails if the box was checked beforehand; callers must pass an
    // unchecked one.
    ASSERT_TRUE(box.isChecked());
    window().clearUnsavedChanges();
  }
};

TEST_F(RulesTest, TheWindowStartsWithNothingToSave) {
  EXPECT_FALSE(window().hasUnsavedChanges());
  EXPECT_FALSE(window().ButtonSave->isEnabled());
}

TEST_F(RulesTest, EveryFieldAndListBoundToJSwitchesSaveOn) {
  Tmain& w = window();
  for (FieldControl* field :
       {&w.problem().Edit3, &w.problem().Edit11, &w.annealing().Edit5, &w.input().Edit12,
        &w.input().Edit15, &w.input().Edit20, &w.input().Edit21, &w.input().Edit22,
        &w.input().Edit17, &w.output().Edit16, &w.output().Edit18, &w.output().Edit19,
        &w.costThreshold().Edit13, &w.costThreshold().Edit14, &w.costThreshold().Edit1,
        &w.misc().Edit8, &w.misc().Edit9, &w.misc().Edit10}) {
    SCOPED_TRACE(field->widget()->objectName().toStdString());
    // Without this, the change made by the field before would satisfy the expectation for this
    // one.
    w.clearUnsavedChanges();
    type(*field, QStringLiteral("4"));
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
  // The frequency field shows only with a snapshot box.
  click(w.output().CheckBox19);
  // The click on the snapshot box has itself switched the state on, which would hide whether the
  // field does.
  w.clearUnsavedChanges();
  type(w.output().Edit23, QStringLiteral("4"));
  EXPECT_TRUE(w.hasUnsavedChanges());

  for (ListControl* list : {&w.runOptions().ComboBox1, &w.runOptions().ComboBox4,
                            &w.output().ComboBox2, &w.misc().ComboBoxClumpType}) {
    SCOPED_TRACE(list->widget()->objectName().toStdString());
    w.clearUnsavedChanges();
    // A list can change in two ways, by picking an item and by typing text, and each has to switch
    // the state on by itself.
    pick(*list, 1);
    EXPECT_EQ(list->itemIndex(), 1);
    EXPECT_TRUE(w.hasUnsavedChanges());
    w.clearUnsavedChanges();
    type(*list, QStringLiteral("x"));
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_F(RulesTest, EverySaveFlagBoxBoundToJSwitchesSaveOnBothWays) {
  Tmain& w = window();
  for (CheckControl* box : {&w.output().CheckBox4, &w.output().CheckBox5, &w.output().CheckBox6,
                            &w.output().CheckBox7, &w.output().CheckBox8, &w.output().CheckBox10,
                            &w.output().CheckBox11, &w.output().CheckBox18}) {
    SCOPED_TRACE(box->widget()->objectName().toStdString());
    check(*box);
    click(*box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
}

TEST_F(RulesTest, ThresholdEnabledSwitchesSaveOnOnlyThroughTheZeroItWrites) {
  Tmain& w = window();
  // Checking only enables the three fields and writes no text, so there is nothing to save yet.
  click(w.costThreshold().CheckBox3);
  EXPECT_TRUE(w.costThreshold().Edit13.isEnabled() && w.costThreshold().Edit14.isEnabled() &&
              w.costThreshold().Edit1.isEnabled());
  EXPECT_FALSE(w.hasUnsavedChanges());

  preset(w.costThreshold().Edit13, QStringLiteral("250"));
  preset(w.costThreshold().Edit14, QStringLiteral("14"));
  // Unchecking writes "0" into Edit13, and the change from "250" is what switches the state on.
  // Edit14 keeps its value although it is greyed as well.
  click(w.costThreshold().CheckBox3);
  EXPECT_FALSE(w.costThreshold().Edit13.isEnabled() || w.costThreshold().Edit14.isEnabled() ||
               w.costThreshold().Edit1.isEnabled());
  EXPECT_EQ(w.costThreshold().Edit13.text(), QStringLiteral("0"));
  EXPECT_EQ(w.costThreshold().Edit14.text(), QStringLiteral("14"));
  EXPECT_EQ(w.costThreshold().Edit1.text(), QStringLiteral("1"));
  EXPECT_TRUE(w.hasUnsavedChanges());

  check(w.costThreshold().CheckBox3);
  click(w.costThreshold().CheckBox3);  // Edit13 already reads "0"
  EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, SpecifyRandomSeed) {
  Tmain& w = window();
  check(w.misc().CheckBox9);
  EXPECT_TRUE(w.misc().Edit9.isEnabled());
  EXPECT_FALSE(w.hasUnsavedChanges());
  // Unchecking writes "-1" into Edit9, and that text change switches the state on. Checking the
  // box again does not bring the old seed back, so the second unchecking finds "-1" in place and
  // changes nothing.
  click(w.misc().CheckBox9);
  EXPECT_FALSE(w.misc().Edit9.isEnabled());
  EXPECT_EQ(w.misc().Edit9.text(), QStringLiteral("-1"));
  EXPECT_TRUE(w.hasUnsavedChanges());
  check(w.misc().CheckBox9);
  EXPECT_TRUE(w.misc().Edit9.isEnabled());
  EXPECT_EQ(w.misc().Edit9.text(), QStringLiteral("-1"));
  click(w.misc().CheckBox9);  // already "-1"
  EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, BestScoreSpeedupSwitchesSaveOnEvenWhenTheFieldReadsMinusOne) {
  Tmain& w = window();
  check(w.misc().CheckBox14);
  EXPECT_TRUE(w.misc().Edit10.isEnabled());
  // With "-1" already in the field, writing it again is no text change, so the state that comes on
  // below must come from the box itself. The random seed box differs in just this.
  preset(w.misc().Edit10, QStringLiteral("-1"));
  click(w.misc().CheckBox14);
  EXPECT_FALSE(w.misc().Edit10.isEnabled());
  EXPECT_EQ(w.misc().Edit10.text(), QStringLiteral("-1"));
  EXPECT_TRUE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, OptionalFileBoxesEnableTheirFieldAndBrowseButton) {
  Tmain& w = window();
  const struct {
    CheckControl* box;
    FieldControl* field;
    QPushButton* browse;
  } pairs[] = {{&w.input().CheckBox12, &w.input().Edit21, w.input().Button9},
               {&w.input().CheckBox13, &w.input().Edit22, w.input().Button10}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.box->widget()->objectName().toStdString());
    check(*pair.box);
    EXPECT_TRUE(pair.field->isEnabled() && pair.browse->isEnabled());
    click(*pair.box);
    // Both must be off: the expectation fails as soon as either the field or its button is still
    // enabled.
    EXPECT_FALSE(pair.field->isEnabled() || pair.browse->isEnabled());
    EXPECT_TRUE(w.hasUnsavedChanges());
    // Both fields still hold the name of their widget as text, which makes an unwanted write easy
    // to see.
    EXPECT_EQ(pair.field->text(), pair.field->widget()->objectName());  // text untouched
  }
}

TEST_F(RulesTest, AlgorithmBoxesShowTheirLabelOrEnableTheirList) {
  Tmain& w = window();
  // Items other than the first are picked, so that a list falling back to its start when greyed
  // would be noticed.
  pick(w.runOptions().ComboBox1, 3);
  pick(w.runOptions().ComboBox4, 2);
  check(w.runOptions().cbxAnnealOn);
  check(w.runOptions().cbxHeuroOn);
  check(w.runOptions().cbxItImpOn);
  // The three annealing texts are joined into one string, to be compared after the box is switched
  // off.
  const QString annealingTexts =
      w.annealing().Edit5.text() + w.annealing().Edit4.text() + w.annealing().Edit6.text();

  click(w.runOptions().cbxAnnealOn);
  EXPECT_FALSE(w.runOptions().Label19.isVisible());
  EXPECT_TRUE(w.hasUnsavedChanges());
  EXPECT_EQ(w.annealing().Edit5.text() + w.annealing().Edit4.text() + w.annealing().Edit6.text(),
            annealingTexts);
  // Switching annealing off leaves the page at index 2 open.
  EXPECT_EQ(w.PageControl1->isTabEnabled(2), true);

  w.clearUnsavedChanges();
  // Both boxes are clicked before the state is read, so the expectation below holds if either of
  // them switches it on.
  click(w.runOptions().cbxHeuroOn);
  click(w.runOptions().cbxItImpOn);
  EXPECT_FALSE(w.runOptions().ComboBox1.isEnabled());
  EXPECT_FALSE(w.runOptions().ComboBox4.isEnabled());
  EXPECT_EQ(w.runOptions().ComboBox1.itemIndex(), 3);
  EXPECT_EQ(w.runOptions().ComboBox1.text(), QStringLiteral("Best Rarity"));
  EXPECT_EQ(w.runOptions().ComboBox4.itemIndex(), 2);
  EXPECT_TRUE(w.hasUnsavedChanges());

  click(w.runOptions().cbxAnnealOn);
  click(w.runOptions().cbxHeuroOn);
  EXPECT_TRUE(w.runOptions().Label19.isVisible());
  EXPECT_TRUE(w.runOptions().ComboBox1.isEnabled());
}

TEST_F(RulesTest, EitherSnapshotBoxShowsTheFrequency) {
  Tmain& w = window();
  EXPECT_TRUE(w.output().Label29.isVisible());  // before the first load: label shown, field hidden
  EXPECT_FALSE(w.output().Edit23.isVisible());
  preset(w.output().Edit23, QStringLiteral("500"));

  // Visibility is the "or" of the two boxes. The third step unchecks CheckBox19 while CheckBox20
  // is still on, so the field stays; the fourth clears the last one and hides it.
  const struct {
    CheckControl* box;
    bool shown;
  } steps[] = {{&w.output().CheckBox19, true}, {&w.output().CheckBox20, true},
               {&w.output().CheckBox19, true}, {&w.output().CheckBox20, false},
               {&w.output().CheckBox20, true}, {&w.output().CheckBox20, false}};
  for (const auto& step : steps) {
    w.clearUnsavedChanges();
    click(*step.box);
    EXPECT_EQ(w.output().Edit23.isVisible(), step.shown);
    EXPECT_EQ(w.output().Label29.isVisible(), step.shown);
    // Every click counts as a change, even the second and third, which leave the visibility as it
    // was.
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
  // Hiding the field repeatedly has not cost it its text.
  EXPECT_EQ(w.output().Edit23.text(), QStringLiteral("500"));
}

TEST_F(RulesTest, CodeThatSetsABoxToItsStateOrAFieldToItsTextRunsNothing) {
  Tmain& w = window();
  check(w.misc().CheckBox14);
  // Each of these four calls sets what is already there: CheckBox14 was just checked, the other
  // two boxes are unchecked, and Edit13 reads "13".
  w.misc().CheckBox14.setChecked(true);
  w.costThreshold().CheckBox3.setChecked(false);
  w.costThreshold().Edit13.setText(QStringLiteral("13"));
  w.runOptions().cbxAnnealOn.setChecked(false);
  EXPECT_FALSE(w.hasUnsavedChanges());
  // A text that differs does run the handler, so a change made by code counts just like typing.
  w.costThreshold().Edit13.setText(QStringLiteral("0"));
  EXPECT_TRUE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, TheFileStyleIsTheChosenRadioItem) {
  Tmain& w = window();
  EXPECT_EQ(w.fileStyle(), FileStyle::Freeform);
  click(w.problem().RadioGroup1Formatted);
  EXPECT_EQ(w.fileStyle(), FileStyle::Formatted);
  // A second click on the chosen item keeps it chosen, unlike a check box, which would toggle.
  click(w.problem().RadioGroup1Formatted);
  EXPECT_EQ(w.fileStyle(), FileStyle::Formatted);
  click(w.problem().RadioGroup1Freeform);
  EXPECT_EQ(w.fileStyle(), FileStyle::Freeform);
}

TEST_F(RulesTest, PagesAndTheMemoLeaveSaveAlone) {
  Tmain& w = window();
  QTabBar* tabs = w.PageControl1->tabBar();
  // Clicks the middle of each tab from the last to the first, so the walk ends on the first page.
  for (int page = w.PageControl1->count() - 1; page >= 0; --page)
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  reveal(w.misc().Memo1);
  w.misc().Memo1->setFocus();
  // Real key events go to the memo, which shows that its text is not bound to the unsaved-changes
  // state.
  QTest::keyClicks(w.misc().Memo1, QStringLiteral("a note"));
  EXPECT_EQ(w.misc().Memo1->toPlainText(), QStringLiteral("a note"));
  EXPECT_FALSE(w.hasUnsavedChanges());
}

}  // namespace
}  // namespace velmor::test
