/*
 * Checks the Qt side of the editor's modal interaction without blocking: filter and suffix texts
 * go through plain function calls, while boxes and file dialogs are built and their properties
 * read, with no call to exec(). Where the behaviour depends on being visible, as with centring or
 * accepting a file name, the test shows the widget and drives it directly. The file dialog tests
 * follow the round trip from a FileDialogState into a QFileDialog and back through
 * TakeFileDialogAnswer. Widgets are created throughout, so a QApplication must exist before these
 * tests run.
 */
#include <gtest/gtest.h>

#include "tests/support/qt_printers.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "ui/qt_interaction.h"

namespace velmor {
namespace {

TEST(QtNameFilters, ConvertsDescriptionPatternPairs) {
  struct Case {
    QString filter;
    QStringList expected;
  };
  // The empty text splits into one empty part, which is no pair, so the list stays empty.
  // "Text|*.txt|Orphan" has three parts, so the last description finds no pattern and yields no
  // entry.
  const Case cases[] = {
      {"(*.dat)|*.dat|(*.txt)|*.txt|All|*.*", {"(*.dat) (*.dat)", "(*.txt) (*.txt)", "All (*)"}},
      {"", {}},
      {"Text|*.txt;*.dat", {"Text (*.txt *.dat)"}},
      {"Text|*.txt|Orphan", {"Text (*.txt)"}},
  };
  for (const Case& c : cases) {
    // The filter text is added to a failure because all the cases share this line.
    EXPECT_EQ(QtNameFilters(c.filter), c.expected) << c.filter.toStdString();
  }
}

TEST(QtDefaultSuffix, KeepsTheFixedSuffixOnly) {
  EXPECT_EQ(QtDefaultSuffix("*.dat"), "dat");
  EXPECT_EQ(QtDefaultSuffix(".dat"), "dat");
  EXPECT_EQ(QtDefaultSuffix("dat"), "dat");
  EXPECT_EQ(QtDefaultSuffix(""), "");
  // Removing the star and then the dot leaves "*", a wildcard that cannot be appended to a name,
  // so the result is empty.
  EXPECT_EQ(QtDefaultSuffix("*.*"), "");
}

TEST(QtInteractionBoxes, CarryTheirCaptionsIconsAndButtons) {
  // The markup makes the plain text format matter: under Qt's automatic detection the tags would
  // be rendered as bold.
  const auto plain = MakeMessageBox("Warning: <b>x</b>");
  // The caption is the application's display name, so this holds only if the test program runs
  // under that name.
  EXPECT_EQ(plain->windowTitle(), "Velmor");
  EXPECT_EQ(plain->icon(), QMessageBox::NoIcon);
  EXPECT_EQ(plain->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(plain->textFormat(), Qt::PlainText);
  EXPECT_EQ(plain->text(), "Warning: <b>x</b>");

  const auto error = MakeErrorBox("File not found.");
  EXPECT_EQ(error->windowTitle(), "Velmor");
  EXPECT_EQ(error->icon(), QMessageBox::Critical);
  EXPECT_EQ(error->standardButtons(), QMessageBox::Ok);
  EXPECT_EQ(error->text(), "File not found.");

  const auto confirm = MakeConfirmBox("Exit without saving changes?");
  EXPECT_EQ(confirm->windowTitle(), "Confirm");
  EXPECT_EQ(confirm->icon(), QMessageBox::Question);
  EXPECT_EQ(confirm->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  // defaultButton() returns a QPushButton and button() a QAbstractButton, so the cast brings both
  // sides to one pointer type.
  EXPECT_EQ(static_cast<QAbstractButton*>(confirm->defaultButton()),
            confirm->button(QMessageBox::Yes));
  EXPECT_EQ(confirm->escapeButton(), confirm->button(QMessageBox::No));

  const auto question = MakeQuestionBox("Save the changes?");
  EXPECT_EQ(question->windowTitle(), "Confirm");
  EXPECT_EQ(question->icon(), QMessageBox::Question);
  EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()),
            question->button(QMessageBox::Yes));
  // The question box starts out as a confirmation box, whose escape button is No; this checks that
  // Cancel has taken over.
  EXPECT_EQ(question->escapeButton(), question->button(QMessageBox::Cancel));
}

TEST(QtInteractionBoxes, PlainAndConfirmationBoxesAreCentredOnTheScreen) {
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // An active window off the centre, such as the main window would be.
  QWidget active;
  active.setGeometry(10, 10, 200, 150);
  active.show();
  active.activateWindow();
  // Activation arrives asynchronously. Without the wait the boxes could be shown while no window
  // is active, and their position would prove less.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
  for (const auto& box :
       {MakeMessageBox("Saved"), MakeConfirmBox("Exit without saving changes?")}) {
    box->show();
    // Integer centres round, so each axis may be one pixel off: 1 across plus 1 down gives the 2
    // allowed.
    EXPECT_LE((box->frameGeometry().center() - centre).manhattanLength(), 2);
    box->hide();
  }
}

TEST(QtInteractionFileDialog, IsBuiltFromItsStateAndTakesTheAnswerBack) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  // Links in the temporary path are resolved first, so that the paths compared below do not differ
  // merely in spelling.
  const QString dir = QDir(temp.path()).canonicalPath();
  QFile existing(dir + "/old.dat");
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();

