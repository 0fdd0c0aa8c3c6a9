#pragma once

#include <QStyle>
#include <QToolButton>

#include "check/finding.h"

namespace velmor {

// The run check's state at the right end of the status bar: "Checking…", "No problems", or
// the count of errors and warnings, beside the style's error icon while any finding is an
// error, its warning icon while all are warnings, its information icon otherwise. A click asks
// for the run-check window.
class RunCheckIndicator : public QToolButton {
  Q_OBJECT

 public:
  explicit RunCheckIndicator(QWidget* parent = nullptr);

  void showChecking();
  void showTally(const check::Tally& tally);

  // The icon's standard pixmap: error, warning or information, as above.
  QStyle::StandardPixmap iconKind() const { return iconKind_; }

 private:
  void showIcon(QStyle::StandardPixmap kind);

  QStyle::StandardPixmap iconKind_ = QStyle::SP_CustomBase;
};

// The indicator's text for a finished check.
QString TallyCaption(const check::Tally& tally);

}  // namespace velmor
