#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/program.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_interaction.h"

class QPushButton;

namespace velmor::test {

// Every control's text and state, the memo and the status bar, one line each.
QStringList ControlStates(Tmain& window);

// The program's three windows created as the program creates them, over a scripted
// interaction, in an empty working directory of their own. A test puts its files there, starts
// the program (which shows the main window and so runs the start-up load), and then works the
// windows with mouse and keyboard.
class ProgramRun : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates the three windows and shows the main window, which starts on `startFile` (a name
  // in the working directory or an absolute path) as the program started on a file does.
  void start(const QString& startFile = QStringLiteral("input.dat"));

  Tmain& main() { return program_->mainWindow(); }
  TfrmWarning& warning() { return program_->warningWindow(); }
  TFdir& chooser() { return program_->directoryChooser(); }

  // A path in the working directory, and its file's bytes.
  QString path(const QString& name) const { return dir_ + QLatin1Char('/') + name; }
  const QString& dir() const { return dir_; }
  void write(const QString& name, const std::string& bytes) const;
  static std::string read(const QString& file);
  static bool exists(const QString& file);

  // A person's hands: a click on a button's face, typing a field's whole text.
  void click(QWidget* button);
  void click(QPushButton* button);
  void type(FieldControl& field, const QString& text);
  void reveal(QWidget* control);

  QStringList windowState() { return ControlStates(main()); }
  // The warning window's list, one line per keyword.
  QStringList warningLines();

  ScriptedInteraction interaction_;

 private:
  QTemporaryDir temp_;
  QString dir_;
  QString previousWorkingDirectory_;
  std::unique_ptr<Program> program_;
};

// The example parameter file the project ships: Velmor's own layout, every keyword present.
std::string ExampleFile();
// The example with its line of `keyword` replaced by `line` (or removed when `line` is empty).
std::string WithLine(const std::string& file, const std::string& keyword, const std::string& line);

}  // namespace velmor::test
