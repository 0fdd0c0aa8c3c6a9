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
  return GatherInto(params_, style, nullptr);
}

ThresholdValues Tmain::GatherInto(TRunParameters& p, FileStyle style,
                                  const RefusedText& refused) const {
  const bool freeform = style == FileStyle::Freeform;
  const auto convert = [&refused](const FieldControl& field, auto& into, auto conversion) {
    try {
      into = conversion(field.textUtf8());
    } catch (const ConversionError& why) {
      if (!refused) throw;
      refused(field, why);
    }
  };
  const auto real = [&convert](const FieldControl& field, double& into) {
    convert(field, into, [](const std::string& text) { return TextToReal(text); });
  };
  const auto integer = [&convert](const FieldControl& field, std::int32_t& into) {
    convert(field, into, [](const std::string& text) { return TextToInt(text); });
  };

  real(Edit3, p.blm);
  real(Edit8, p.prop);
  real(Edit19, p.misslevel);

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
    integer(Edit23, p.savesnapfrequency);
  }
  p.savename = Name(Edit16);

  integer(Edit5, p.iterations);
  real(Edit4, p.Tinit);
  real(Edit6, p.Tcool);
  integer(Edit2, p.Titns);
  integer(Edit9, p.iseed);
  real(Edit10, p.outbest);
  integer(Edit11, p.repeats);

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

  ThresholdValues threshold{p.costthresh, p.tpf1, p.tpf2};
  real(Edit13, threshold.costthresh);
  real(Edit14, threshold.tpf1);
  real(Edit1, threshold.tpf2);
  return threshold;
}

}  // namespace velmor
