/*
 * Drives the directory chooser window with simulated mouse and key events over a small tree in a
 * temporary directory. Opening a line changes the list's directory and the text of Edit1; OK
 * passes the open directory to one of two callbacks picked by `mode`, which the fixture records as
 * `input` and `output`. Failures raised while an event is handled go through the event boundary to
 * a scripted interaction, where the tests read them, while calls made directly from code throw to
 * the caller.
 */
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <stdexcept>

#include "dialogs/tfdir.h"
#include "params/failures.h"
#include "tests/support/scripted_interaction.h"
#include "ui/event_boundary.h"

namespace velmor {
namespace {

// Reads the rows from top to bottom, so comparisons check order as well as content.
QStringList Lines(const DirectoryListBox& list) {
  QStringList lines;
  for (int row = 0; row < list.count(); ++row) lines.append(list.item(row)->text());
  return lines;
}

// The lines from the root down to `directory`.
QStringList LevelLines(const QString& directory) {
  // "/tmp/x/top" gives "/", "tmp", "x", "top". The root is added by hand because splitting drops
  // the empty part before the first slash.
  return QStringList{"/"} + directory.split('/', Qt::SkipEmptyParts);
}

// Takes the last match: levels come before subdirectories, so if a parent has the same name as a
// subdirectory, the subdirectory wins. Returns -1 when nothing matches.
int RowOf(const DirectoryListBox& list, const QString& text) {
  const auto found = list.findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? -1 : list.row(found.last());
}

// A chooser over a tree of its own: top/{A, b, c, .hidden, notes.txt}, b/inner.
class TFdirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    // Canonical, because QDir::currentPath() and the chooser's paths are compared with it as text,
    // and the temporary directory may lie behind a symbolic link.
    top = QDir(temp.path()).canonicalPath() + "/top";
    for (const char* sub : {"A", "b", "b/inner", "c", ".hidden"}) {
      ASSERT_TRUE(QDir().mkpath(top + "/" + sub));
    }
    QFile notes(top + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // The first callback stands for the input field, the second for the output field.
    chooser.setDirectoryFields(
        {[this](const QString& d) { input = d; }, [this](const QString& d) { output = d; }});
  }

  void doubleClickLine(const QString& text) {
    DirectoryListBox& list = *chooser.DirectoryListBox1;
    const int row = RowOf(list, text);
    // Stops before item(-1) would be used; the failure ends this helper, not the test.
    ASSERT_GE(row, 0) << text.toStdString();
    // A person's double-click: the first click, then the second that makes it double.
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  }

  // The error boxes the chooser's failures ended in.
  std::vector<QString> reported() const {
    return interaction.texts(test::RecordedBox::Kind::Error);
  }

  QTemporaryDir temp;
  QString top;
  // The order of these three matters: the boundary refers to the interaction and the chooser to
  // the boundary, so each has to be built before, and destroyed after, the one that uses it.
  test::ScriptedInteraction interaction;
  EventBoundary boundary{interaction};
  TFdir chooser{boundary};
  // Empty means that the callback has not run, which an empty string could not tell apart from an
  // empty answer.
  std::optional<QString> input, output;
};

TEST_F(TFdirTest, IsCreatedHiddenAtTheWorkingDirectoryWithItsLayout) {
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(chooser.mode, 0);
  EXPECT_EQ(chooser.windowTitle(), "Choose Directory");
  EXPECT_EQ(chooser.geometry(), QRect(233, 146, 306, 257));
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), QDir::currentPath());
  EXPECT_EQ(chooser.DirectoryListBox1->geometry(), QRect(24, 16, 241, 121));
  EXPECT_EQ(chooser.Edit1->text(), "Edit1");
  EXPECT_TRUE(chooser.Edit1->isReadOnly());
  EXPECT_EQ(chooser.Edit1->geometry(), QRect(24, 152, 241, 21));
  EXPECT_EQ(chooser.Button1->text(), "OK");
  EXPECT_EQ(chooser.Button1->geometry(), QRect(24, 184, 75, 25));
  EXPECT_EQ(chooser.Button2->text(), "Cancel");
  EXPECT_EQ(chooser.Button2->geometry(), QRect(192, 184, 75, 25));
  // A default button could be pressed by Enter, which in this window has to open the highlighted
  // line instead.
  for (const QPushButton* button : {chooser.Button1, chooser.Button2}) {
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
  }

  chooser.show();
  EXPECT_EQ(chooser.Edit1->text(), QDir::currentPath());
  EXPECT_EQ(chooser.geometry().topLeft(), QPoint(233, 146));
  // Item 0 exists only now, since the list has no lines before the first show.
  const QRect line = chooser.DirectoryListBox1->visualItemRect(chooser.DirectoryListBox1->item(0));
  EXPECT_EQ(line.height(), DirectoryListBox::LineHeight);
}

