// The window layer: which changes run a control's handler, and where failures go.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/annealing_power.h"
#include "editor/controls/control_builders.h"
#include "editor/controls/control_wrappers.h"
#include "params/failures.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_interaction.h"
#include "ui/event_boundary.h"

namespace velmor::test {
namespace {

// Puts four control wrappers on one host widget and records in log_ which of their handlers ran,
// and in what order. SetUp registers the handlers, and the tests then change the controls either
// from code, through the wrappers' setters, or as a user would, with QTest events sent to the
// widgets underneath. The difference matters most for failures: one raised under a setter travels
// back to the calling code, while one raised under a user event goes through boundary_ and ends as
// a box recorded by interaction_. Some tests replace a handler from SetUp with one of their own
// before they act.
class WindowLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(300, 200);
    field_.attach(MakeField(&host_, "Field", QStringLiteral("start"), {}, {0, 0, 100, 21}, 0),
                  boundary_);
    // Registered after the field was made with its text "start", so that starting text leaves no
    // entry in log_ and each test begins with an empty log.
    field_.onChange([this] { log_.push_back("field:" + field_.textUtf8()); });
    other_.attach(MakeField(&host_, "Other", QStringLiteral(""), {}, {0, 30, 100, 21}, 1),
                  boundary_);
    other_.onChange([this] { log_.push_back("other:" + other_.textUtf8()); });
    box_.attach(MakeCheckBox(&host_, "Box", QStringLiteral("Box"), {}, {0, 60, 100, 17}, 2),
                boundary_);
    box_.onClick([this] { log_.push_back(box_.isChecked() ? "box:on" : "box:off"); });
    list_.attach(
        MakeList(&host_, "List", QStringLiteral("Caption"), {}, {0, 90, 150, 21}, 3,
                 {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}),
        boundary_);
    list_.onChange([this] { log_.push_back("list:" + std::to_string(list_.itemIndex())); });
    host_.show();
  }

  // The list is editable, so keys have to go to the line edit inside the combo box. Qt returns
  // null here for a combo box that is not editable.
  QWidget* combo() { return list_.widget()->lineEdit(); }

  // Ctrl+A selects the old text, so the first key typed replaces it and the handler sees no empty
  // text in between. An empty text argument would leave the old text selected but unchanged.
  void typeInto(QWidget* target, const QString& text) {
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, text);
  }

  // Members are destroyed in reverse order: interaction_ outlives the boundary_ built on it, and
  // host_ outlives the wrappers around its widgets. Keep this order when adding members.
  ScriptedInteraction interaction_;
  EventBoundary boundary_{interaction_};
  QWidget host_;
  FieldControl field_;
  FieldControl other_;
  CheckControl box_;
  ListControl list_;
  std::vector<std::string> log_;
};

TEST_F(WindowLayerTest, CodeRunsAFieldsHandlerOnlyWhenTheTextDiffers) {
  field_.setText(QStringLiteral("start"));
  EXPECT_TRUE(log_.empty());
  field_.setText(QStringLiteral("next"));
  field_.setText(QStringLiteral("next"));
  EXPECT_EQ(log_, (std::vector<std::string>{"field:next"}));
  (void)field_.text();
  // Neither switch adds an entry by itself, and a disabled, hidden field still runs its handler
  // when code changes its text.
  field_.setEnabled(false);
  field_.setVisible(false);
  field_.setText(QStringLiteral("disabled and hidden"));
  field_.setEnabled(true);
  field_.setVisible(true);
  EXPECT_EQ(log_, (std::vector<std::string>{"field:next", "field:disabled and hidden"}));
}

TEST_F(WindowLayerTest, TypingRunsTheHandlerOnEveryKeystroke) {
  typeInto(field_.widget(), QStringLiteral("ab"));
  // Two keys give two runs, each seeing the text as it stands after that key; "start" is gone with
  // the first one.
  EXPECT_EQ(log_, (std::vector<std::string>{"field:a", "field:ab"}));
}

TEST_F(WindowLayerTest, CodeRunsAClickRuleExactlyWhenTheStateChanges) {
  // The box starts unchecked, so this sets the state it already has and must not run the rule. The
  // same holds for the second setChecked(true) below.
  box_.setChecked(false);
  EXPECT_TRUE(log_.empty());
  box_.setChecked(true);
  box_.setChecked(true);
  box_.setChecked(false);
  EXPECT_EQ(log_, (std::vector<std::string>{"box:on", "box:off"}));
}

