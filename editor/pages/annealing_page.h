#pragma once

#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Annealing": the length of the annealing run and the calculator of its temperatures.
class AnnealingPage {
 public:
  AnnealingPage(QTabWidget* pages, const EventBoundary& boundary);

  std::vector<FieldBinding> bindings();
  std::vector<ShowRule> showRules();

  QWidget* TabSheet3 = nullptr;
  FieldControl Edit5;      // NUMITNS, the number of iterations
  FieldControl Edit2;      // NUMTEMP, the temperature decreases
  CheckControl CheckBox1;  // adaptive annealing: a negative STARTTEMP
  FieldControl Edit4;      // STARTTEMP, the initial temperature
  FieldControl Edit6;      // COOLFAC, the cooling factor
  LabelControl Label16;    // the final temperature, computed
  CheckControl CheckBox2;  // the cooling factor from a final temperature
  FieldControl Edit7;      // the wanted final temperature, in no file

 private:
  // A negative initial temperature turns adaptive annealing on.
  void showAdaptiveAnnealing(const TRunParameters& set, CalculatorSteps& calculator);
};

}  // namespace velmor
