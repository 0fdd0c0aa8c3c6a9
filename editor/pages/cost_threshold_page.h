#pragma once

#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Cost Threshold": the threshold and its penalty, on while the threshold is above 0.
class CostThresholdPage {
 public:
  CostThresholdPage(QTabWidget* pages, const EventBoundary& boundary);

  std::vector<FieldBinding> bindings();
  std::vector<ShowRule> showRules();

  QWidget* TabSheet4 = nullptr;
  CheckControl CheckBox3;  // the threshold on
  FieldControl Edit13;     // COSTTHRESH
  FieldControl Edit14;     // THRESHPEN1, the penalty factor A
  FieldControl Edit1;      // THRESHPEN2, the penalty factor B

 private:
  void showThresholdSwitch(const TRunParameters& set);
};

}  // namespace velmor
