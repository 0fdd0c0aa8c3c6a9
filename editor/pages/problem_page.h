#pragma once

#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Problem": the repeat runs, the boundary modifier and the file style, and the button to the
// sweeps' results beside the boundary modifier.
class ProblemPage {
 public:
  ProblemPage(QTabWidget* pages, const EventBoundary& boundary);

  // Which of this page's controls shows which field.
  std::vector<FieldBinding> bindings();

  QWidget* TabSheet1 = nullptr;
  FieldControl Edit11;                   // NUMREPS, the number of repeat runs
  FieldControl Edit3;                    // BLM, the boundary modifier
  QPushButton* ButtonResults = nullptr;  // the Sweep Results window
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* RadioGroup1Formatted = nullptr;  // item 0
  QRadioButton* RadioGroup1Freeform = nullptr;   // item 1
  QButtonGroup* radioItems = nullptr;
};

}  // namespace velmor