TEST_F(TFdirTest, ListsLevelsFromTheRootThenSortedVisibleSubdirectories) {
  chooser.DirectoryListBox1->setDirectory(top);
  EXPECT_EQ(Lines(*chooser.DirectoryListBox1), (LevelLines(top) + QStringList{"A", "b", "c"}));
  // The open directory is the last of the levels and is the highlighted row: for "/tmp/x/top" that
  // is row 3, followed by its subdirectories.
  EXPECT_EQ(chooser.DirectoryListBox1->currentRow(), LevelLines(top).size() - 1);
  EXPECT_EQ(chooser.Edit1->text(), top);

  // The trailing slash is dropped from the stored path.
  chooser.DirectoryListBox1->setDirectory(top + "/b/");
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top + "/b");
  EXPECT_EQ(Lines(*chooser.DirectoryListBox1), (LevelLines(top + "/b") + QStringList{"inner"}));

  // Each ".." takes back one level: b/inner, then b, then top, and from there down to c.
  chooser.DirectoryListBox1->setDirectory(top + "/b/inner/../../c");
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top + "/c");

  chooser.DirectoryListBox1->setDirectory("/");
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), "/");
  EXPECT_EQ(chooser.DirectoryListBox1->item(0)->text(), "/");
  // The root must be listed once, as the first level, and not again among its own entries.
  EXPECT_FALSE(Lines(*chooser.DirectoryListBox1).mid(1).contains("/"));
}

TEST_F(TFdirTest, RelativeNamesResolveAgainstTheWorkingDirectoryWhichStaysPut) {
  // The working directory belongs to the whole process, so it is put back before the fixture
  // removes the tree. The checks in between use EXPECT, so a failed one does not return early and
  // skip that.
  const QString start = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(top));
  chooser.DirectoryListBox1->setDirectory("b");
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top + "/b");
  // Opening a line must not move the process's working directory either.
  chooser.DirectoryListBox1->openLine(RowOf(*chooser.DirectoryListBox1, "inner"));
  EXPECT_EQ(QDir::currentPath(), top);
  ASSERT_TRUE(QDir::setCurrent(start));
}

TEST_F(TFdirTest, DoubleClickAndEnterOpenALineButOkAnswersTheOpenDirectory) {
  chooser.DirectoryListBox1->setDirectory(top);
  chooser.mode = 1;
  chooser.show();
  EXPECT_EQ(chooser.Edit1->text(), top);

  doubleClickLine("b");
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top + "/b");
  EXPECT_EQ(chooser.Edit1->text(), top + "/b");

  // Enter on a highlighted line opens it and presses no button.
  DirectoryListBox& list = *chooser.DirectoryListBox1;
  list.setFocus();
  // From top/b, "top" is a level above, so opening it goes up.
  list.setCurrentRow(RowOf(list, "top"));
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(list.Directory(), top);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_FALSE(input);

  // A single click only highlights.
  const int c = RowOf(list, "c");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                    list.visualItemRect(list.item(c)).center());
  EXPECT_EQ(list.currentRow(), c);
  EXPECT_EQ(list.Directory(), top);

  QTest::mouseClick(chooser.Button1, Qt::LeftButton);
  // The answer is the open directory, top, and not the highlighted line's top/c.
  EXPECT_EQ(input, top);
  EXPECT_FALSE(output);
  EXPECT_FALSE(chooser.isVisible());
}

TEST_F(TFdirTest, ModeChoosesTheFieldThatOkFills) {
  struct Case {
    int mode;
    bool fillsInput, fillsOutput;
  };
  // Only 1 and 2 pick a field. With 0, 3 or -1, OK still closes the window but hands nothing over.
  for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{0, false, false},
                        Case{3, false, false}, Case{-1, false, false}}) {
    SCOPED_TRACE(c.mode);
    // The fixture's results last across the cases, so an earlier answer would count for the next
    // one.
    input.reset();
    output.reset();
    chooser.DirectoryListBox1->setDirectory(top + "/A");
    chooser.mode = c.mode;
    chooser.show();
    QTest::mouseClick(chooser.Button1, Qt::LeftButton);
    EXPECT_EQ(input.has_value(), c.fillsInput);
    EXPECT_EQ(output.has_value(), c.fillsOutput);
    // An unset field falls back to the expected text and passes; a set one must hold exactly the
    // open directory.
    EXPECT_EQ(input.value_or(top + "/A"), top + "/A");
    EXPECT_EQ(output.value_or(top + "/A"), top + "/A");
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.mode, c.mode);
  }
}

