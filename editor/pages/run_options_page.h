#pragma once

#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Run Options": the three algorithms, which together give the run mode, and their types.
class RunOptionsPage {
 public:
  RunOptionsPage(QTabWidget* pages, const EventBoundary& boundary);

  std::vector<FieldBinding> bindings();

  // The note, the heuristic list and the improvement list as their boxes have them.
  void followAlgorithmBoxes();

  QWidget* TabSheet2 = nullptr;
  CheckControl cbxAnnealOn;  // RUNMODE, with the two boxes below
  LabelControl Label19;
  CheckControl cbxHeuroOn;
  ListControl ComboBox1;  // HEURTYPE
  CheckControl cbxItImpOn;
  ListControl ComboBox4;  // ITIMPTYPE
};

}  // namespace velmor
