#include "editor/tmain.h"
#include "params/value_text.h"

namespace velmor {
namespace {

std::int32_t RunMode(bool annealing, bool heuristic, bool improvement) {
  if (annealing) {
    if (heuristic) return improvement ? 2 : 0;
    return improvement ? 1 : 6;
  }
  if (heuristic) return improvement ? 5 : 3;
  return improvement ? 4 : -1;
}

double Real(const FieldControl& field) {
  return TextToReal(field.textUtf8());
}
std::int32_t Int(const FieldControl& field) {
  return TextToInt(field.textUtf8());
}
std::string Name(const FieldControl& field) {
  return FitToCapacity(field.textBytes(), kNameCapacity);
}
std::string Directory(const FieldControl& field) {
  return FitToCapacity(field.textBytes(), kDirectoryCapacity);
}

}  // namespace

// Field by field into the set, in this order; a text that does not convert stops the gather
// there with the fields before it already stored. The threshold values go to the writer only.
ThresholdValues Tmain::GatherParameters(FileStyle style) {
  const bool freeform = style == FileStyle::Freeform;
  TRunParameters& p = params_;

  p.blm = Real(Edit3);
  p.prop = Real(Edit8);
  p.misslevel = Real(Edit19);

  const std::int32_t on = CheckBox10.isChecked() ? 2 : 1;
  const auto flag = [on](const CheckControl& box) { return box.isChecked() ? on : 0; };
  p.saverun = flag(CheckBox4);
  p.savebest = flag(CheckBox5);
  p.savesummary = flag(CheckBox6);
  p.savesen = flag(CheckBox7);
  p.savespecies = flag(CheckBox8);
  p.savesumsoln = flag(CheckBox11);
  if (freeform) {
    p.savelog = flag(CheckBox18);
    p.savesnapsteps = flag(CheckBox19);
    p.savesnapchanges = flag(CheckBox20);
    p.savesnapfrequency = Int(Edit23);
  }
  p.savename = Name(Edit16);

  p.iterations = Int(Edit5);
  p.Tinit = Real(Edit4);
  p.Tcool = Real(Edit6);
  p.Titns = Int(Edit2);
  p.iseed = Int(Edit9);
  p.outbest = Real(Edit10);
  p.repeats = Int(Edit11);

  p.verbose = ComboBox2.itemIndex();
  p.runopts = RunMode(cbxAnnealOn.isChecked(), cbxHeuroOn.isChecked(), cbxItImpOn.isChecked());
  if (freeform) {
    p.itimptype = ComboBox4.itemIndex();
    p.clumptype = ComboBoxClumpType.itemIndex();
  }
  p.heurotype = ComboBox1.itemIndex();
  p.indir = Directory(Edit17);
  p.outdir = Directory(Edit18);
  if (freeform) {
    p.specname = Name(Edit12);
    p.puname = Name(Edit15);
    p.puvsprname = Name(Edit20);
    p.boundaryname = Name(Edit22);
    p.blockdefname = Name(Edit21);
  }

  ThresholdValues threshold;
  threshold.costthresh = Real(Edit13);
  threshold.tpf1 = Real(Edit14);
  threshold.tpf2 = Real(Edit1);
  return threshold;
}

}  // namespace velmor
