// Showing a parameter set: every value in its control, and the rules the show's changes run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "editor/annealing_power.h"
#include "params/decimal_separator.h"
#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

using ShowTest = WindowTest;

// Pairs the object name of a line edit with the text it should show, given in UTF-8.
struct TextExpectation {
  const char* field;
  const char* text;
};

// A failed ASSERT leaves only this helper, so the calling test goes on with its next check. The
// fields are found by object name anywhere in the window, whatever page they are on.
void ExpectTexts(Tmain& w, const std::vector<TextExpectation>& expectations) {
  for (const TextExpectation& e : expectations) {
    const QLineEdit* field = w.findChild<QLineEdit*>(QString::fromLatin1(e.field));
    ASSERT_NE(field, nullptr) << e.field;
    EXPECT_EQ(field->text(), QString::fromUtf8(e.text)) << e.field;
  }
}

// What every step after the annealing steps puts on show for SampleSet().
const std::vector<TextExpectation> kLaterSteps = {
    {"Edit11", "10"},        {"Edit13", "250"},      {"Edit14", "14"},     {"Edit1", "1.5"},
    {"Edit17", "in/data"},   {"Edit18", "out/data"}, {"Edit19", "0.95"},   {"Edit23", "5000"},
    {"Edit16", "run1"},      {"Edit12", "spec.dat"}, {"Edit15", "pu.dat"}, {"Edit20", "puvspr.dat"},
    {"Edit21", "block.dat"}, {"Edit22", "bound.dat"}};

// Shared by tests that alter only annealing values. A set passed to the show before this call must
// keep the sample's values for everything else, and the fields shown before or during the
// annealing steps are left to the caller.
void ExpectLaterSteps(Tmain& w) {
  ExpectTexts(w, kLaterSteps);
  EXPECT_TRUE(w.costThreshold().CheckBox3.isChecked());
  EXPECT_EQ(w.output().ComboBox2.itemIndex(), 1);
  // All three boxes on is run mode 2.
  EXPECT_TRUE(w.runOptions().cbxAnnealOn.isChecked() && w.runOptions().cbxHeuroOn.isChecked() &&
              w.runOptions().cbxItImpOn.isChecked());
  EXPECT_EQ(w.runOptions().ComboBox1.itemIndex(), 4);
  // CheckBox10 stays clear although several save flags are on: it takes a flag of 2, not 1, to
  // check it. CheckBox19 being on is what makes Edit23 visible below.
  const std::vector<std::pair<const char*, bool>> boxes = {
      {"CheckBox4", true},   {"CheckBox5", true},   {"CheckBox6", false}, {"CheckBox7", true},
      {"CheckBox8", false},  {"CheckBox11", true},  {"CheckBox18", true}, {"CheckBox19", true},
      {"CheckBox20", false}, {"CheckBox10", false}, {"CheckBox12", true}, {"CheckBox13", true}};
  for (const auto& [box, checked] : boxes)
    EXPECT_EQ(w.findChild<QCheckBox*>(QString::fromLatin1(box))->isChecked(), checked) << box;
  EXPECT_EQ(w.runOptions().ComboBox4.itemIndex(), 3);
  EXPECT_EQ(w.misc().ComboBoxClumpType.itemIndex(), 2);
  EXPECT_TRUE(w.output().Edit23.isVisible());
}

