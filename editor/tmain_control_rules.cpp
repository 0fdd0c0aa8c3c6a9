#include <QLabel>
#include <QPushButton>

#include "editor/tmain.h"

namespace velmor {

void Tmain::j() {
  NumbersChanged();
}

// CheckBox3 and CheckBox9 change the unsaved-changes state only through the text they write.
void Tmain::CheckBox3Click() {
  const bool on = CheckBox3.isChecked();
  Edit13.setEnabled(on);
  if (!on) Edit13.setText(QStringLiteral("0"));
  Edit14.setEnabled(on);
  Edit1.setEnabled(on);
}

void Tmain::CheckBox9Click() {
  const bool on = CheckBox9.isChecked();
  Edit9.setEnabled(on);
  if (!on) Edit9.setText(QStringLiteral("-1"));
}

void Tmain::CheckBox12Click() {
  const bool on = CheckBox12.isChecked();
  Edit21.setEnabled(on);
  Button9->setEnabled(on);
  NumbersChanged();
}

void Tmain::CheckBox13Click() {
  const bool on = CheckBox13.isChecked();
  Edit22.setEnabled(on);
  Button10->setEnabled(on);
  NumbersChanged();
}

void Tmain::CheckBox14Click() {
  const bool on = CheckBox14.isChecked();
  Edit10.setEnabled(on);
  NumbersChanged();
  if (!on) Edit10.setText(QStringLiteral("-1"));
}

void Tmain::cbxAnnealOnClick() {
  Label19.setVisible(cbxAnnealOn.isChecked());
  NumbersChanged();
}

void Tmain::cbxHeuroOnClick() {
  ComboBox1.setEnabled(cbxHeuroOn.isChecked());
  NumbersChanged();
}

void Tmain::cbxItImpOnClick() {
  ComboBox4.setEnabled(cbxItImpOn.isChecked());
  NumbersChanged();
}

// "Save each n Steps" and "Save each n Changes" share the frequency field.
void Tmain::CheckBox19Click() {
  const bool either = CheckBox19.isChecked() || CheckBox20.isChecked();
  Edit23.setVisible(either);
  Label29.setVisible(either);
  NumbersChanged();
}

void Tmain::CheckBox20Click() {
  CheckBox19Click();
}

void Tmain::bindRules() {
  for (FieldControl* field :
       {&Edit3, &Edit11, &Edit5, &Edit12, &Edit15, &Edit20, &Edit21, &Edit22, &Edit17, &Edit16,
        &Edit18, &Edit19, &Edit23, &Edit13, &Edit14, &Edit1, &Edit8, &Edit9, &Edit10})
    field->onChange([this] { j(); });
  for (ListControl* list : {&ComboBox1, &ComboBox4, &ComboBox2, &ComboBoxClumpType})
    list->onChange([this] { j(); });
  for (CheckControl* box : {&CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox10,
                            &CheckBox11, &CheckBox18})
    box->onClick([this] { j(); });

  const struct {
    CheckControl* box;
    void (Tmain::*rule)();
  } rules[] = {{&CheckBox3, &Tmain::CheckBox3Click},   {&CheckBox9, &Tmain::CheckBox9Click},
               {&CheckBox12, &Tmain::CheckBox12Click}, {&CheckBox13, &Tmain::CheckBox13Click},
               {&CheckBox14, &Tmain::CheckBox14Click}, {&CheckBox19, &Tmain::CheckBox19Click},
               {&CheckBox20, &Tmain::CheckBox20Click}, {&cbxAnnealOn, &Tmain::cbxAnnealOnClick},
               {&cbxHeuroOn, &Tmain::cbxHeuroOnClick}, {&cbxItImpOn, &Tmain::cbxItImpOnClick}};
  for (const auto& binding : rules)
    binding.box->onClick([this, rule = binding.rule] { (this->*rule)(); });
}

}  // namespace velmor
