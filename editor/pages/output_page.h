#pragma once

#include <cstdint>
#include <vector>

#include "editor/controls/control_wrappers.h"
#include "editor/field_binding.h"

class QPushButton;
class QTabWidget;
class QWidget;

namespace velmor {

class EventBoundary;

// "Output": the screen output, which files Trenova saves and in which form, the save name,
// the missing-target level and the output directory.
class OutputPage {
 public:
  OutputPage(QTabWidget* pages, const EventBoundary& boundary);

  std::vector<FieldBinding> bindings();
  std::vector<ShowRule> showRules();

  // What a checked save box stores: 2 in the comma-separated form, 1 otherwise.
  std::int32_t savedFlagValue() const;

  QWidget* h = nullptr;
  ListControl ComboBox2;    // VERBOSITY
  CheckControl CheckBox4;   // SAVERUN
  CheckControl CheckBox5;   // SAVEBEST
  CheckControl CheckBox6;   // SAVESUMMARY
  CheckControl CheckBox7;   // SAVESCEN
  CheckControl CheckBox8;   // SAVETARGMET
  CheckControl CheckBox10;  // the comma-separated form of every saved file
  CheckControl CheckBox11;  // SAVESUMSOLN
  CheckControl CheckBox18;  // SAVELOG
  CheckControl CheckBox19;  // SAVESNAPSTEPS
  CheckControl CheckBox20;  // SAVESNAPCHANGES
  LabelControl Label29;
  FieldControl Edit23;  // SAVESNAPFREQUENCY
  FieldControl Edit19;  // MISSLEVEL
  FieldControl Edit16;  // SCENNAME
  FieldControl Edit18;  // OUTPUTDIR
  QPushButton* Button5 = nullptr;

  // The frequency shows while either snapshot box is on.
  void followSnapshotBoxes();

 private:
  void showCommaSeparated(const TRunParameters& set, FileStyle style);
};

}  // namespace velmor
