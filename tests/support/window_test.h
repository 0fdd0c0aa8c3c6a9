#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "editor/tmain.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_interaction.h"

class QComboBox;

namespace velmor::test {

// A shown main window over a scripted interaction, with the hands of a person: typing into
// fields and lists, clicking boxes and tabs, picking list items. Every action goes through the
// widgets' own mouse and key handling, so a disabled control ignores it as it would a person.
// Each test runs in an empty working directory of its own, so the start-up load finds no
// input.dat and the window begins with its initial texts.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Tmain& window() { return *window_; }

  // Brings the control's page to the front by clicking its tab.
  void reveal(QWidget* control);
  // Replaces the field's text by typing: select all, then one key per character. An empty
  // text deletes the selection.
  void type(FieldControl& field, const QString& text);
  // Arranges a field's text without running anything, then lets the user finish the entry
  // with its last keystroke (or, for an empty text, a Backspace), so that the field's handler
  // runs once, on the complete text.
  void typeLast(FieldControl& field, const QString& text);
  // Arranges a field's text without running anything.
  static void preset(FieldControl& field, const QString& text);
  // Types into the text part of a list the same way.
  void type(ListControl& list, const QString& text);
  void click(CheckControl& box);
  void click(QWidget* button);
  // Opens the list and clicks the item.
  void pick(ListControl& list, int item);

  // Puts `set` into the window as a load does: set, then show.
  void show(const TRunParameters& set, FileStyle style = FileStyle::Freeform);

  ScriptedInteraction interaction_;

 private:
  void replaceText(QWidget* target, const QString& text);

  QString previousWorkingDirectory_;
  QTemporaryDir workingDirectory_;

  std::unique_ptr<Tmain> window_;
};

// A parameter set with every field set to a value of its own, the run mode 2 (all three
// algorithms) and no save flag at 2.
TRunParameters SampleSet();

}  // namespace velmor::test
