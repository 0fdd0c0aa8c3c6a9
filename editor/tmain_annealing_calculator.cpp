/*
 * Works out the final temperature as the initial one times the cooling factor to the power of the
 * decreases, or solves that for the cooling factor when the final temperature is given. Writing a
 * field sets off its change handler, so a new Edit7 sets Edit6, whose handler then renews Label16.
 */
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
  AnnealingPage& a = *annealing_;
  const long double cooling = Extended(a.Edit6);
  if (!(cooling < 0)) {
    const long double initial = Extended(a.Edit4);
    if (initial > 0) {
      const std::int32_t decreases = TextToInt(a.Edit2.textUtf8());
      // Initial 10, cooling 0.5 and 3 decreases give 0.125 * 10 = 1.25. When a test above fails,
      // the caption keeps its text.
      a.Label16.setCaption(FieldText(Product(Power(cooling, decreases), initial)));
    }
  }
  NumbersChanged();
}

// Cooling factor from the wanted final temperature; Edit6's own rule then shows the result.
void Tmain::Edit7Change() {
  AnnealingPage& a = *annealing_;
  if (a.Edit7.text().isEmpty()) return;
  const long double wanted = Extended(a.Edit7);
  if (!(wanted > 0)) return;
  const long double ratio = Quotient(wanted, Extended(a.Edit4));
  // A wanted 1.25 from 10 in 3 decreases gives 0.125 to the power 1/3, a cooling factor of 0.5.
  const long double exponent = Quotient(1.0L, Extended(a.Edit2));
  a.Edit6.setText(FieldText(Power(ratio, exponent)));
}

void Tmain::Edit2Change() {
  AnnealingPage& a = *annealing_;
  if (a.CheckBox2.isChecked())
    Edit7Change();
  else
    Edit6Change();
}

void Tmain::CheckBox1Click() {
  AnnealingPage& a = *annealing_;
  const bool adaptive = a.CheckBox1.isChecked();
  a.Edit4.setEnabled(!adaptive);
  a.Edit6.setEnabled(!adaptive);
  a.Edit7.setEnabled(!adaptive);
  a.CheckBox2.setEnabled(!adaptive);
  if (adaptive) {
    a.Label16.setCaption(QStringLiteral("adaptive annealing"));
    // This runs Edit6Change, whose test for an initial value above 0 fails on -1, so the caption
    // just set stays.
    a.Edit4.setText(QStringLiteral("-1"));
  } else {
    a.Label16.setCaption(QStringLiteral("compute final an set things up "));
    a.Edit4.setText(QStringLiteral("1"));
    // Edit6 and Edit7 were both enabled above; this disables the one not in use.
    CheckBox2Click();
  }
}

void Tmain::CheckBox2Click() {
  AnnealingPage& a = *annealing_;
  const bool fromFinal = a.CheckBox2.isChecked();
  a.Edit7.setEnabled(fromFinal);
  a.Edit6.setEnabled(!fromFinal);
  if (fromFinal) a.Edit7.setText(a.Label16.caption());
}

void Tmain::bindCalculator() {
  AnnealingPage& a = *annealing_;
  a.Edit2.onChange([this] { Edit2Change(); });
  // A new initial temperature keeps the cooling factor, whatever CheckBox2 says.
  a.Edit4.onChange([this] { Edit6Change(); });
  a.Edit6.onChange([this] { Edit6Change(); });
  a.Edit7.onChange([this] { Edit7Change(); });
  a.CheckBox1.onClick([this] { CheckBox1Click(); });
  a.CheckBox2.onClick([this] { CheckBox2Click(); });
}

}  // namespace velmor
