// The annealing calculator as the user meets it on the "Annealing" page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;

// The schedule is the initial temperature in Edit4, the cooling factor in Edit6 and the number of
// decreases in Edit2; Label16 shows the final temperature. CheckBox2 turns the calculation round,
// so that Edit7 holds the wanted final temperature and Edit6 is computed from it. CheckBox1
// switches to adaptive annealing.
class CalculatorTest : public WindowTest {
 protected:
  // The schedule as it stands before the user's last keystroke; nothing has run yet.
  void arrange(const QString& initial, const QString& cooling, const QString& decreases) {
    preset(window().annealing().Edit4, initial);
    preset(window().annealing().Edit6, cooling);
    preset(window().annealing().Edit2, decreases);
    // A marker: a caption that still reads "before" afterwards proves that no result was written.
    window().annealing().Label16.setCaption(QStringLiteral("before"));
  }

  // Checks "Set Cooling From Final Temperature" with an empty final temperature on show, so
  // that the copy into Edit7 computes nothing.
  void coolFromFinal() {
    window().annealing().Label16.setCaption(QString());
    click(window().annealing().CheckBox2);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(window().annealing().CheckBox2.isChecked());
    ASSERT_EQ(window().annealing().Edit7.text(), QString());
    settle();
  }

  // Forgets recorded boxes and unsaved changes, so that later expectations speak only of the
  // action that follows.
  void settle() {
    interaction_.clearRecord();
    window().clearUnsavedChanges();
  }

  // An empty result means no error box, which lets the case tables write "" for a row without one.
  QString lastError() const {
    const auto errors = interaction_.texts(Kind::Error);
    return errors.empty() ? QString() : errors.back();
  }
};

TEST_F(CalculatorTest, ShowsTheFinalTemperatureInExtendedPrecision) {
  type(window().annealing().Edit4, QStringLiteral("1000"));
  type(window().annealing().Edit6, QStringLiteral("0.9"));
  type(window().annealing().Edit2, QStringLiteral("100"));
  // 1000 * 0.9^100, shown with 15 significant digits.
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("0.0265613988875875"));
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_TRUE(window().hasUnsavedChanges());

  // The copy into Edit7 gives back the cooling factor on show, so nothing further runs.
  settle();
  click(window().annealing().CheckBox2);
  EXPECT_EQ(window().annealing().Edit7.text(), QStringLiteral("0.0265613988875875"));
  EXPECT_EQ(window().annealing().Edit6.text(), QStringLiteral("0.9"));
  EXPECT_TRUE(window().annealing().Edit7.isEnabled());
  EXPECT_FALSE(window().annealing().Edit6.isEnabled());
  EXPECT_FALSE(window().hasUnsavedChanges());
  EXPECT_TRUE(interaction_.boxes().empty());
}

// The rule is t * c^n. The rows also pin the order of its checks: a negative cooling factor ends
// it before the initial temperature is read, so "abc" goes unnoticed with "-0.5", while an empty
// initial temperature raises an error with "0.9".
TEST_F(CalculatorTest, FinalTemperatureRule) {
  struct Case {
    const char* initial;
    const char* cooling;
    const char* decreases;  // typed last
    const char* label;
    const char* error;  // the error box, or "" for none
  };
  // For "-2" decreases, 1000 / 0.5^2 is 4000, and with cooling 0 the same division has 0^2 below
  // the line. 1E300^20 would be 1E6000, past the extended range, while 0.1^6000 is 1E-6000 and
  // sinks to 0.
  const Case cases[] = {
      {"1000", "0.9", "0", "1000", ""},   // power(c, 0) is 1
      {"1000", "0.5", "-2", "4000", ""},  // t / c^|n|
      {"1000", "0", "-2", "before", "Floating point division by zero."},
      {"1000", "0", "5", "0", ""},
      {"1000", "-0.5", "5", "before", ""},  // negative cooling: nothing computed
      {"abc", "-0.5", "5", "before", ""},   // ... and the initial temperature not read
      {"0", "0.9", "5", "before", ""},      // initial temperature 0 or less
      {"-3", "0.9", "5", "before", ""},
      {"1000", "0.9", "2.5", "before", "'2.5' is not a valid integer value."},
      {"1000", "0.9", "", "before", "'' is not a valid integer value."},
      {"", "0.9", "5", "before", "'' is not a valid floating point value."},
      {"1E400", "1", "1", "1E400", ""},  // beyond a double, within the extended range
      {"10", "1E300", "20", "before", "Floating point overflow."},
      {"1000", "0.1", "6000", "0", ""},  // too small becomes 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " " + c.cooling + " " + c.decreases);
    arrange(QString::fromLatin1(c.initial), QString::fromLatin1(c.cooling), QString());
    // All rows share one window, so an error box from the row before would otherwise be taken for
    // this row's.
    settle();
    typeLast(window().annealing().Edit2, QString::fromLatin1(c.decreases));
    EXPECT_EQ(window().annealing().Label16.caption(), QString::fromLatin1(c.label));
    EXPECT_EQ(lastError(), QString::fromLatin1(c.error));
    EXPECT_LE(interaction_.boxes().size(), 1U);
    // The rule switches the unsaved-changes state on unless it failed.
    EXPECT_EQ(window().hasUnsavedChanges(), *c.error == '\0');
  }
}

