/*
 * Reacts to clicks and edits on the pages by enabling, showing or resetting the controls that
 * depend on a box, and marks the window changed through NumbersChanged. bindRules attaches the
 * handlers in two passes: j for the plain controls, then a table of boxes with rules of their own.
 * The bindings must have been collected before it runs.
 */
#include <QLabel>
#include <QPushButton>

#include "editor/tmain.h"

namespace velmor {

void Tmain::j() {
  NumbersChanged();
}

// CheckBox3 and CheckBox9 change the unsaved-changes state only through the text they write.
void Tmain::CheckBox3Click() {
  CostThresholdPage& page = *costThreshold_;
  const bool on = page.CheckBox3.isChecked();
  page.Edit13.setEnabled(on);
  // Only Edit13 is reset; Edit14 and Edit1 are disabled with their text left alone. The earlier
  // text of Edit13 is not kept, so checking the box again shows 0.
  if (!on) page.Edit13.setText(QStringLiteral("0"));
  page.Edit14.setEnabled(on);
  page.Edit1.setEnabled(on);
}

void Tmain::CheckBox9Click() {
  MiscPage& page = *misc_;
  const bool on = page.CheckBox9.isChecked();
  page.Edit9.setEnabled(on);
  if (!on) page.Edit9.setText(QStringLiteral("-1"));
}

void Tmain::CheckBox12Click() {
  InputPage& page = *input_;
  const bool on = page.CheckBox12.isChecked();
  page.Edit21.setEnabled(on);
  page.Button9->setEnabled(on);
  NumbersChanged();
}

void Tmain::CheckBox13Click() {
  InputPage& page = *input_;
  const bool on = page.CheckBox13.isChecked();
  page.Edit22.setEnabled(on);
  page.Button10->setEnabled(on);
  NumbersChanged();
}

void Tmain::CheckBox14Click() {
  MiscPage& page = *misc_;
  const bool on = page.CheckBox14.isChecked();
  page.Edit10.setEnabled(on);
  // Called directly because checking the box writes no text, and clearing it changes none when
  // Edit10 already holds -1.
  NumbersChanged();
  if (!on) page.Edit10.setText(QStringLiteral("-1"));
}

void Tmain::cbxAnnealOnClick() {
  runOptions_->Label19.setVisible(runOptions_->cbxAnnealOn.isChecked());
  NumbersChanged();
}

void Tmain::cbxHeuroOnClick() {
  runOptions_->ComboBox1.setEnabled(runOptions_->cbxHeuroOn.isChecked());
  NumbersChanged();
}

void Tmain::cbxItImpOnClick() {
  runOptions_->ComboBox4.setEnabled(runOptions_->cbxItImpOn.isChecked());
  NumbersChanged();
}

// "Save each n Steps" and "Save each n Changes" share the frequency field.
void Tmain::CheckBox19Click() {
  output_->followSnapshotBoxes();
  NumbersChanged();
}

void Tmain::CheckBox20Click() {
  CheckBox19Click();
}

// Every bound control and the comma-separated box mark the window changed; the boxes with a
// rule of their own and the calculator's fields (bindCalculator) take theirs in its place.
void Tmain::bindRules() {
  for (const FieldBinding& binding : bindings_) {
    std::visit(
        [this](auto control) {
          // Chosen at compile time by the type of control a binding holds: check boxes report
          // clicks, SwitchBoxes gets no handler in this loop, and the rest report changes.
          if constexpr (std::is_same_v<decltype(control), CheckControl*>)
            control->onClick([this] { j(); });
          else if constexpr (!std::is_same_v<decltype(control), SwitchBoxes>)
            control->onChange([this] { j(); });
        },
        binding.control);
  }
  output_->CheckBox10.onClick([this] { j(); });

  const struct {
    CheckControl* box;
    void (Tmain::*rule)();
  } rules[] = {{&costThreshold_->CheckBox3, &Tmain::CheckBox3Click},
               {&misc_->CheckBox9, &Tmain::CheckBox9Click},
               {&input_->CheckBox12, &Tmain::CheckBox12Click},
               {&input_->CheckBox13, &Tmain::CheckBox13Click},
               {&misc_->CheckBox14, &Tmain::CheckBox14Click},
               {&output_->CheckBox19, &Tmain::CheckBox19Click},
               {&output_->CheckBox20, &Tmain::CheckBox20Click},
               {&runOptions_->cbxAnnealOn, &Tmain::cbxAnnealOnClick},
               {&runOptions_->cbxHeuroOn, &Tmain::cbxHeuroOnClick},
               {&runOptions_->cbxItImpOn, &Tmain::cbxItImpOnClick}};
  // Runs after the loop above so that these rules replace j and are not replaced by it. The member
  // pointer is copied into each handler because the table is gone once bindRules returns.
  for (const auto& binding : rules)
    binding.box->onClick([this, rule = binding.rule] { (this->*rule)(); });
}

}  // namespace velmor
