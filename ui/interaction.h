#pragma once

#include <QString>
#include <optional>

class QDialog;

namespace velmor {

// What a file dialog shows and what it keeps between uses within one run.
struct FileDialogState {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString objectName;     // OpenDialog1, SaveDialog2, SaveDialog1
  QString title;          // empty: the platform's own title
  QString filter;         // "(*.dat)|*.dat|(*.txt)|*.txt|All|*.*" form; empty: none
  QString defaultSuffix;  // "*.dat" form; empty: none
  QString fileName;       // preset name; after an accepted run, the full path chosen
  QString initialDir;     // empty: the platform's choice
  int filterIndex = 0;    // the file type chosen last
};

// Every modal interaction of the editor goes through here, so that tests can answer
// without blocking: the program uses the Qt implementation, tests a scripted one.
class Interaction {
 public:
  virtual ~Interaction() = default;

  // Plain message box: caption "Velmor", no icon, OK; centred on the screen.
  virtual void messageBox(const QString& text) = 0;
  // Error box: caption "Velmor", error icon, OK. `text` already carries its full stop.
  virtual void errorBox(const QString& text) = 0;
  // Confirmation box: caption "Confirm", question icon, Yes (default) and No; Escape is No.
  virtual bool confirmBox(const QString& text) = 0;
  // Question box: caption "Confirm", question icon, Yes (default), No and Cancel; Escape is
  // Cancel. An interaction that never meets one (a benchmark's, a tool's) answers Cancel, which
  // does nothing.
  enum class Answer { Yes, No, Cancel };
  virtual Answer questionBox(const QString& text) {
    (void)text;
    return Answer::Cancel;
  }
  // Runs a file dialog; on acceptance updates `state` and returns the full path chosen.
  virtual std::optional<QString> runFileDialog(FileDialogState& state) = 0;
  // Shows a window modally and returns when it has closed.
  virtual void runModal(QDialog& dialog) = 0;
};

}  // namespace velmor
