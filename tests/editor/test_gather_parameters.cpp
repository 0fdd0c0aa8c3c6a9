// Gathering the window back into the set before a save.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "params/failures.h"
#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

using GatherTest = WindowTest;

TEST_F(GatherTest, AShownSetComesBackWhole) {
  for (FileStyle style : {FileStyle::Freeform, FileStyle::Formatted}) {
    TRunParameters set = SampleSet();
    // Shown as freeform in both passes, so the controls hold every field and only the style of the
    // gather differs.
    show(set, FileStyle::Freeform);
    // Starting from a default set proves that each value found afterwards was read from a control
    // and not left over from the show.
    window().parameters() = TRunParameters{};
    window().parameters().costthresh = -7;  // kept: only loads set the threshold values
    const ThresholdValues threshold = window().GatherParameters(style);
    EXPECT_EQ(threshold.costthresh, 250.0);
    EXPECT_EQ(threshold.tpf1, 14.0);
    EXPECT_EQ(threshold.tpf2, 1.5);
    // No control shows the version, so the gathered set keeps the default 0 in place of the
    // sample's value. The threshold penalties stay 0 for a different reason: the gather returns
    // them to the caller instead of storing them.
    set.version = 0;
    set.costthresh = -7;
    set.tpf1 = 0;
    set.tpf2 = 0;
    if (style == FileStyle::Formatted) {
      // The fields that the formatted style does not carry keep what the set held.
      set.savelog = set.savesnapsteps = set.savesnapchanges = set.savesnapfrequency = 0;
      set.itimptype = set.clumptype = 0;
      set.specname = set.puname = set.puvsprname = set.boundaryname = set.blockdefname = "";
    }
    EXPECT_EQ(window().parameters(), set)
        << (style == FileStyle::Freeform ? "freeform" : "formatted");
  }
}

TEST_F(GatherTest, ThresholdFieldsAreHandedOverNotStored) {
  show(SampleSet());
  Tmain& w = window();
  type(w.costThreshold().Edit13, QStringLiteral("5"));
  type(w.costThreshold().Edit14, QStringLiteral("6"));
  type(w.costThreshold().Edit1, QStringLiteral("7"));
  const ThresholdValues threshold = w.GatherParameters(FileStyle::Freeform);
  EXPECT_EQ(threshold.costthresh, 5.0);
  EXPECT_EQ(threshold.tpf1, 6.0);
  EXPECT_EQ(threshold.tpf2, 7.0);
  // The set still holds the sample's thresholds from the show; the typed 5, 6 and 7 appear in the
  // returned values alone.
  EXPECT_EQ(w.parameters().costthresh, 250.0);
  EXPECT_EQ(w.parameters().tpf1, 14.0);
  EXPECT_EQ(w.parameters().tpf2, 1.5);
}

TEST_F(GatherTest, NamesAndDirectoriesAreCutToTheirCapacity) {
  show(SampleSet());
  Tmain& w = window();
  // Names hold 30 characters and directories 200, so 40 letters are cut to 30 and 201 to 200. The
  // emptied output directory is stored as empty, not skipped.
  const QString forty = QStringLiteral("abcdefghij").repeated(4);
  type(w.output().Edit16, forty);
  type(w.input().Edit12, forty);
  type(w.input().Edit17, QStringLiteral("d").repeated(201));
  type(w.output().Edit18, QString());
  w.GatherParameters(FileStyle::Freeform);
  EXPECT_EQ(w.parameters().savename, forty.left(30).toStdString());
  EXPECT_EQ(w.parameters().specname, forty.left(30).toStdString());
  EXPECT_EQ(w.parameters().indir, std::string(200, 'd'));
  EXPECT_EQ(w.parameters().outdir, "");
  EXPECT_EQ(w.output().Edit16.text(), forty);  // the field keeps all of it
}

TEST_F(GatherTest, DisabledFieldsAndListsAreReadLikeEnabledOnes) {
  TRunParameters set = SampleSet();
  set.runopts = 6;  // heuristic and improvement lists disabled
  set.iseed = -4;   // seed field disabled
  show(set);
  Tmain& w = window();
  // The condition joins the three with "or", so it passes only if all of them are disabled.
  // Without that, the checks below would prove nothing about disabled controls.
  ASSERT_FALSE(w.runOptions().ComboBox1.isEnabled() || w.runOptions().ComboBox4.isEnabled() ||
               w.misc().Edit9.isEnabled());
  w.GatherParameters(FileStyle::Freeform);
  // 4 and 3 are the sample's own list codes, still selected in the disabled lists.
  EXPECT_EQ(w.parameters().heurotype, 4);
  EXPECT_EQ(w.parameters().itimptype, 3);
  EXPECT_EQ(w.parameters().iseed, -4);
}

TEST_F(GatherTest, ATextThatDoesNotConvertStopsTheGatherAtItsField) {
  show(SampleSet());
  Tmain& w = window();
  type(w.annealing().Edit5, QStringLiteral("2000"));
  type(w.annealing().Edit6, QStringLiteral("0.8"));
  preset(w.annealing().Edit4, QStringLiteral("warm"));
  interaction_.clearRecord();
  // Caught by hand, not with EXPECT_THROW, so that the message can be checked too.
  try {
    w.GatherParameters(FileStyle::Freeform);
    ADD_FAILURE() << "no failure";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'warm' is not a valid floating point value");
  }
  // The gather takes NUMITNS, STARTTEMP and COOLFAC in turn: 2000 is stored, "warm" throws, and
  // the 0.8 typed into Edit6 is never read. Tinit keeps its old value because the conversion fails
  // before the assignment.
  EXPECT_EQ(w.parameters().iterations, 2000);  // gathered before Edit4
  EXPECT_EQ(w.parameters().Tinit, 1000.0);
  EXPECT_EQ(w.parameters().Tcool, 0.9);  // not reached
  EXPECT_EQ(w.annealing().Edit4.text(), QStringLiteral("warm"));
}

TEST_F(GatherTest, ANameInAnotherEncodingSurvivesUntilItIsEdited) {
  TRunParameters set = SampleSet();
  // The literal is split because a hex escape takes in all hex digits that follow; unsplit, it
  // would swallow the "ce" of "ces". The directory below is split for the same reason, before its
  // "es".
  set.specname =
      "esp\xe8"
      "ces.dat";  // Latin-1
  set.indir =
      "C:\\donn\xe9"
      "es";
  show(set);
  Tmain& w = window();
  w.GatherParameters(FileStyle::Freeform);
  // Neither field was edited since the show, so the gather returns the stored Latin-1 bytes
  // unchanged.
  EXPECT_EQ(w.parameters().specname, set.specname);
  EXPECT_EQ(w.parameters().indir, set.indir);
  type(w.input().Edit12, QStringLiteral("esp"));
  // The accented letter is sent as a key event that carries its own text, and the plain letters
  // before and after it go in as ordinary keys. After the edit it comes back as two bytes, 0xC3
  // 0xA8, where the stored name had one.
  QTest::sendKeyEvent(QTest::Click, w.input().Edit12.widget(), Qt::Key_Egrave,
                      QStringLiteral("\u00e8"), Qt::NoModifier);
  QTest::keyClicks(w.input().Edit12.widget(), QStringLiteral("ces.dat"));
  w.GatherParameters(FileStyle::Freeform);
  EXPECT_EQ(w.parameters().specname,
            "esp\xc3\xa8"
            "ces.dat");  // now as typed, in UTF-8
}

}  // namespace
}  // namespace velmor::test
