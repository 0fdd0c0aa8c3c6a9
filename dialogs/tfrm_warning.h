#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmor {

// The missing-parameter warning window: lists the keywords that a freeform
// load did not find. Not modal; one instance lives as long as the program. Close and the
// close box only hide it.
class TfrmWarning : public QWidget {
  Q_OBJECT

 public:
  // Created hidden, with WarningActive false.
  explicit TfrmWarning(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QLabel* LblWarning;
  QPushButton* BtnClose;
  // True once a line was added since the last reset.
  bool WarningActive = false;

  void FormCreate();
  // Empties the list and clears WarningActive; leaves the window shown or hidden.
  void ResetWarning();
  // Appends `text` (UTF-8) as a new last line and sets WarningActive; does not show the window.
  void AddLine(const std::string& text);
  void BtnCloseClick();
};

}  // namespace velmor