TEST_F(ShowTest, PutsEveryValueOfAFreeformSetIntoItsControl) {
  show(SampleSet());
  Tmain& w = window();
  ExpectTexts(w, {{"Edit3", "0.25"},
                  {"Edit8", "0.5"},
                  {"Edit10", "12.5"},
                  {"Edit9", "7"},
                  {"Edit5", "1000000"},
                  {"Edit4", "1000"},
                  {"Edit6", "0.9"},
                  {"Edit2", "100"}});
  ExpectLaterSteps(w);
  // The final temperature is derived, not stored: 1000 * 0.9^100, written with 15 significant
  // digits.
  EXPECT_EQ(w.annealing().Label16.caption(), QStringLiteral("0.0265613988875875"));
  EXPECT_EQ(w.runOptions().ComboBox1.text(), QStringLiteral("Ave Rarity"));
  EXPECT_EQ(w.output().ComboBox2.text(), QStringLiteral("Results Only"));
  // The sample's best score 12.5 and seed 7 are not negative, so both count as given: their boxes
  // are checked and their fields enabled.
  EXPECT_TRUE(w.misc().CheckBox14.isChecked() && w.misc().Edit10.isEnabled());
  EXPECT_TRUE(w.misc().CheckBox9.isChecked() && w.misc().Edit9.isEnabled());
  EXPECT_FALSE(w.annealing().CheckBox1.isChecked());
  EXPECT_TRUE(w.input().Edit21.isEnabled() && w.input().Button9->isEnabled());
  EXPECT_TRUE(w.runOptions().Label19.isVisible() && w.output().Label29.isVisible());
  EXPECT_TRUE(w.hasUnsavedChanges());  // the rules ran; the load clears it afterwards
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_F(ShowTest, NumbersFollowTheUsersDecimalSeparator) {
  // The separator is set through a free function, not on the window, so it is put back to a point
  // at the end for the tests that run later in the same process.
  SetDecimalSeparator(',');
  show(SampleSet());
  Tmain& w = window();
  EXPECT_EQ(w.problem().Edit3.text(), QStringLiteral("0,25"));
  EXPECT_EQ(w.annealing().Edit6.text(), QStringLiteral("0,9"));
  EXPECT_EQ(w.annealing().Label16.caption(), QStringLiteral("0,0265613988875875"));
  type(w.misc().Edit8, QStringLiteral("0,75"));
  w.GatherParameters(FileStyle::Freeform);
  // "0,25" was written by the show and "0,75" was typed; both are read with the same separator, so
  // the set holds plain numbers again.
  EXPECT_EQ(w.parameters().blm, 0.25);
  EXPECT_EQ(w.parameters().prop, 0.75);
  SetDecimalSeparator('.');
}

TEST_F(ShowTest, ShowingTheSameSetAgainRunsNoRule) {
  show(SampleSet());
  // The first show changed controls, and the rules it ran marked the window as changed. The second
  // finds each control holding its value already, so no handler runs and the mark stays clear.
  window().clearUnsavedChanges();
  show(SampleSet());
  EXPECT_FALSE(window().hasUnsavedChanges());
}

TEST_F(ShowTest, RunModeInBothDirectionsForEveryCode) {
  struct Case {
    int code;
    bool annealing, heuristic, improvement;
    // The code expected back from the gather; it differs from the shown one only for 7, which is
    // no run mode and comes back as -1.
    int gathered;
  };
  // The codes 0 to 6 cover the seven combinations with at least one box on, each exactly once.
  // That is why the boxes can be turned back into a code, and why no box at all means -1.
  const Case cases[] = {
      {0, true, true, false, 0},  {1, true, false, true, 1},     {2, true, true, true, 2},
      {3, false, true, false, 3}, {4, false, false, true, 4},    {5, false, true, true, 5},
      {6, true, false, false, 6}, {-1, false, false, false, -1}, {7, false, false, false, -1}};
  for (FileStyle style : {FileStyle::Freeform, FileStyle::Formatted}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("run mode " + std::to_string(c.code) +
                   (style == FileStyle::Freeform ? " freeform" : " formatted"));
      TRunParameters set = SampleSet();
      set.runopts = c.code;
      show(set, style);
      Tmain& w = window();
      EXPECT_EQ(w.runOptions().cbxAnnealOn.isChecked(), c.annealing);
      EXPECT_EQ(w.runOptions().Label19.isVisible(), c.annealing);
      EXPECT_EQ(w.runOptions().cbxHeuroOn.isChecked(), c.heuristic);
      EXPECT_EQ(w.runOptions().ComboBox1.isEnabled(), c.heuristic);
      EXPECT_EQ(w.runOptions().cbxItImpOn.isChecked(), c.improvement);
      EXPECT_EQ(w.runOptions().ComboBox4.isEnabled(), c.improvement);
      // 99 is no run mode, so a gather that skipped the field would show up in the next check.
      w.parameters().runopts = 99;
      w.GatherParameters(style);
      EXPECT_EQ(w.parameters().runopts, c.gathered);
    }
  }
}

