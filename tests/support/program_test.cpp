/*
 * Drives the real windows with simulated mouse and keyboard input inside a temporary working
 * directory. SetUp enters that directory, start creates the program, and click and type first
 * bring the control's tab page to the front through reveal. ControlStates and warningLines turn
 * what the windows show into text that tests can compare. WithLine makes variants of the shipped
 * example file.
 */
#include "tests/support/program_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <sstream>

#include "params/decimal_separator.h"

namespace velmor::test {

void ProgramRun::SetUp() {
  SetDecimalSeparator('.');
  ASSERT_TRUE(temp_.isValid());
  // Symbolic links are resolved, so that path() agrees with the real location of the working
  // directory.
  dir_ = QDir(temp_.path()).canonicalPath();
  previousWorkingDirectory_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_));
}

void ProgramRun::TearDown() {
  // The windows go first, while their directory is still current. The directory itself is removed
  // later with temp_, when the process has already left it.
  program_.reset();
  QDir::setCurrent(previousWorkingDirectory_);
}

void ProgramRun::start(const QString& startFile) {
  program_ = std::make_unique<Program>(interaction_);
  // Must come before show, which triggers the start-up load of this file.
  program_->mainWindow().setStartFile(startFile);
  program_->show();
  // Keyboard focus takes effect only in the active window, and type relies on it.
  QApplication::setActiveWindow(&main());
}

void ProgramRun::write(const QString& name, const std::string& bytes) const {
  // Binary mode keeps CR LF and lone LF exactly as the test gave them.
  std::ofstream out(QFile::encodeName(path(name)).toStdString(), std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << name.toStdString();
}

// A file that cannot be opened reads as empty; exists tells the two cases apart.
std::string ProgramRun::read(const QString& file) {
  std::ifstream in(QFile::encodeName(file).toStdString(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool ProgramRun::exists(const QString& file) {
  return QFileInfo::exists(file);
}

void ProgramRun::reveal(QWidget* control) {
  QTabWidget* pages = main().PageControl1;
  for (int page = 0; page < pages->count(); ++page) {
    // A control that lies on none of the pages matches nothing here, and no tab is clicked.
    if (!pages->widget(page)->isAncestorOf(control)) continue;
    if (pages->currentIndex() != page) {
      QTabBar* tabs = pages->tabBar();
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    }
    ASSERT_EQ(pages->currentIndex(), page);
  }
}

void ProgramRun::click(QWidget* button) {
  reveal(button);
  // Qt ignores clicks on a disabled widget, so without this check the test would go on as if the
  // click had worked.
  ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString() << " is disabled";
  // Near the left edge the click hits the indicator of a check box or radio button, even where the
  // widget is much wider than its label.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ProgramRun::click(QPushButton* button) {
  // The cast selects the other overload; without it this one would call itself.
  click(static_cast<QWidget*>(button));
}

void ProgramRun::type(FieldControl& field, const QString& text) {
  QLineEdit* edit = field.widget();
  reveal(edit);
  edit->setFocus();
  // Selects the old text so that the first key typed replaces it. Empty text types no key, hence
  // the Delete.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
  // Catches keys that the field refused or altered.
  ASSERT_EQ(edit->text(), text);
}

QStringList ControlStates(Tmain& window) {
  QStringList state;
  const auto flags = [](const QWidget* w) {
    // isHidden tells only whether the widget itself was hidden, so controls on a tab page that is
    // not in front do not count as hidden.
    return QString::fromLatin1(w->isEnabled() ? " enabled" : " disabled") +
           QString::fromLatin1(w->isHidden() ? " hidden" : "");
  };
  for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
    if (edit->objectName().isEmpty()) continue;  // a list's text part, listed with the list
    state << edit->objectName() + "=" + edit->text() + flags(edit);
  }
  for (const QComboBox* list : window.findChildren<QComboBox*>())
    state << list->objectName() + "=" + QString::number(list->currentIndex()) + ":" +
                 list->currentText() + flags(list);
  for (const QCheckBox* box : window.findChildren<QCheckBox*>())
    state << box->objectName() + (box->isChecked() ? "=on" : "=off") + flags(box);
  for (const QRadioButton* item : window.findChildren<QRadioButton*>())
    state << item->objectName() + (item->isChecked() ? "=on" : "=off");
  for (const QPushButton* button : window.findChildren<QPushButton*>())
    state << button->objectName() + flags(button);
  state << "Memo1=" + window.misc().Memo1->toPlainText();
  state << "status=" + window.statusText();
  return state;
}

QStringList ProgramRun::warningLines() {
  const QString text = warning().Memo1->toPlainText();
  // Splitting empty text would give one empty line instead of none.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

std::string ExampleFile() {
  std::ifstream in(VELMOR_SOURCE_DIR "/examples/input.dat", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string WithLine(const std::string& file, const std::string& keyword, const std::string& line) {
  // The line break before and the blank after make this match a whole keyword at the start of a
  // line. The file's first line can therefore not be replaced.
  const std::string start = "\r\n" + keyword + " ";
  const std::size_t at = file.find(start);
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << keyword << " line";
    return file;
  }
  const std::size_t end = file.find("\r\n", at + 2);
  std::string changed = file;
  // The + 2 steps over the previous line's CR LF. In "A\r\nBLM 1\r\n" the match is at 1 and the
  // line's end at 8, so 7 characters from 3 on are replaced, the line's own CR LF included.
  changed.replace(at + 2, end + 2 - (at + 2), line.empty() ? "" : line + "\r\n");
  return changed;
}

}  // namespace velmor::test