TEST_F(CalculatorTest, BothInitialTemperatureAndCoolingFactorRunTheFinalTemperatureRule) {
  arrange(QStringLiteral("100"), QStringLiteral("0.5"), QStringLiteral("2"));
  typeLast(window().annealing().Edit4, QStringLiteral("1000"));
  // 1000 * 0.5^2; with the factor 0.1 typed next it becomes 1000 * 0.1^2, which is 10.
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("250"));
  typeLast(window().annealing().Edit6, QStringLiteral("0.1"));
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("10"));
}

TEST_F(CalculatorTest, CoolingFactorFromTheWantedFinalTemperature) {
  struct Case {
    const char* initial;
    const char* decreases;
    const char* wanted;   // typed last into Edit7
    const char* cooling;  // Edit6 afterwards
    const char* error;
    bool saveOn;
  };
  // The factor is (f / t)^(1 / n). For a wanted 0.001 that is (0.001 / 1000)^(1 / 100), or
  // 10^-0.06, about 0.871. With -2 decreases it is (1000 / 10)^(1 / 2), which is 10. With 2.5 it
  // is 0.01^0.4, about 0.158, which reaches Edit6 before the final temperature rule rejects "2.5"
  // as an integer.
  const Case cases[] = {
      // The cooling factor text comes out as it stood: nothing further runs.
      {"1000", "100", "0.0265613988875875", "0.9", "", false},
      {"1000", "100", "0.001", "0.870963589956081", "", true},
      {"1000", "-2", "10", "10", "", true},  // the |n|-th root of t / f
      {"1000", "0", "5", "0.9", "Floating point division by zero.", false},
      {"0", "100", "5", "0.9", "Floating point division by zero.", false},
      {"abc", "100", "5", "0.9", "'abc' is not a valid floating point value.", false},
      {"1000", "100", "", "0.9", "", false},  // empty: nothing at all
      {"1000", "100", "0", "0.9", "", false},
      {"1000", "100", "-1", "0.9", "", false},
      // 2.5 decreases compute a cooling factor, whose own rule then fails on the integer.
      {"1000", "2.5", "10", "0.158489319246111", "'2.5' is not a valid integer value.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " " + c.decreases + " " + c.wanted);
    arrange(QString::fromLatin1(c.initial), QStringLiteral("0.9"),
            QString::fromLatin1(c.decreases));
    coolFromFinal();
    // coolFromFinal has blanked the caption, so the marker is put back before the keystroke under
    // test.
    window().annealing().Label16.setCaption(QStringLiteral("before"));
    typeLast(window().annealing().Edit7, QString::fromLatin1(c.wanted));
    EXPECT_EQ(window().annealing().Edit6.text(), QString::fromLatin1(c.cooling));
    EXPECT_EQ(lastError(), QString::fromLatin1(c.error));
    EXPECT_EQ(window().hasUnsavedChanges(), c.saveOn);
    // Where the state is on, the new factor has also run the final temperature rule and replaced
    // the caption. In the "2.5" row Edit6 changes, but that rule fails before it reaches the
    // caption.
    if (!c.saveOn) {
      EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("before"));
    }
    // The next row needs the box unchecked, because coolFromFinal clicks it and expects it to end
    // up checked.
    click(window().annealing().CheckBox2);  // back to typing the cooling factor
  }
}

TEST_F(CalculatorTest, DecreasesRecomputeWhicheverSideIsTypedInto) {
  arrange(QStringLiteral("1000"), QStringLiteral("0.5"), QStringLiteral("1"));
  // 1000 * 0.5^3 is 125, and the cooling factor stays as typed.
  typeLast(window().annealing().Edit2, QStringLiteral("3"));
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("125"));
  EXPECT_EQ(window().annealing().Edit6.text(), QStringLiteral("0.5"));

  // From here the same edit of the decreases starts from Edit7 and overwrites Edit6.
  coolFromFinal();
  preset(window().annealing().Edit7, QStringLiteral("1"));
  typeLast(window().annealing().Edit2, QStringLiteral("1"));
  // (1 / 1000) ^ (1 / 1): the cooling factor, then the final temperature from it.
  EXPECT_EQ(window().annealing().Edit6.text(), QStringLiteral("0.001"));
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("1"));
  EXPECT_TRUE(window().hasUnsavedChanges());
}

