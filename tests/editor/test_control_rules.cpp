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
  for (FieldControl* field : {&w.Edit3, &w.Edit11, &w.Edit5, &w.Edit12, &w.Edit15, &w.Edit20,
                              &w.Edit21, &w.Edit22, &w.Edit17, &w.Edit16, &w.Edit18, &w.Edit19,
                              &w.Edit13, &w.Edit14, &w.Edit1, &w.Edit8, &w.Edit9, &w.Edit10}) {
    SCOPED_TRACE(field->widget()->objectName().toStdString());
    w.clearUnsavedChanges();
    type(*field, QStringLiteral("4"));
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
  // The frequency field shows only with a snapshot box.
  click(w.CheckBox19);
  w.clearUnsavedChanges();
  type(w.Edit23, QStringLiteral("4"));
  EXPECT_TRUE(w.hasUnsavedChanges());

  for (ListControl* list : {&w.ComboBox1, &w.ComboBox4, &w.ComboBox2, &w.ComboBoxClumpType}) {
    SCOPED_TRACE(list->widget()->objectName().toStdString());
    w.clearUnsavedChanges();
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
  for (CheckControl* box : {&w.CheckBox4, &w.CheckBox5, &w.CheckBox6, &w.CheckBox7, &w.CheckBox8,
                            &w.CheckBox10, &w.CheckBox11, &w.CheckBox18}) {
    SCOPED_TRACE(box->widget()->objectName().toStdString());
    check(*box);
    click(*box);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
}

TEST_F(RulesTest, ThresholdEnabledSwitchesSaveOnOnlyThroughTheZeroItWrites) {
  Tmain& w = window();
  click(w.CheckBox3);
  EXPECT_TRUE(w.Edit13.isEnabled() && w.Edit14.isEnabled() && w.Edit1.isEnabled());
  EXPECT_FALSE(w.hasUnsavedChanges());

  preset(w.Edit13, QStringLiteral("250"));
  preset(w.Edit14, QStringLiteral("14"));
  click(w.CheckBox3);
  EXPECT_FALSE(w.Edit13.isEnabled() || w.Edit14.isEnabled() || w.Edit1.isEnabled());
  EXPECT_EQ(w.Edit13.text(), QStringLiteral("0"));
  EXPECT_EQ(w.Edit14.text(), QStringLiteral("14"));
  EXPECT_EQ(w.Edit1.text(), QStringLiteral("1"));
  EXPECT_TRUE(w.hasUnsavedChanges());

  check(w.CheckBox3);
  click(w.CheckBox3);  // Edit13 already reads "0"
  EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, SpecifyRandomSeed) {
  Tmain& w = window();
  check(w.CheckBox9);
  EXPECT_TRUE(w.Edit9.isEnabled());
  EXPECT_FALSE(w.hasUnsavedChanges());
  click(w.CheckBox9);
  EXPECT_FALSE(w.Edit9.isEnabled());
  EXPECT_EQ(w.Edit9.text(), QStringLiteral("-1"));
  EXPECT_TRUE(w.hasUnsavedChanges());
  check(w.CheckBox9);
  EXPECT_TRUE(w.Edit9.isEnabled());
  EXPECT_EQ(w.Edit9.text(), QStringLiteral("-1"));
  click(w.CheckBox9);  // already "-1"
  EXPECT_FALSE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, BestScoreSpeedupSwitchesSaveOnEvenWhenTheFieldReadsMinusOne) {
  Tmain& w = window();
  check(w.CheckBox14);
  EXPECT_TRUE(w.Edit10.isEnabled());
  preset(w.Edit10, QStringLiteral("-1"));
  click(w.CheckBox14);
  EXPECT_FALSE(w.Edit10.isEnabled());
  EXPECT_EQ(w.Edit10.text(), QStringLiteral("-1"));
  EXPECT_TRUE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, OptionalFileBoxesEnableTheirFieldAndBrowseButton) {
  Tmain& w = window();
  const struct {
    CheckControl* box;
    FieldControl* field;
    QPushButton* browse;
  } pairs[] = {{&w.CheckBox12, &w.Edit21, w.Button9}, {&w.CheckBox13, &w.Edit22, w.Button10}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.box->widget()->objectName().toStdString());
    check(*pair.box);
    EXPECT_TRUE(pair.field->isEnabled() && pair.browse->isEnabled());
    click(*pair.box);
    EXPECT_FALSE(pair.field->isEnabled() || pair.browse->isEnabled());
    EXPECT_TRUE(w.hasUnsavedChanges());
    EXPECT_EQ(pair.field->text(), pair.field->widget()->objectName());  // text untouched
  }
}

TEST_F(RulesTest, AlgorithmBoxesShowTheirLabelOrEnableTheirList) {
  Tmain& w = window();
  pick(w.ComboBox1, 3);
  pick(w.ComboBox4, 2);
  check(w.cbxAnnealOn);
  check(w.cbxHeuroOn);
  check(w.cbxItImpOn);
  const QString annealingTexts = w.Edit5.text() + w.Edit4.text() + w.Edit6.text();

  click(w.cbxAnnealOn);
  EXPECT_FALSE(w.Label19.isVisible());
  EXPECT_TRUE(w.hasUnsavedChanges());
  EXPECT_EQ(w.Edit5.text() + w.Edit4.text() + w.Edit6.text(), annealingTexts);
  EXPECT_EQ(w.PageControl1->isTabEnabled(2), true);

  w.clearUnsavedChanges();
  click(w.cbxHeuroOn);
  click(w.cbxItImpOn);
  EXPECT_FALSE(w.ComboBox1.isEnabled());
  EXPECT_FALSE(w.ComboBox4.isEnabled());
  EXPECT_EQ(w.ComboBox1.itemIndex(), 3);
  EXPECT_EQ(w.ComboBox1.text(), QStringLiteral("Best Rarity"));
  EXPECT_EQ(w.ComboBox4.itemIndex(), 2);
  EXPECT_TRUE(w.hasUnsavedChanges());

  click(w.cbxAnnealOn);
  click(w.cbxHeuroOn);
  EXPECT_TRUE(w.Label19.isVisible());
  EXPECT_TRUE(w.ComboBox1.isEnabled());
}

TEST_F(RulesTest, EitherSnapshotBoxShowsTheFrequency) {
  Tmain& w = window();
  EXPECT_TRUE(w.Label29.isVisible());  // before the first load: label shown, field hidden
  EXPECT_FALSE(w.Edit23.isVisible());
  preset(w.Edit23, QStringLiteral("500"));

  const struct {
    CheckControl* box;
    bool shown;
  } steps[] = {{&w.CheckBox19, true},  {&w.CheckBox20, true}, {&w.CheckBox19, true},
               {&w.CheckBox20, false}, {&w.CheckBox20, true}, {&w.CheckBox20, false}};
  for (const auto& step : steps) {
    w.clearUnsavedChanges();
    click(*step.box);
    EXPECT_EQ(w.Edit23.isVisible(), step.shown);
    EXPECT_EQ(w.Label29.isVisible(), step.shown);
    EXPECT_TRUE(w.hasUnsavedChanges());
  }
  EXPECT_EQ(w.Edit23.text(), QStringLiteral("500"));
}

TEST_F(RulesTest, CodeThatSetsABoxToItsStateOrAFieldToItsTextRunsNothing) {
  Tmain& w = window();
  check(w.CheckBox14);
  w.CheckBox14.setChecked(true);
  w.CheckBox3.setChecked(false);
  w.Edit13.setText(QStringLiteral("13"));
  w.cbxAnnealOn.setChecked(false);
  EXPECT_FALSE(w.hasUnsavedChanges());
  w.Edit13.setText(QStringLiteral("0"));
  EXPECT_TRUE(w.hasUnsavedChanges());
}

TEST_F(RulesTest, TheFileStyleIsTheChosenRadioItem) {
  Tmain& w = window();
  EXPECT_EQ(w.fileStyle(), FileStyle::Freeform);
  click(w.RadioGroup1Formatted);
  EXPECT_EQ(w.fileStyle(), FileStyle::Formatted);
  click(w.RadioGroup1Formatted);
  EXPECT_EQ(w.fileStyle(), FileStyle::Formatted);
  click(w.RadioGroup1Freeform);
  EXPECT_EQ(w.fileStyle(), FileStyle::Freeform);
}

TEST_F(RulesTest, PagesAndTheMemoLeaveSaveAlone) {
  Tmain& w = window();
  QTabBar* tabs = w.PageControl1->tabBar();
  for (int page = w.PageControl1->count() - 1; page >= 0; --page)
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
  reveal(w.Memo1);
  w.Memo1->setFocus();
  QTest::keyClicks(w.Memo1, QStringLiteral("a note"));
  EXPECT_EQ(w.Memo1->toPlainText(), QStringLiteral("a note"));
  EXPECT_FALSE(w.hasUnsavedChanges());
}

}  // namespace
}  // namespace velmor::test