TEST_F(ShowTest, ArcViewFormatLooksAtEachStylesOwnFlags) {
  struct Case {
    // A pointer to member lets one loop raise each flag of the set in turn.
    std::int32_t TRunParameters::*flag;
    const char* name;
    bool formatted;  // checked by a formatted show
    bool freeform;   // checked by a freeform show
  };
  // Each style tests its own choice of flags: savesummary counts only for the formatted show,
  // savelog only for the freeform one, and the two snapshot flags for neither.
  const Case cases[] = {
      {&TRunParameters::savesen, "savesen", true, true},
      {&TRunParameters::savespecies, "savespecies", true, true},
      {&TRunParameters::savesummary, "savesummary", true, false},
      {&TRunParameters::savesumsoln, "savesumsoln", true, true},
      {&TRunParameters::savebest, "savebest", true, true},
      {&TRunParameters::saverun, "saverun", true, true},
      {&TRunParameters::savelog, "savelog", false, true},
      {&TRunParameters::savesnapsteps, "savesnapsteps", false, false},
      {&TRunParameters::savesnapchanges, "savesnapchanges", false, false},
  };
  for (const Case& c : cases) {
    for (FileStyle style : {FileStyle::Formatted, FileStyle::Freeform}) {
      SCOPED_TRACE(std::string(c.name) +
                   (style == FileStyle::Freeform ? " freeform" : " formatted"));
      TRunParameters set = SampleSet();
      // The box starts checked, so a show that leaves it checked is seen too.
      set.saverun = 2;
      // A freeform show tests saverun, so its 2 is sure to check the box.
      show(set, FileStyle::Freeform);
      ASSERT_TRUE(window().output().CheckBox10.isChecked());
      // Back to 1, so that the flag under test is the only one at 2 that this test sets. For the
      // saverun row the next line raises it again.
      set.saverun = 1;
      set.*c.flag = 2;
      show(set, style);
      EXPECT_EQ(window().output().CheckBox10.isChecked(),
                style == FileStyle::Formatted ? c.formatted : c.freeform);
    }
  }
}

TEST_F(ShowTest, SaveFlagsGatherAsOneOrTwoByArcView) {
  TRunParameters set = SampleSet();
  set.savesummary = 2;  // untested in the freeform style
  set.savebest = 3;
  show(set);
  Tmain& w = window();
  // savesummary holds 2 but the freeform show does not test it, and the 3 in savebest switches its
  // own box on without counting as the ArcView value 2.
  EXPECT_FALSE(w.output().CheckBox10.isChecked());
  EXPECT_TRUE(w.output().CheckBox5.isChecked());
  w.GatherParameters(FileStyle::Freeform);
  // With the ArcView box clear, a checked flag gathers as 1, so neither the 2 nor the 3 from the
  // set survives. An unchecked one gathers as 0.
  EXPECT_EQ(w.parameters().savesummary, 1);
  EXPECT_EQ(w.parameters().savebest, 1);
  EXPECT_EQ(w.parameters().savespecies, 0);

  // The ArcView box changes only what a checked flag is worth, 2 instead of 1. Unchecked flags
  // stay 0, as the last two checks show.
  click(w.output().CheckBox10);
  w.GatherParameters(FileStyle::Freeform);
  const TRunParameters& p = w.parameters();
  for (std::int32_t flag :
       {p.saverun, p.savebest, p.savesummary, p.savesen, p.savesumsoln, p.savelog, p.savesnapsteps})
    EXPECT_EQ(flag, 2);
  EXPECT_EQ(p.savespecies, 0);
  EXPECT_EQ(p.savesnapchanges, 0);
}

TEST_F(ShowTest, ClearingThresholdEnabledWritesZeroOverTheThresholdJustShown) {
  Tmain& w = window();
  TRunParameters set = SampleSet();
  show(set);  // 250: checked, enabled
  ASSERT_TRUE(w.costThreshold().CheckBox3.isChecked() && w.costThreshold().Edit13.isEnabled());

  set.costthresh = -2;
  // Edit13 first gets "-2", then the box goes from checked to clear, and its handler writes "0"
  // over the value just shown. The gather therefore returns 0, not -2.
  show(set);
  EXPECT_FALSE(w.costThreshold().CheckBox3.isChecked());
  EXPECT_EQ(w.costThreshold().Edit13.text(), QStringLiteral("0"));
  EXPECT_FALSE(w.costThreshold().Edit13.isEnabled() || w.costThreshold().Edit14.isEnabled() ||
               w.costThreshold().Edit1.isEnabled());
  EXPECT_EQ(w.GatherParameters(FileStyle::Freeform).costthresh, 0.0);

  show(set);  // already cleared: the -2 stays
  EXPECT_EQ(w.costThreshold().Edit13.text(), QStringLiteral("-2"));
  EXPECT_EQ(w.GatherParameters(FileStyle::Freeform).costthresh, -2.0);

  // A positive threshold checks the box again, which enables all three fields and leaves the shown
  // 0.5 alone.
  set.costthresh = 0.5;
  show(set);
  EXPECT_TRUE(w.costThreshold().CheckBox3.isChecked() && w.costThreshold().Edit13.isEnabled() &&
              w.costThreshold().Edit14.isEnabled() && w.costThreshold().Edit1.isEnabled());
  EXPECT_EQ(w.costThreshold().Edit13.text(), QStringLiteral("0.5"));
}