  FileDialogState state;
  state.kind = FileDialogState::Kind::Save;
  state.objectName = "SaveDialog2";
  state.title = "Save Input File";
  state.filter = "(*.dat)|*.dat|(*.txt)|*.txt|All|*.*";
  state.defaultSuffix = "*.dat";
  state.fileName = dir + "/old.dat";
  // Index 1 is not the fallback, so finding the *.txt entry selected shows that the state was
  // used.
  state.filterIndex = 1;

  const auto dialog = MakeFileDialog(state);
  EXPECT_EQ(dialog->objectName(), "SaveDialog2");
  EXPECT_EQ(dialog->windowTitle(), "Save Input File");
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
  EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(dialog->nameFilters(), QtNameFilters(state.filter));
  EXPECT_EQ(dialog->selectedNameFilter(), "(*.txt) (*.txt)");
  EXPECT_EQ(dialog->defaultSuffix(), "dat");
  EXPECT_EQ(dialog->directory().absolutePath(), dir);
  EXPECT_TRUE(dialog->isSizeGripEnabled());

  // Accepting the preset file replaces it without a question.
  dialog->show();
  // The object name is internal to Qt's own dialog, hence the check before the pointer is used.
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "old.dat");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // Reset so that the 1 expected below can only come from the dialog's selected filter.
  state.filterIndex = 0;
  EXPECT_EQ(TakeFileDialogAnswer(*dialog, state), dir + "/old.dat");
  EXPECT_EQ(state.fileName, dir + "/old.dat");
  EXPECT_EQ(state.filterIndex, 1);
}

TEST(QtInteractionFileDialog, AnOpenDialogTakesATypedNameThatDoesNotExist) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QString dir = QDir(temp.path()).canonicalPath();
  FileDialogState state;
  state.objectName = "OpenDialog1";
  state.filter = "(*.dat)|*.dat|(*.txt)|*.txt|All|*.*";
  state.defaultSuffix = "*.dat";
  // No preset name is given here, so the directory in the answer can only come from this field.
  state.initialDir = dir;

  const auto dialog = MakeFileDialog(state);
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(dialog->selectedNameFilter(), "(*.dat) (*.dat)");
  dialog->show();
  auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->clear();
  QTest::keyClicks(name, "fresh");
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // "fresh" was typed without an extension, so the dialog adds the default suffix.
  EXPECT_EQ(TakeFileDialogAnswer(*dialog, state), dir + "/fresh.dat");
  EXPECT_EQ(state.fileName, dir + "/fresh.dat");
  EXPECT_EQ(state.filterIndex, 0);
}

}  // namespace
}  // namespace velmor
