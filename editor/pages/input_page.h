#pragma once

#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QPushButton;
class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Input": the input files by name, the two optional ones each behind its box, and the input
// directory, each with its Browse button.
class InputPage {
 public:
  InputPage(QTabWidget* pages, const EventBoundary& boundary);

  std::vector<FieldBinding> bindings();
  std::vector<ShowRule> showRules();

  QWidget* TabSheet6 = nullptr;
  FieldControl Edit12;      // SPECNAME
  FieldControl Edit15;      // PUNAME
  FieldControl Edit20;      // PUVSPRNAME
  CheckControl CheckBox12;  // the block definitions file on
  FieldControl Edit21;      // BLOCKDEFNAME
  CheckControl CheckBox13;  // the boundary length file on
  FieldControl Edit22;      // BOUNDNAME
  FieldControl Edit17;      // INPUTDIR
  QPushButton* Button4 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button8 = nullptr;
  QPushButton* Button9 = nullptr;
  QPushButton* Button10 = nullptr;

 private:
  // An optional file is on when the set names one. Its Browse button follows the box here
  // too, so that a load with an empty name leaves no Browse enabled beside a disabled field.
  static void showOptionalFile(const std::string& name, FieldControl& field, CheckControl& box,
                               QPushButton* browse);
};

}  // namespace velmor
