#include <cstdint>

#include "editor/annealing_power.h"
#include "editor/tmain.h"
#include "params/value_text.h"

namespace velmor {
namespace {

long double Extended(const FieldControl& field) {
  return TextToExtended(field.textUtf8());
}

QString FieldText(long double value) {
  return QString::fromStdString(RealToFieldText(value));
}

}  // namespace

// Final temperature from initial temperature, cooling factor and number of decreases. The
// fields are converted in this order, so a later one is not read once an earlier test fails.
void Tmain::Edit6Change() {
  const long double cooling = Extended(Edit6);
  if (!(cooling < 0)) {
    const long double initial = Extended(Edit4);
    if (initial > 0) {
      const std::int32_t decreases = TextToInt(Edit2.textUtf8());
      Label16.setCaption(FieldText(Product(Power(cooling, decreases), initial)));
    }
  }
  NumbersChanged();
}

// Cooling factor from the wanted final temperature; Edit6's own rule then shows the result.
void Tmain::Edit7Change() {
  if (Edit7.text().isEmpty()) return;
  const long double wanted = Extended(Edit7);
  if (!(wanted > 0)) return;
  const long double ratio = Quotient(wanted, Extended(Edit4));
  const long double exponent = Quotient(1.0L, Extended(Edit2));
  Edit6.setText(FieldText(Power(ratio, exponent)));
}

void Tmain::Edit2Change() {
  if (CheckBox2.isChecked())
    Edit7Change();
  else
    Edit6Change();
}

void Tmain::CheckBox1Click() {
  const bool adaptive = CheckBox1.isChecked();
  Edit4.setEnabled(!adaptive);
  Edit6.setEnabled(!adaptive);
  Edit7.setEnabled(!adaptive);
  CheckBox2.setEnabled(!adaptive);
  if (adaptive) {
    Label16.setCaption(QStringLiteral("adaptive annealing"));
    Edit4.setText(QStringLiteral("-1"));
  } else {
    Label16.setCaption(QStringLiteral("compute final an set things up "));
    Edit4.setText(QStringLiteral("1"));
    CheckBox2Click();
  }
}

void Tmain::CheckBox2Click() {
  const bool fromFinal = CheckBox2.isChecked();
  Edit7.setEnabled(fromFinal);
  Edit6.setEnabled(!fromFinal);
  if (fromFinal) Edit7.setText(Label16.caption());
}

void Tmain::bindCalculator() {
  Edit2.onChange([this] { Edit2Change(); });
  Edit4.onChange([this] { Edit6Change(); });
  Edit6.onChange([this] { Edit6Change(); });
  Edit7.onChange([this] { Edit7Change(); });
  CheckBox1.onClick([this] { CheckBox1Click(); });
  CheckBox2.onClick([this] { CheckBox2Click(); });
}

}  // namespace velmor
