#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>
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
  // The parameter file the latest check looked at, as its findings name it, and the number
  // there of each line of the memo: a finding on one of those lines is about the memo.
  std::string checkedFile;
  std::vector<std::uint64_t> memoLines;
  // The number of each line of the memo in the file on disk, as the last load or save left it.
  std::vector<std::uint64_t> memoLinesOnDisk;
};

}  // namespace velmor
