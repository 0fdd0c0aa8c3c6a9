/*
 * Exercises the assembled program: how its three windows start, and how the directory chooser
 * hands its result to the main window. The fixture builds a fresh program for each test around a
 * recorder of message boxes, so a test can state which boxes appeared. The tests drive real
 * widgets with simulated clicks and then read the fields or the recorded texts.
 */
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/program.h"

namespace velmor {
namespace {

// Answers nothing and records the boxes; no test here expects a file dialog.
class BoxRecorder : public Interaction {
 public:
  void messageBox(const QString& text) override { boxes.append("message: " + text); }
  void errorBox(const QString& text) override { boxes.append("error: " + text); }
  bool confirmBox(const QString& text) override {
    boxes.append("confirm: " + text);
    return false;
  }
  std::optional<QString> runFileDialog(FileDialogState&) override {
    ADD_FAILURE() << "unexpected file dialog";
    return std::nullopt;
  }
  void runModal(QDialog&) override { ADD_FAILURE() << "unexpected modal window"; }

  QStringList boxes;
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    // Resolves symbolic links, so that the path compared with the field's text has one spelling.
    dir = QDir(temp.path()).canonicalPath();
  }

  // Runs the chooser to its OK button. The mode selects the field that receives the directory: 1
  // fills Edit17 on the input page, 2 fills Edit18 on the output page.
  void chooseWithOk(int mode, const QString& directory) {
    TFdir& chooser = program.directoryChooser();
    chooser.DirectoryListBox1->setDirectory(directory);
    chooser.mode = mode;
    chooser.show();
    QTest::mouseClick(chooser.Button1, Qt::LeftButton);
  }

  QTemporaryDir temp;
  QString dir;
  // Must come before program, whose initializer uses it: members are built in declaration order
  // and destroyed in reverse, so the recorder also outlives the program.
  BoxRecorder boxes;
  Program program{boxes};
};

TEST_F(ProgramTest, CreatesTheThreeWindowsHiddenWithOnlyTheMainWindowEndingTheProgram) {
  EXPECT_FALSE(program.mainWindow().isVisible());
  EXPECT_FALSE(program.warningWindow().isVisible());
  EXPECT_FALSE(program.directoryChooser().isVisible());
  EXPECT_FALSE(program.warningWindow().WarningActive);
  EXPECT_EQ(program.directoryChooser().mode, 0);
  EXPECT_EQ(program.directoryChooser().DirectoryListBox1->Directory(), QDir::currentPath());
  EXPECT_TRUE(program.mainWindow().testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(program.warningWindow().testAttribute(Qt::WA_QuitOnClose));
  EXPECT_FALSE(program.directoryChooser().testAttribute(Qt::WA_QuitOnClose));
  EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(ProgramTest, ChooserOkFillsTheDirectoryFieldThroughItsChangeRule) {
  Tmain& main = program.mainWindow();
  main.clearUnsavedChanges();
  chooseWithOk(1, dir);
  EXPECT_EQ(main.input().Edit17.text(), dir);
  EXPECT_TRUE(main.hasUnsavedChanges());

  // Handing back what the field already holds changes nothing.
  main.clearUnsavedChanges();
  chooseWithOk(1, dir);
  EXPECT_FALSE(main.hasUnsavedChanges());

  const QString before = main.input().Edit17.text();
  chooseWithOk(2, "/");
  EXPECT_EQ(main.output().Edit18.text(), "/");
  EXPECT_EQ(main.input().Edit17.text(), before);
  EXPECT_TRUE(main.hasUnsavedChanges());
  EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(ProgramTest, AChooserFailureEndsInTheErrorBox) {
  TFdir& chooser = program.directoryChooser();
  ASSERT_TRUE(QDir().mkpath(dir + "/gone"));
  chooser.DirectoryListBox1->setDirectory(dir);
  chooser.show();
  // Removed only after the list has read the directory, so the "gone" row is still there to
  // double-click and opening it fails.
  ASSERT_TRUE(QDir(dir + "/gone").removeRecursively());
  DirectoryListBox& list = *chooser.DirectoryListBox1;
  const QPoint at = list.visualItemRect(list.findItems("gone", Qt::MatchExactly).first()).center();
  // A single click comes first, as in a real double-click.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(boxes.boxes, QStringList{"error: File not found."});
  EXPECT_TRUE(chooser.isVisible());
}

}  // namespace
}  // namespace velmor