TEST_F(TFdirTest, CancelCloseBoxAndEscapeHandNothingBackAndTheDirectoryIsKept) {
  chooser.DirectoryListBox1->setDirectory(top);
  chooser.mode = 2;
  chooser.show();
  doubleClickLine("c");
  // Escape pressed in the list leaves the window open; Button2 is what closes it here.
  QTest::keyClick(chooser.DirectoryListBox1, Qt::Key_Escape);
  EXPECT_TRUE(chooser.isVisible());
  QTest::mouseClick(chooser.Button2, Qt::LeftButton);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_FALSE(input);
  EXPECT_FALSE(output);

  // The next use starts where the last one left off.
  chooser.show();
  // Cancel drops the answer, not the navigation: the double-click on c still counts.
  EXPECT_EQ(chooser.Edit1->text(), top + "/c");
  doubleClickLine("top");
  EXPECT_TRUE(chooser.close());
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_FALSE(output);
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top);
}

TEST_F(TFdirTest, ADirectoryThatCannotBeOpenedIsReportedAndChangesNothing) {
  chooser.DirectoryListBox1->setDirectory(top);
  chooser.show();
  const QStringList before = Lines(*chooser.DirectoryListBox1);
  // Removed behind the chooser's back, so its line is still there to be double-clicked.
  ASSERT_TRUE(QDir(top + "/b").removeRecursively());

  doubleClickLine("b");
  EXPECT_EQ(reported(), std::vector<QString>{"File not found."});
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top);
  EXPECT_EQ(Lines(*chooser.DirectoryListBox1), before);
  EXPECT_EQ(chooser.Edit1->text(), top);

  // Set by code, the failure reaches the caller.
  try {
    // notes.txt is a regular file, so no directory can lie below it. This fails with a different
    // error from the missing directory above, and the list again keeps its old directory.
    chooser.DirectoryListBox1->setDirectory(top + "/notes.txt/deeper");
    FAIL() << "no failure";
  } catch (const FileAccessError& failure) {
    EXPECT_EQ(failure.code(), kInvalidFilename);
  }
  EXPECT_EQ(chooser.DirectoryListBox1->Directory(), top);
}

TEST_F(TFdirTest, AFailingFieldRuleIsReportedAndTheWindowStaysOpen) {
  chooser.setDirectoryFields(
      {[](const QString&) { throw ConversionError("Invalid numeric input"); }, {}});
  chooser.mode = 1;
  chooser.show();
  QTest::mouseClick(chooser.Button1, Qt::LeftButton);
  // The box shows the exception's text with a full stop added.
  EXPECT_EQ(reported(), std::vector<QString>{"Invalid numeric input."});
  EXPECT_TRUE(chooser.isVisible());
}

TEST_F(TFdirTest, ReadsTheWorkingDirectoryOnlyWhenFirstShown) {
  const QString start = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(top));
  test::ScriptedInteraction quiet;
  EventBoundary itsBoundary{quiet};
  // Built while the working directory is top and shown after it has changed back: the path is
  // taken at construction, the lines are read at the first show.
  TFdir late{itsBoundary};
  ASSERT_TRUE(QDir::setCurrent(start));
  EXPECT_EQ(late.DirectoryListBox1->Directory(), top);
  EXPECT_EQ(late.DirectoryListBox1->count(), 0) << "no lines, no icons before the first show";

  // So a directory made in between is listed.
  ASSERT_TRUE(QDir().mkpath(top + "/d"));
  late.show();
  EXPECT_EQ(Lines(*late.DirectoryListBox1), (LevelLines(top) + QStringList{"A", "b", "c", "d"}));
  EXPECT_EQ(late.DirectoryListBox1->currentRow(), LevelLines(top).size() - 1);
  EXPECT_FALSE(late.DirectoryListBox1->item(0)->icon().isNull());
  EXPECT_EQ(late.Edit1->text(), top);
}

}  // namespace
}  // namespace velmor
