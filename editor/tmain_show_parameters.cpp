#include <QPushButton>
#include <exception>

#include "editor/annealing_power.h"
#include "editor/tmain.h"
#include "params/failures.h"
#include "params/value_text.h"

namespace velmor {
namespace {

// A show must never leave the window holding part of one set and part of another, yet the
// calculator's rules that its annealing steps start can fail half-way through: they compute
// with Edit6 and Edit2 before the show has replaced those texts, with Edit7, which no set
// carries, and with the arithmetic of the new values. So each such step runs through here and
// a failure ends only the rule chain of that step, never the show:
//  - a text that does not convert is one the show goes on to replace, or Edit7's; the
//    recomputation it would have fed is skipped and the show carries on;
//  - an arithmetic fault comes from the values themselves; the first one is raised once every
//    value of the set is on show, so the load still reports it and stops there.
// Steps that run only `j` and the click rules cannot fail and run as they are.
class CalculatorSteps {
 public:
  template <class Step>
  void run(Step&& step) {
    try {
      step();
    } catch (const ArithmeticError&) {
      if (!first_) first_ = std::current_exception();
    } catch (const ConversionError&) {
    }
  }

  void raiseFirst() const {
    if (first_) std::rethrow_exception(first_);
  }

 private:
  std::exception_ptr first_;
};

}  // namespace

void Tmain::ShowParameters(FileStyle style) {
  const bool freeform = style == FileStyle::Freeform;
  const TRunParameters& p = params_;
  CalculatorSteps calculator;

  Edit3.setText(RealToFieldText(p.blm));
  Edit8.setText(RealToFieldText(p.prop));
  Edit10.setText(RealToFieldText(p.outbest));
  if (freeform) {
    CheckBox14.setChecked(p.outbest >= 0);
    Edit10.setEnabled(CheckBox14.isChecked());
  }
  Edit9.setText(IntToFieldText(p.iseed));
  if (p.iseed < 0) {
    CheckBox9.setChecked(false);
    Edit9.setEnabled(false);
  } else {
    CheckBox9.setChecked(true);
  }
  Edit5.setText(IntToFieldText(p.iterations));
  calculator.run([&] { Edit4.setText(RealToFieldText(p.Tinit)); });
  calculator.run([&] { Edit6.setText(RealToFieldText(p.Tcool)); });
  calculator.run([&] { Edit2.setText(IntToFieldText(p.Titns)); });
  Edit11.setText(IntToFieldText(p.repeats));

  Edit13.setText(RealToFieldText(p.costthresh));
  Edit14.setText(RealToFieldText(p.tpf1));
  Edit1.setText(RealToFieldText(p.tpf2));
  const bool threshold = p.costthresh > 0;
  CheckBox3.setChecked(threshold);
  Edit13.setEnabled(threshold);
  Edit14.setEnabled(threshold);
  Edit1.setEnabled(threshold);

  ComboBox2.selectItem(p.verbose);
  SetControls();
  if (p.Tinit < 0) {
    calculator.run([&] { CheckBox1.setChecked(true); });
    calculator.run([&] { CheckBox1Click(); });
  }

  Edit17.setTextBytes(p.indir);
  Edit18.setTextBytes(p.outdir);
  Edit19.setText(RealToFieldText(p.misslevel));

  CheckBox4.setChecked(p.saverun > 0);
  CheckBox5.setChecked(p.savebest > 0);
  CheckBox6.setChecked(p.savesummary > 0);
  CheckBox7.setChecked(p.savesen > 0);
  CheckBox8.setChecked(p.savespecies > 0);
  CheckBox11.setChecked(p.savesumsoln > 0);
  if (freeform) CheckBox18.setChecked(p.savelog > 0);
  if (freeform) {
    CheckBox19.setChecked(p.savesnapsteps > 0);
    CheckBox20.setChecked(p.savesnapchanges > 0);
    Edit23.setText(IntToFieldText(p.savesnapfrequency));
  }
  // The styles test different flags for the comma-separated form.
  const bool arcView = freeform ? p.savesen == 2 || p.savespecies == 2 || p.savesumsoln == 2 ||
                                      p.savebest == 2 || p.saverun == 2 || p.savelog == 2
                                : p.savesen == 2 || p.savespecies == 2 || p.savesummary == 2 ||
                                      p.savesumsoln == 2 || p.savebest == 2 || p.saverun == 2;
  CheckBox10.setChecked(arcView);
  Edit16.setTextBytes(p.savename);

  if (freeform) {
    Edit12.setTextBytes(p.specname);
    Edit15.setTextBytes(p.puname);
    Edit20.setTextBytes(p.puvsprname);

    // Each Browse button follows its box here too, so that a start-up load with an empty
    // optional name does not leave Browse enabled beside a disabled field.
    Edit21.setTextBytes(p.blockdefname);
    Edit21.setEnabled(!p.blockdefname.empty());
    CheckBox12.setChecked(Edit21.isEnabled());
    Button9->setEnabled(CheckBox12.isChecked());
    Edit22.setTextBytes(p.boundaryname);
    Edit22.setEnabled(!p.boundaryname.empty());
    CheckBox13.setChecked(Edit22.isEnabled());
    Button10->setEnabled(CheckBox13.isChecked());

    ComboBox4.selectItem(p.itimptype);
    ComboBoxClumpType.selectItem(p.clumptype);
  }
  const bool snapshots = CheckBox19.isChecked() || CheckBox20.isChecked();
  Edit23.setVisible(snapshots);
  Label29.setVisible(snapshots);

  calculator.raiseFirst();
}

}  // namespace velmor
