#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "check/finding.h"

namespace velmor {

// The controls that findings name, marked by their text colour alone: nothing of their place,
// size, text or hint changes, and an unmarked control has its own palette back.
class ControlMarks {
 public:
  struct Mark {
    QWidget* control;
    check::Severity severity;
  };

  // Replaces the marks shown by these; a control named twice takes the graver mark.
  void show(const std::vector<Mark>& marks);

 private:
  struct Marked {
    QPointer<QWidget> control;
    check::Severity severity;
    QPalette palette;  // as it was
    bool ownPalette;
  };
  void unmark(const Marked& marked);

  std::vector<Marked> marked_;
};

// The text colour of a mark.
QColor MarkColour(check::Severity severity);

}  // namespace velmor