TEST_F(WindowLayerTest, AClickTogglesAndRunsTheRuleButNotOnADisabledBox) {
  // The point lies near the left edge, over the box or its caption; a style need not count the
  // empty space further right as part of the button.
  QTest::mouseClick(box_.widget(), Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_TRUE(box_.isChecked());
  QTest::keyClick(box_.widget(), Qt::Key_Space);
  EXPECT_FALSE(box_.isChecked());
  box_.setEnabled(false);
  QTest::mouseClick(box_.widget(), Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_FALSE(box_.isChecked());
  // Two entries for three attempts: the click on the disabled box changed no state and ran no
  // rule.
  EXPECT_EQ(log_, (std::vector<std::string>{"box:on", "box:off"}));
}

TEST_F(WindowLayerTest, AListStartsWithItsCaptionAndCodeSelectionRunsNothing) {
  EXPECT_EQ(list_.itemIndex(), -1);
  EXPECT_EQ(list_.text(), QStringLiteral("Caption"));
  // Unlike setText on a field or setChecked on a box, selecting an item from code stays silent
  // even though the index really changes; the empty log at the end checks this for all three
  // calls.
  list_.selectItem(2);
  EXPECT_EQ(list_.itemIndex(), 2);
  EXPECT_EQ(list_.text(), QStringLiteral("Gamma"));
  // Valid indexes are 0 to 2. One beyond them clears both the selection and the text instead of
  // keeping "Gamma".
  list_.selectItem(9);  // no such item
  EXPECT_EQ(list_.itemIndex(), -1);
  EXPECT_EQ(list_.text(), QString());
  list_.selectItem(-1);
  EXPECT_EQ(list_.itemIndex(), -1);
  EXPECT_TRUE(log_.empty());
}

TEST_F(WindowLayerTest, PickingAnItemRunsTheHandlerOnce) {
  QComboBox* combo = list_.widget();
  // The popup has to be open so that its rows are laid out and can be hit by a mouse click.
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  // visualRect gives viewport coordinates, so the click goes to the viewport and not to the view
  // itself.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(list_.itemIndex(), 1);
  EXPECT_EQ(list_.text(), QStringLiteral("Beta"));
  EXPECT_EQ(log_, (std::vector<std::string>{"list:1"}));
}

TEST_F(WindowLayerTest, TypedTextSelectsTheItemItSpellsOrNone) {
  list_.selectItem(0);
  typeInto(combo(), QStringLiteral("Beta"));
  // "B", "Be" and "Bet" spell no item and give -1; "Beta" gives 1. The handler runs for each key,
  // even when the index stays at -1, and selectItem(0) has left no entry.
  EXPECT_EQ(log_, (std::vector<std::string>{"list:-1", "list:-1", "list:-1", "list:1"}));
  EXPECT_EQ(list_.itemIndex(), 1);
  // Typed without selecting first, so the letter is appended to "Beta" and the match is lost
  // again.
  QTest::keyClicks(combo(), QStringLiteral("x"));
  EXPECT_EQ(list_.itemIndex(), -1);
  EXPECT_EQ(list_.text(), QStringLiteral("Betax"));
  // Leaving the list keeps the typed text and adds no item.
  other_.widget()->setFocus();
  EXPECT_EQ(list_.text(), QStringLiteral("Betax"));
  EXPECT_EQ(list_.widget()->count(), 3);
}

TEST_F(WindowLayerTest, HandlersNestAndFinishBeforeTheirCallerGoesOn) {
  // Replaces the handler from SetUp and does not add to it: the expected log below has no
  // "field:from box" entry. other_ keeps its SetUp handler.
  field_.onChange([this] {
    log_.push_back("field begins");
    other_.setText(QStringLiteral("from field"));
    log_.push_back("field ends");
  });
  box_.onClick([this] {
    log_.push_back("box begins");
    field_.setText(QStringLiteral("from box"));
    log_.push_back("box ends");
  });
  box_.setChecked(true);
  // Handlers run inside the setter call, not from a queue, so each "ends" entry comes after
  // everything its setter caused.
  EXPECT_EQ(log_, (std::vector<std::string>{"box begins", "field begins", "other:from field",
                                            "field ends", "box ends"}));
}

TEST_F(WindowLayerTest, AFailureInAHandlerThatCodeStartedReachesThatCode) {
  // The exception crosses two setters: out of other_.setText into the field's handler, which it
  // cuts short before its log line, then out of field_.setText to the test.
  other_.onChange([] { throw ConversionError("'x' is not a valid integer value"); });
  field_.onChange([this] {
    other_.setText(QStringLiteral("x"));
    log_.push_back("not reached");
  });
  EXPECT_THROW(field_.setText(QStringLiteral("changed")), ConversionError);
  // Both texts were changed before their handlers ran, and a failure does not roll them back.
  EXPECT_EQ(field_.text(), QStringLiteral("changed"));
  EXPECT_EQ(other_.text(), QStringLiteral("x"));
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(interaction_.boxes().empty());
}

TEST_F(WindowLayerTest, AFailureInAHandlerThatTheUserStartedEndsInTheErrorBox) {
  struct Case {
    std::function<void()> raise;
    QString shown;
  };
  // The box shows the message as a sentence: a full stop is added to "'a' is not a valid integer
  // value", while "Already closed." has one and gets no second. The last case is a plain standard
  // exception, which the boundary has to handle as well.
  const Case cases[] = {
      {[] { throw ConversionError("'a' is not a valid integer value"); },
       QStringLiteral("'a' is not a valid integer value.")},
      {[] { throw FileAccessError(kFileNotFound); }, QStringLiteral("File not found.")},
      {[] { throw ArithmeticError(kDivisionByZero); },
       QStringLiteral("Floating point division by zero.")},
      {[] { throw std::runtime_error("Already closed."); }, QStringLiteral("Already closed.")},
  };
  for (const Case& c : cases) {
    // Recorded boxes pile up across the cases, and each case expects exactly one.
    interaction_.clearRecord();
    field_.onChange([&] {
      log_.push_back("before");
      c.raise();
      log_.push_back("after");
    });
    // One key means one run of the handler and so one box. From the second case on, "a" is typed
    // over the "a" left by the case before, which still counts as an edit.
    typeInto(field_.widget(), QStringLiteral("a"));
    // Fatal on purpose, since the next lines index the first box.
    ASSERT_EQ(interaction_.boxes().size(), 1U);
    EXPECT_EQ(interaction_.boxes()[0].kind, RecordedBox::Kind::Error);
    EXPECT_EQ(interaction_.boxes()[0].caption, QStringLiteral("Velmor"));
    EXPECT_EQ(interaction_.boxes()[0].text, c.shown);
    EXPECT_EQ(field_.text(), QStringLiteral("a"));  // the edit itself stays
  }
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "after"), 0);
}

