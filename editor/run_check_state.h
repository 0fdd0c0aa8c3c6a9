#pragma once

#include <QString>
#include <QTimer>
#include <vector>

#include "editor/control_marks.h"
#include "editor/run_check_runner.h"

namespace velmor {

class RunCheckIndicator;
class RunCheckWindow;

// What the main window keeps for its run check (tmain_run_check.cpp).
struct RunCheckState {
  RunCheckRunner runner;
  // Runs the check of the window as it stands once the edits pause.
  QTimer editPause;
  RunCheckIndicator* indicator = nullptr;
  RunCheckWindow* window = nullptr;  // made on first use
  ControlMarks marks;
  // A load or a save asked for the check of the file on disk; it starts once the command is
  // over, so that the changes the command itself makes start no check of the window.
  bool diskCheckDue = false;
  // What the latest check looked at, for Check Again: the file on disk or the window.
  bool lastOnDisk = true;
  QString runDirectory;
};

}  // namespace velmor
