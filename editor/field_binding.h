#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/calculator_steps.h"
#include "editor/controls/control_wrappers.h"
#include "params/parameter_fields.h"

class QWidget;

namespace velmor {

// The three algorithm boxes, which together show RUNMODE. `follow` brings the controls that
// the boxes enable or show into line with them.
struct SwitchBoxes {
  CheckControl* annealing;
  CheckControl* heuristic;
  CheckControl* improvement;
  Handler follow;
};

// A control that shows one field: an edit field its text form, a check box a save flag (on
// when the value is above 0), a list the item number, the algorithm boxes the run mode.
using BoundControl = std::variant<FieldControl*, CheckControl*, ListControl*, SwitchBoxes>;

// One field of the field table on the control of a page that shows it. A show puts the
// window's fields in one order and a gather reads them back in another, and a failure halfway
// leaves what came before it in place; the window writes both orders once
// (tmain_bindings.cpp) and gives each binding its place in them, counted from 1.
struct FieldBinding {
  const FieldInfo* field;
  BoundControl control;
  int showStep = 0;
  int gatherStep = 0;
  // Boxes that enable or show the control, nearest first: they take the focus in its place
  // while it cannot.
  std::vector<QWidget*> standIns = {};
  // The annealing calculator's rules follow this control's change (see ShowParameters).
  bool feedsCalculator = false;
  // The value goes to the writer alone and never into the set (the cost threshold's three).
  bool writerOnly = false;

  FieldBinding WithStandIns(std::vector<QWidget*> boxes) const {
    FieldBinding binding = *this;
    binding.standIns = std::move(boxes);
    return binding;
  }
  FieldBinding FeedingCalculator() const {
    FieldBinding binding = *this;
    binding.feedsCalculator = true;
    return binding;
  }
  FieldBinding ForWriterOnly() const {
    FieldBinding binding = *this;
    binding.writerOnly = true;
    return binding;
  }
};

// A binding of the field with `keyword`, which must be a row of the field table.
FieldBinding Bind(std::string_view keyword, BoundControl control);

// A rule that a show runs at its step, among the bindings', because it follows several values
// or the style; the controls it sets run their own rules. A rule that sets off the annealing
// calculator runs each of its steps through `calculator`.
struct ShowRule {
  const char* name;  // as the show order names it
  std::function<void(const TRunParameters& set, FileStyle style, CalculatorSteps& calculator)> show;
};

// The widget that shows the binding's value; for the algorithm boxes, the first.
QWidget* BoundWidget(const FieldBinding& binding);

// Puts the field's value from `set` into its control.
void ShowValue(const FieldBinding& binding, const TRunParameters& set);

// Reads the control back into the field of `set`. A checked save flag stores `flagOn`. A text
// that does not convert raises its ConversionError and leaves `set` as it was.
void GatherValue(const FieldBinding& binding, TRunParameters& set, std::int32_t flagOn);

// The binding of `keyword`, or nullptr.
const FieldBinding* FindBinding(const std::vector<FieldBinding>& bindings,
                                std::string_view keyword);

// The first of the binding's control and its stand-ins that can take the focus: enabled and
// not hidden; nullptr when none can.
QWidget* FocusableControl(const FieldBinding& binding);

}  // namespace velmor
