#include "ui/event_boundary.h"

#include <QString>
#include <exception>

#include "params/failures.h"

namespace velmor {

void EventBoundary::run(const std::function<void()>& handler) const {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& failure) {
    // ConversionError, FileAccessError and the calculator's arithmetic faults all land here,
    // so that no exception ever crosses Qt's signal delivery.
    interaction_.errorBox(QString::fromStdString(FailureText(failure.what())));
  }
}

}  // namespace velmor