TEST_F(CalculatorTest, AdaptiveAnnealingGreysTheScheduleAndKeepsTheCoolingChoice) {
  arrange(QStringLiteral("1000"), QStringLiteral("0.5"), QStringLiteral("2"));
  coolFromFinal();
  // Checking the box writes -1 as the initial temperature and greys both cooling fields along with
  // the choice between them. The decreases stay open to editing.
  click(window().annealing().CheckBox1);
  EXPECT_EQ(window().annealing().Edit4.text(), QStringLiteral("-1"));
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("adaptive annealing"));
  EXPECT_FALSE(window().annealing().Edit4.isEnabled());
  EXPECT_FALSE(window().annealing().Edit6.isEnabled());
  EXPECT_FALSE(window().annealing().Edit7.isEnabled());
  EXPECT_FALSE(window().annealing().CheckBox2.isEnabled());
  EXPECT_TRUE(window().annealing().CheckBox2.isChecked());
  EXPECT_TRUE(window().annealing().Edit2.isEnabled());
  EXPECT_TRUE(window().hasUnsavedChanges());

  click(window().annealing().CheckBox2);  // greyed: the click does nothing
  EXPECT_TRUE(window().annealing().CheckBox2.isChecked());
}

TEST_F(CalculatorTest, AdaptiveAnnealingOffPutsBackAnInitialTemperatureOfOne) {
  arrange(QStringLiteral("1000"), QStringLiteral("0.5"), QStringLiteral("2"));
  click(window().annealing().CheckBox1);
  settle();
  click(window().annealing().CheckBox1);
  // The earlier 1000 is not brought back. The new text runs the final temperature rule, which
  // replaces the caption set by the box.
  EXPECT_EQ(window().annealing().Edit4.text(), QStringLiteral("1"));
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("0.25"));  // 0.5 ^ 2 for 1
  EXPECT_TRUE(window().annealing().Edit4.isEnabled());
  EXPECT_TRUE(window().annealing().CheckBox2.isEnabled());
  // Which of the two fields is enabled again follows CheckBox2, unchecked here; when it is
  // checked, Edit7 comes back instead.
  EXPECT_TRUE(window().annealing().Edit6.isEnabled());
  EXPECT_FALSE(window().annealing().Edit7.isEnabled());
  EXPECT_TRUE(window().hasUnsavedChanges());
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_F(CalculatorTest, AdaptiveAnnealingChangesNothingWhenTheFieldAlreadyReadsItsValue) {
  // Edit4 already holds the -1 that the box writes, so its text does not change and the field's
  // own rule does not run. The caption from the box is all that is left to see.
  arrange(QStringLiteral("-1"), QStringLiteral("0.5"), QStringLiteral("2"));
  settle();
  click(window().annealing().CheckBox1);
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("adaptive annealing"));
  EXPECT_FALSE(window().hasUnsavedChanges());

  // The same for unchecking, which writes 1: without a text change nothing replaces the interim
  // caption, and it stays on show.
  preset(window().annealing().Edit4, QStringLiteral("1"));
  click(window().annealing().CheckBox1);
  EXPECT_EQ(window().annealing().Label16.caption(),
            QStringLiteral("compute final an set things up "));
  EXPECT_FALSE(window().hasUnsavedChanges());
}

// The negative cooling factor is what keeps the interim caption in place: the final temperature
// rule gives up on -0.5 without writing a result. With CheckBox2 checked, that caption is then
// copied into Edit7, where it fails to convert.
TEST_F(CalculatorTest, UncheckingAdaptiveCopiesAnUnfinishedCaptionIntoTheWantedTemperature) {
  arrange(QStringLiteral("1000"), QStringLiteral("-0.5"), QStringLiteral("2"));
  coolFromFinal();
  click(window().annealing().CheckBox1);
  settle();
  click(window().annealing().CheckBox1);
  EXPECT_EQ(window().annealing().Edit7.text(), QStringLiteral("compute final an set things up "));
  EXPECT_EQ(
      lastError(),
      QStringLiteral("'compute final an set things up ' is not a valid floating point value."));
  // The fields have changed over even though the copied text raised an error.
  EXPECT_TRUE(window().annealing().Edit7.isEnabled());
  EXPECT_FALSE(window().annealing().Edit6.isEnabled());
}

TEST_F(CalculatorTest, AdaptiveWithCoolingFromFinalComputesANegativeRatio) {
  arrange(QStringLiteral("1000"), QStringLiteral("0.9"), QStringLiteral("100"));
  coolFromFinal();
  typeLast(window().annealing().Edit7, QStringLiteral("0.5"));
  click(window().annealing().CheckBox1);
  ASSERT_EQ(window().annealing().Edit4.text(), QStringLiteral("-1"));
  settle();

  // The ratio is 0.5 / -1, or -0.5, and its 50th root has a fractional exponent, which a negative
  // base does not allow.
  typeLast(window().annealing().Edit2, QStringLiteral("50"));
  EXPECT_EQ(lastError(), QStringLiteral("Invalid floating point operation."));

  // With one decrease the exponent is whole: a negative cooling factor, nothing computed.
  settle();
  // (-0.5)^(1 / 1) is -0.5. Writing it to Edit6 starts the final temperature rule, which stops at
  // a negative factor and so leaves the adaptive caption alone.
  typeLast(window().annealing().Edit2, QStringLiteral("1"));
  EXPECT_EQ(window().annealing().Edit6.text(), QStringLiteral("-0.5"));
  EXPECT_EQ(window().annealing().Label16.caption(), QStringLiteral("adaptive annealing"));
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_TRUE(window().hasUnsavedChanges());
}

}  // namespace
}  // namespace velmor::test