TEST_F(ShowTest, ANegativeSeedAfterASpecifiedOneShowsMinusOne) {
  Tmain& w = window();
  // The rows build on each other and must stay in this order. The first -5 meets a clear box, so
  // no rule runs and the text stays. After 7 has checked it, the second -5 clears it, and the
  // handler writes "-1" over the shown value. A seed of 0 counts as specified.
  const struct {
    std::int32_t seed;
    const char* shown;
    bool specified;
  } steps[] = {{-5, "-5", false}, {7, "7", true}, {-5, "-1", false}, {0, "0", true}};
  TRunParameters set = SampleSet();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.seed);
    set.iseed = step.seed;
    show(set);
    EXPECT_EQ(w.misc().Edit9.text(), QString::fromLatin1(step.shown));
    EXPECT_EQ(w.misc().CheckBox9.isChecked(), step.specified);
    EXPECT_EQ(w.misc().Edit9.isEnabled(), step.specified);
  }
}

TEST_F(ShowTest, BestScoreBoxIsSetByTheFreeformShowOnly) {
  Tmain& w = window();
  TRunParameters set = SampleSet();
  // Zero is the edge case: it still counts as a given best score, and only a negative value clears
  // the box.
  set.outbest = 0;
  show(set);
  EXPECT_TRUE(w.misc().CheckBox14.isChecked() && w.misc().Edit10.isEnabled());
  EXPECT_EQ(w.misc().Edit10.text(), QStringLiteral("0"));

  set.outbest = -3;
  show(set);
  EXPECT_FALSE(w.misc().CheckBox14.isChecked() || w.misc().Edit10.isEnabled());
  // Clearing the checked box runs its rule, which replaces the "-3" just shown with "-1".
  EXPECT_EQ(w.misc().Edit10.text(), QStringLiteral("-1"));

  // A formatted show fills Edit10 but does not touch the box. That was left clear by the show
  // before, so the 5 appears in a disabled field.
  set.outbest = 5;
  show(set, FileStyle::Formatted);
  EXPECT_EQ(w.misc().Edit10.text(), QStringLiteral("5"));
  EXPECT_FALSE(w.misc().CheckBox14.isChecked() || w.misc().Edit10.isEnabled());
}

TEST_F(ShowTest, ANegativeInitialTemperatureTurnsAdaptiveAnnealingOn) {
  Tmain& w = window();
  TRunParameters set = SampleSet();
  // Any negative value would do: the adaptive box is switched on and its rule writes "-1" into the
  // field, so the gather returns -1 and the original -5 is gone.
  set.Tinit = -5;
  show(set);
  EXPECT_TRUE(w.annealing().CheckBox1.isChecked());
  EXPECT_EQ(w.annealing().Edit4.text(), QStringLiteral("-1"));
  EXPECT_EQ(w.annealing().Label16.caption(), QStringLiteral("adaptive annealing"));
  // All the inputs that adaptive annealing replaces are disabled together, the box for cooling
  // from the final temperature among them.
  EXPECT_FALSE(w.annealing().Edit4.isEnabled() || w.annealing().Edit6.isEnabled() ||
               w.annealing().Edit7.isEnabled() || w.annealing().CheckBox2.isEnabled());
  w.GatherParameters(FileStyle::Freeform);
  EXPECT_EQ(w.parameters().Tinit, -1.0);

  // The box stays as it is for a set that is not adaptive.
  set.Tinit = 500;
  show(set);
  EXPECT_TRUE(w.annealing().CheckBox1.isChecked());
  EXPECT_EQ(w.annealing().Edit4.text(), QStringLiteral("500"));
  // The shown temperature is 500 again, but the box is still on and keeps the field disabled.
  EXPECT_FALSE(w.annealing().Edit4.isEnabled());
}