TEST_F(WindowLayerTest, AStoredStringComesBackByteForByteWhileUnedited) {
  const std::string latin1 = "caf\xe9.dat";  // not UTF-8
  // The byte 0xE9 followed by a full stop is not valid UTF-8, so a trip through QString would lose
  // it. The field has to hand back the stored bytes themselves for as long as nobody edits the
  // text.
  field_.setTextBytes(latin1);
  EXPECT_EQ(field_.textBytes(), latin1);
  typeInto(field_.widget(), QStringLiteral("new.dat"));
  // An edit drops the stored bytes, and from then on they are derived from the visible text.
  // Setting bytes again, as below, starts afresh.
  EXPECT_EQ(field_.textBytes(), "new.dat");
  field_.setTextBytes("plain.dat");
  EXPECT_EQ(field_.textBytes(), "plain.dat");
  EXPECT_EQ(field_.text(), QStringLiteral("plain.dat"));
}

TEST_F(WindowLayerTest, ALabelSizesItselfToItsCaption) {
  LabelControl label;
  label.attach(MakeLabel(&host_, "Label", QStringLiteral("x"), 10, 150));
  label.setCaption(QStringLiteral("a much longer caption than before"));
  EXPECT_EQ(label.widget()->pos(), QPoint(10, 150));
  // The label was made with a position and no size, so its size has to follow the caption while
  // its top left corner stays at 10, 150.
  EXPECT_EQ(label.widget()->size(), label.widget()->sizeHint());
}

}  // namespace
}  // namespace velmor::test
