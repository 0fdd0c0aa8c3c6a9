/*
 * Moves values between a parameter set and the controls that show them, one field at a time. Bind
 * ties a row of the field table to a control; ShowValue and GatherValue then pick the conversion
 * from two variants, the kind of control and, for an edit field, the type of the member. Setting a
 * control in ShowValue can run its change or click rule, so the order in which a caller shows its
 * bindings matters. A binding holds plain pointers, so the controls must outlive it.
 */
#include "editor/field_binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>
#include <string>

#include "params/algorithm_switches.h"
#include "params/value_text.h"

namespace velmor {
namespace {

template <class... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};

// The member of a field that only a number can hold.
IntMember IntegerOf(const FieldInfo& field) {
  // Throws std::bad_variant_access for a real or string member, so check boxes, lists and the
  // algorithm boxes must be bound to whole-number fields.
  return std::get<IntMember>(field.member);
}

}  // namespace

FieldBinding Bind(std::string_view keyword, BoundControl control) {
  const FieldInfo* field = FieldByKeyword(std::string(keyword));
  if (field == nullptr) throw std::logic_error("no field has the keyword " + std::string(keyword));
  return {field, std::move(control)};
}

QWidget* BoundWidget(const FieldBinding& binding) {
  return std::visit(
      Overloaded{[](const SwitchBoxes& boxes) -> QWidget* { return boxes.annealing->widget(); },
                 [](const auto* control) -> QWidget* { return control->widget(); }},
      binding.control);
}

void ShowValue(const FieldBinding& binding, const TRunParameters& set) {
  const FieldInfo& field = *binding.field;
  std::visit(
      Overloaded{[&](FieldControl* edit) {
                   std::visit(
                       Overloaded{[&](IntMember m) { edit->setText(IntToFieldText(set.*m)); },
                                  [&](RealMember m) { edit->setText(RealToFieldText(set.*m)); },
                                  [&](StringMember m) { edit->setTextBytes(set.*m); }},
                       field.member);
                 },
                 [&](CheckControl* box) { box->setChecked(set.*IntegerOf(field) > 0); },
                 [&](ListControl* list) { list->selectItem(set.*IntegerOf(field)); },
                 [&](const SwitchBoxes& boxes) {
                   const AlgorithmSwitches on = SwitchesOfRunMode(set.*IntegerOf(field));
                   boxes.annealing->setChecked(on.annealing);
                   boxes.heuristic->setChecked(on.heuristic);
                   boxes.improvement->setChecked(on.improvement);
                   // A box that already has the wanted state runs no rule in setChecked, so this
                   // call brings the dependent controls into line even when none of the three
                   // changed.
                   boxes.follow();
                 }},
      binding.control);
}

// A save flag does not keep its old number: a 2 in the set shows as checked and comes back as
// flagOn. A list with no selection stores -1.
void GatherValue(const FieldBinding& binding, TRunParameters& set, std::int32_t flagOn) {
  const FieldInfo& field = *binding.field;
  std::visit(
      Overloaded{
          [&](FieldControl* edit) {
            std::visit(Overloaded{[&](IntMember m) { set.*m = TextToInt(edit->textUtf8()); },
                                  [&](RealMember m) { set.*m = TextToReal(edit->textUtf8()); },
                                  [&](StringMember m) {
                                    set.*m = FitToCapacity(edit->textBytes(), field.capacity);
                                  }},
                       field.member);
          },
          [&](CheckControl* box) { set.*IntegerOf(field) = box->isChecked() ? flagOn : 0; },
          [&](ListControl* list) { set.*IntegerOf(field) = list->itemIndex(); },
          [&](const SwitchBoxes& boxes) {
            set.*IntegerOf(field) =
                RunModeOfSwitches({boxes.annealing->isChecked(), boxes.heuristic->isChecked(),
                                   boxes.improvement->isChecked()});
          }},
      binding.control);
}

const FieldBinding* FindBinding(const std::vector<FieldBinding>& bindings,
                                std::string_view keyword) {
  for (const FieldBinding& binding : bindings) {
    // The result points into the caller's vector and is good only until that vector changes.
    if (binding.field->keyword == keyword) return &binding;
  }
  return nullptr;
}

QWidget* FocusableControl(const FieldBinding& binding) {
  const auto canTakeFocus = [](QWidget* control) {
    // isHidden stays false for a control whose tab page is merely not in front, so such a control
    // still qualifies; isVisible would rule it out.
    return control->isEnabled() && !control->isHidden();
  };
  if (QWidget* own = BoundWidget(binding); canTakeFocus(own)) return own;
  for (QWidget* standIn : binding.standIns) {
    if (canTakeFocus(standIn)) return standIn;
  }
  return nullptr;
}

}  // namespace velmor
