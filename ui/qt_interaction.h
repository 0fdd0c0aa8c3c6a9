#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "ui/interaction.h"

class QFileDialog;
class QMessageBox;

namespace velmor {

// Qt's name filters for a filter text of the "(*.dat)|*.dat|(*.txt)|*.txt|All|*.*" form: one
// "description (patterns)" entry per description and pattern pair, in order. Patterns that the
// text separates by ';' are listed with spaces, and "*.*" becomes "*" so that "All" lists files
// without an extension too. A description without a pattern after it is dropped.
QStringList QtNameFilters(const QString& filter);
// The suffix Qt appends to a typed name without one: "dat" for "*.dat" or ".dat"; empty for an
// empty text or a pattern without a fixed suffix such as "*.*".
QString QtDefaultSuffix(const QString& defaultSuffix);

// The boxes and the file dialog, configured but not run, so that their settings can be read.
// Every text is shown as plain text.
std::unique_ptr<QMessageBox> MakeMessageBox(const QString& text);  // centred on the screen
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text);
std::unique_ptr<QMessageBox> MakeConfirmBox(const QString& text);   // centred on the screen
std::unique_ptr<QMessageBox> MakeQuestionBox(const QString& text);  // centred on the screen
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogState& state);
// Takes the answer of an accepted dialog into `state` (the full path and the file type chosen)
// and returns the path.
QString TakeFileDialogAnswer(const QFileDialog& dialog, FileDialogState& state);

// The program's modal interaction: real boxes and dialogs, run until the user closes them.
// Box captions are the application title (its display name: the name "Velmor" the program
// sets).
class QtInteraction : public Interaction {
 public:
  void messageBox(const QString& text) override;
  void errorBox(const QString& text) override;
  bool confirmBox(const QString& text) override;
  Answer questionBox(const QString& text) override;
  std::optional<QString> runFileDialog(FileDialogState& state) override;
  void runModal(QDialog& dialog) override;
};

}  // namespace velmor
