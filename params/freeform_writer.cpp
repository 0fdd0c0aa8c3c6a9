#include "params/freeform_file.h"
#include "params/freeform_layout.h"
#include "params/text_file.h"
#include "params/value_text.h"

namespace velmor {

namespace {

void ApplyWriterDefaults(TRunParameters& params) {
  const auto fill = [](std::string& field, const char* text) {
    if (field.empty()) field = text;
  };
  fill(params.indir, "0");
  fill(params.outdir, "0");
  fill(params.specname, "spec.dat");
  fill(params.puname, "PU.dat");
  fill(params.puvsprname, "puvspr2.dat");
  fill(params.boundaryname, "boundary.dat");
  fill(params.blockdefname, "gspec.dat");
  if (params.itimptype < 0) params.itimptype = 0;
}

// Appends lines, each ending in CR LF.
class LayoutText {
 public:
  explicit LayoutText(std::size_t extra) { text_.reserve(2048 + extra); }
  void Line(std::string_view line = {}) {
    text_ += line;
    text_ += "\r\n";
  }
  void Line(std::string_view keyword, std::string_view value) {
    text_ += keyword;
    text_ += ' ';
    Line(value);
  }
  void Int(std::string_view keyword, std::int32_t value) { Line(keyword, IntToFileText(value)); }
  void Real(std::string_view keyword, double value) { Line(keyword, RealToFileText(value)); }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string FreeformFileText(TRunParameters& params, const ThresholdValues& threshold,
                             std::string_view additionalText, bool boundary,
                             bool blockDefinitions) {
  namespace layout = freeform_layout;
  ApplyWriterDefaults(params);
  const TRunParameters& p = params;
  LayoutText out(additionalText.size());
  out.Line(layout::kTitle);
  out.Line();
  out.Line(layout::kGenerated);
  out.Line(layout::kCredit);
  out.Line(layout::kContact);
  out.Line(layout::kSupport);
  out.Line();
  out.Line(layout::kGeneral);
  out.Line("VERSION 0.1");
  out.Real("BLM", p.blm);
  out.Real("PROP", p.prop);
  out.Int("RANDSEED", p.iseed);
  out.Real("BESTSCORE", p.outbest);
  out.Int("NUMREPS", p.repeats);
  out.Line();
  out.Line(layout::kAnnealing);
  out.Int("NUMITNS", p.iterations);
  out.Real("STARTTEMP", p.Tinit);
  out.Real("COOLFAC", p.Tcool);
  out.Int("NUMTEMP", p.Titns);
  out.Line();
  out.Line(layout::kCostThreshold);
  out.Real("COSTTHRESH", threshold.costthresh);
  out.Real("THRESHPEN1", threshold.tpf1);
  out.Real("THRESHPEN2", threshold.tpf2);
  out.Line();
  out.Line(layout::kInputFiles);
  out.Line("INPUTDIR", p.indir);
  out.Line("SPECNAME", p.specname);
  out.Line("PUNAME", p.puname);
  out.Line("PUVSPRNAME", p.puvsprname);
  if (boundary) out.Line("BOUNDNAME", p.boundaryname);
  if (blockDefinitions) out.Line("BLOCKDEFNAME", p.blockdefname);
  out.Line();
  out.Line(layout::kSaveFiles);
  out.Line("SCENNAME", p.savename);
  out.Int("SAVERUN", p.saverun);
  out.Int("SAVEBEST", p.savebest);
  out.Int("SAVESUMMARY", p.savesummary);
  out.Int("SAVESCEN", p.savesen);
  out.Int("SAVETARGMET", p.savespecies);
  out.Int("SAVESUMSOLN", p.savesumsoln);
  out.Int("SAVELOG", p.savelog);
  out.Int("SAVESNAPSTEPS", p.savesnapsteps);
  out.Int("SAVESNAPCHANGES", p.savesnapchanges);
  out.Int("SAVESNAPFREQUENCY", p.savesnapfrequency);
  out.Line("OUTPUTDIR", p.outdir);
  out.Line();
  out.Line(layout::kProgramControl);
  out.Int("RUNMODE", p.runopts);
  out.Real("MISSLEVEL", p.misslevel);
  out.Int("ITIMPTYPE", p.itimptype);
  out.Int("HEURTYPE", p.heurotype);
  out.Int("CLUMPTYPE", p.clumptype);
  out.Int("VERBOSITY", p.verbose);
  out.Line(additionalText);
  return out.Take();
}

void WriteFreeformFile(TRunParameters& params, const ThresholdValues& threshold,
                       const std::string& filename, std::string_view additionalText, bool boundary,
                       bool blockDefinitions) {
  ReplaceFileContent(
      filename, FreeformFileText(params, threshold, additionalText, boundary, blockDefinitions));
}

}  // namespace velmor
