// The check before every save: three values, their messages in order, and the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/failures.h"
#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

using CheckChoiceTest = WindowTest;

const QString kBoundary = QStringLiteral("Boundary modifier must be greater than or equal to 0");
const QString kIterations = QStringLiteral("Number of Iterations must be an integer 0 or greater");
const QString kRepeats = QStringLiteral("repeat runs should be at least 0");

TEST_F(CheckChoiceTest, ShowsEachWrongValueThenTheCount) {
  struct Case {
    const char* blm;
    const char* iterations;
    const char* repeats;
    std::vector<QString> messages;
  };
  // Zero passes in all three fields, so the lower bounds are inclusive. The closing message gives
  // the number of wrong values and keeps the word "errors" for a single one.
  const Case cases[] = {
      {"0", "0", "0", {}},
      {"0.5", "100", "3", {}},
      {"-0.1",
       "-1",
       "-1",
       {kBoundary, kIterations, kRepeats,
        QStringLiteral("3 errors must be corrected before saving.")}},
      {"1", "1", "-1", {kRepeats, QStringLiteral("1 errors must be corrected before saving.")}},
      {"-1", "5", "5", {kBoundary, QStringLiteral("1 errors must be corrected before saving.")}},
      {"1",
       "-5",
       "-2",
       {kIterations, kRepeats, QStringLiteral("2 errors must be corrected before saving.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.blm) + " " + c.iterations + " " + c.repeats);
    Tmain& w = window();
    type(w.problem().Edit3, QString::fromLatin1(c.blm));
    type(w.annealing().Edit5, QString::fromLatin1(c.iterations));
    type(w.problem().Edit11, QString::fromLatin1(c.repeats));
    // Typing has switched the unsaved-changes state on; it is cleared so that the last expectation
    // sees only what the check itself does.
    w.clearUnsavedChanges();
    interaction_.clearRecord();
    // The result is true exactly when no message was due.
    EXPECT_EQ(w.CheckChoice(), c.messages.empty());
    // Comparing the whole list makes a swapped order or an extra box fail.
    EXPECT_EQ(interaction_.texts(), c.messages);
    for (const RecordedBox& box : interaction_.boxes()) {
      EXPECT_EQ(box.kind, RecordedBox::Kind::Message);
      EXPECT_EQ(box.caption, QStringLiteral("Velmor"));
    }
    EXPECT_FALSE(w.hasUnsavedChanges());  // it changes no control
  }
}

// The failure leaves CheckChoice as an exception, so neither the later fields nor the closing
// count get a message.
TEST_F(CheckChoiceTest, ATextThatDoesNotConvertEndsTheCheckAtOnce) {
  struct Case {
    const char* blm;
    const char* iterations;
    const char* repeats;
    const char* message;
  };
  // The fields are read from left to right. In the second row "-1" gives the boundary message,
  // "1.5" then throws, and the wrong repeat count goes unreported. The texts carry no full stop,
  // unlike the calculator's error boxes.
  const Case cases[] = {
      {"abc", "-1", "-1", "'abc' is not a valid floating point value"},
      {"-1", "1.5", "-1", "'1.5' is not a valid integer value"},
      {"1", "1", "", "'' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Tmain& w = window();
    type(w.problem().Edit3, QString::fromLatin1(c.blm));
    type(w.annealing().Edit5, QString::fromLatin1(c.iterations));
    type(w.problem().Edit11, QString::fromLatin1(c.repeats));
    interaction_.clearRecord();
    try {
      w.CheckChoice();
      ADD_FAILURE() << "no failure";
    } catch (const ConversionError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // Only the messages of the steps before the failing field.
    EXPECT_EQ(interaction_.texts().size(), *c.blm == '-' ? 1U : 0U);
  }
}

}  // namespace
}  // namespace velmor::test
