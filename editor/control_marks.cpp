/*
 * Colours the text of the controls that findings name and gives them their own look back once they
 * are no longer named. A call to show reduces the request to one mark per control, compares it
 * with marked_, the marks left by the call before, and changes only the difference. marked_ also
 * holds what is needed to undo each mark.
 */
#include "editor/control_marks.h"

#include <algorithm>

namespace velmor {

QColor MarkColour(check::Severity severity) {
  return severity == check::Severity::Error ? QColor(0xc0, 0x00, 0x00) : QColor(0xa0, 0x50, 0x00);
}

void ControlMarks::show(const std::vector<Mark>& marks) {
  std::vector<Mark> wanted;
  for (const Mark& mark : marks) {
    const auto same = std::find_if(wanted.begin(), wanted.end(), [&](const Mark& other) {
      return other.control == mark.control;
    });
    if (same == wanted.end())
      wanted.push_back(mark);
    else if (mark.severity == check::Severity::Error)
      same->severity = mark.severity;
  }

  // Those that keep their mark are left alone, so that nothing repaints for nothing.
  std::vector<Marked> kept;
  for (const Marked& marked : marked_) {
    // A changed severity counts as no match: the old mark comes off here, so the palette saved
    // below is the control's own and not the coloured one.
    const auto still = std::find_if(wanted.begin(), wanted.end(), [&](const Mark& mark) {
      return mark.control == marked.control && mark.severity == marked.severity;
    });
    if (marked.control && still != wanted.end()) {
      kept.push_back(marked);
      wanted.erase(still);
    } else {
      unmark(marked);
    }
  }
  marked_ = std::move(kept);

  for (const Mark& mark : wanted) {
    QWidget* control = mark.control;
    marked_.push_back(
        {control, mark.severity, control->palette(), control->testAttribute(Qt::WA_SetPalette)});
    QPalette coloured = control->palette();
    const QColor colour = MarkColour(mark.severity);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
      coloured.setColor(role, colour);
    control->setPalette(coloured);
  }
}

void ControlMarks::unmark(const Marked& marked) {
  if (!marked.control) return;
  // An empty palette lets a control that had none of its own inherit from its parent again.
  marked.control->setPalette(marked.ownPalette ? marked.palette : QPalette());
}

}  // namespace velmor