TEST_F(ShowTest, OptionalNamesSetTheirBoxFieldAndBrowseButton) {
  Tmain& w = window();
  TRunParameters set = SampleSet();
  set.blockdefname.clear();
  show(set);
  // An empty name clears the box, and with it go the field and its browse button. The boundary
  // name is still set, so its own group has to stay enabled.
  EXPECT_FALSE(w.input().CheckBox12.isChecked() || w.input().Edit21.isEnabled() ||
               w.input().Button9->isEnabled());
  EXPECT_EQ(w.input().Edit21.text(), QString());
  EXPECT_TRUE(w.input().CheckBox13.isChecked() && w.input().Edit22.isEnabled() &&
              w.input().Button10->isEnabled());

  // Swaps the two names, so a single show has to turn one group on and the other off.
  set.blockdefname = "blocks.dat";
  set.boundaryname.clear();
  show(set);
  EXPECT_TRUE(w.input().CheckBox12.isChecked() && w.input().Edit21.isEnabled() &&
              w.input().Button9->isEnabled());
  EXPECT_FALSE(w.input().CheckBox13.isChecked() || w.input().Edit22.isEnabled() ||
               w.input().Button10->isEnabled());
}

TEST_F(ShowTest, ACodeOutsideAListSelectsNothingAndGathersAsMinusOne) {
  TRunParameters set = SampleSet();
  // The lists have no item for these codes, so nothing is selected. The gather reads the selected
  // index, so 9 and 8 are not kept and come back as -1.
  set.itimptype = 9;
  set.clumptype = 9;
  set.verbose = -1;
  set.heurotype = 8;
  show(set);
  Tmain& w = window();
  for (const ListControl* list : {&w.runOptions().ComboBox4, &w.misc().ComboBoxClumpType,
                                  &w.output().ComboBox2, &w.runOptions().ComboBox1})
    EXPECT_EQ(list->itemIndex(), -1) << list->widget()->objectName().toStdString();
  w.GatherParameters(FileStyle::Freeform);
  EXPECT_EQ(w.parameters().itimptype, -1);
  EXPECT_EQ(w.parameters().clumptype, -1);
  EXPECT_EQ(w.parameters().verbose, -1);
  EXPECT_EQ(w.parameters().heurotype, -1);
}

TEST_F(ShowTest, AFormattedShowLeavesTheFreeformOnlyControlsAlone) {
  Tmain& w = window();
  show(SampleSet());
  TRunParameters other;  // every number 0, every name empty
  other.runopts = 3;
  other.savesnapsteps = 0;
  show(other, FileStyle::Formatted);
  // The first six texts belong to freeform-only fields and survive from the first show. Edit16 and
  // Edit3 are carried by both styles and take the new set's empty name and 0.
  ExpectTexts(w, {{"Edit12", "spec.dat"},
                  {"Edit15", "pu.dat"},
                  {"Edit20", "puvspr.dat"},
                  {"Edit21", "block.dat"},
                  {"Edit22", "bound.dat"},
                  {"Edit23", "5000"},
                  {"Edit16", ""},
                  {"Edit3", "0"}});
  EXPECT_TRUE(w.output().CheckBox18.isChecked() && w.output().CheckBox19.isChecked() &&
              w.misc().CheckBox14.isChecked());
  EXPECT_EQ(w.runOptions().ComboBox4.itemIndex(), 3);
  EXPECT_EQ(w.misc().ComboBoxClumpType.itemIndex(), 2);
  EXPECT_TRUE(w.output().Edit23.isVisible());  // step 26 with the boxes as they stand

  w.GatherParameters(FileStyle::Formatted);
  EXPECT_EQ(w.parameters().specname, "");  // a formatted gather does not take them back
  EXPECT_EQ(w.parameters().savesnapfrequency, 0);
  // The two gathers read the same controls. The formatted one leaves these values in the set as
  // the formatted show put them there; the freeform one picks up what the first show left on
  // screen.
  w.GatherParameters(FileStyle::Freeform);
  EXPECT_EQ(w.parameters().specname, "spec.dat");
  EXPECT_EQ(w.parameters().savesnapfrequency, 5000);
}

TEST_F(ShowTest, WithCoolingFromFinalANewNumberOfDecreasesRecomputesTheCoolingFactor) {
  Tmain& w = window();
  show(SampleSet());
  // With this box on, the final temperature in Edit7 is an input and the cooling factor is
  // computed from it.
  click(w.annealing().CheckBox2);
  type(w.annealing().Edit7, QStringLiteral("0.001"));
  TRunParameters set = SampleSet();
  set.Titns = 50;
  // The factor 0.9 is shown first. The number of decreases then changes from 100 to 50 and its
  // rule overwrites the factor.
  show(set);
  // (0.001 / 1000) ^ (1 / 50) replaces the cooling factor of the set.
  EXPECT_EQ(w.annealing().Edit6.text(), QStringLiteral("0.758577575029184"));
  w.GatherParameters(FileStyle::Freeform);
  EXPECT_DOUBLE_EQ(w.parameters().Tcool, 0.758577575029184);
}

// A show always ends with the whole set on show, whatever the user left in the annealing
// fields.
TEST_F(ShowTest, ATextLeftInAnAnnealingFieldDoesNotStopTheShow) {
  Tmain& w = window();
  // Each case names the field that is left with unreadable text, whether cooling from the final
  // temperature is on, and the final temperature expected after the show.
  const struct {
    FieldControl* field;
    bool coolFromFinal;
    const char* finalTemperature;
  } cases[] = {{&w.annealing().Edit2, false, "0.9765625"},  // 1000 * 0.5^10
               {&w.annealing().Edit6, false, "0.9765625"},
               // No cooling factor from Edit7: the final temperature stays the one of step 9,
               // computed before the new number of decreases was on show (1000 * 0.5^100).
               {&w.annealing().Edit7, true, "7.88860905221012E-28"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field->widget()->objectName().toStdString());
    // Puts the fields back to valid texts, so one case does not inherit the "abc" of the case
    // before. The box is not reset by a show, hence the second click at the end of the loop.
    show(SampleSet());
    if (c.coolFromFinal) click(w.annealing().CheckBox2);
    TRunParameters set = SampleSet();
    set.Titns = 10;
    set.Tcool = 0.5;
    type(*c.field, QStringLiteral("abc"));
    // Typing the bad text has to raise an error by itself first; otherwise the quiet show below
    // would prove nothing.
    ASSERT_FALSE(interaction_.texts(RecordedBox::Kind::Error).empty());
    interaction_.clearRecord();

    // The fields are filled one after another, so a rule run by one can still read "abc" from a
    // field that comes later. With "abc" in Edit2, for instance, the factor changes to 0.5 before
    // the 10 arrives. Such a failure must neither escape nor open a box.
    EXPECT_NO_THROW(show(set));
    EXPECT_TRUE(interaction_.boxes().empty());
    ExpectTexts(w, {{"Edit4", "1000"}, {"Edit6", "0.5"}, {"Edit2", "10"}});
    ExpectLaterSteps(w);
    EXPECT_EQ(w.annealing().Label16.caption(), QString::fromLatin1(c.finalTemperature));
    if (c.coolFromFinal) click(w.annealing().CheckBox2);
  }
}

TEST_F(ShowTest, AnArithmeticFaultIsRaisedOnlyOnceTheWholeSetIsOnShow) {
  Tmain& w = window();
  click(w.annealing().CheckBox2);
  type(w.annealing().Edit7, QStringLiteral("5"));
  interaction_.clearRecord();
  TRunParameters set = SampleSet();
  set.Titns = 0;  // the cooling factor from the final temperature divides by zero
  // Set directly and followed by ShowParameters itself, so that the test can catch the exception
  // and look at the controls afterwards.
  w.parameters() = set;
  try {
    w.ShowParameters(FileStyle::Freeform);
    ADD_FAILURE() << "no fault";
  } catch (const ArithmeticError& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
  // The division 1 / 0 gave no factor, so Edit6 keeps the set's 0.9. The later steps are all on
  // show, which means the fault was held back until they were done.
  ExpectTexts(w, {{"Edit4", "1000"}, {"Edit6", "0.9"}, {"Edit2", "0"}});
  ExpectLaterSteps(w);

  // Started by the user, the same show ends in the error box.
  type(w.annealing().Edit2, QStringLiteral("7"));
  interaction_.clearRecord();
  // The boundary turns the exception into a single box and adds the full stop that the message
  // itself lacks.
  w.boundary().run([&] { w.ShowParameters(FileStyle::Freeform); });
  EXPECT_EQ(interaction_.texts(),
            std::vector<QString>{QStringLiteral("Floating point division by zero.")});
}

}  // namespace
}  // namespace velmor::test
