#include "params/formatted_file.h"
#include "params/text_file.h"
#include "params/value_text.h"

namespace velmor {

std::string FormattedFileText(TRunParameters& params, const ThresholdValues& threshold) {
  if (params.indir.empty()) params.indir = "0";
  if (params.outdir.empty()) params.outdir = "0";
  const TRunParameters& p = params;
  std::string text;
  text.reserve(1024);
  const auto line = [&text](std::string_view value) {
    text += value;
    text += "\r\n";
  };
  const auto real = [&line](double value) { line(RealToFileText(value)); };
  const auto integer = [&line](std::int32_t value) { line(IntToFileText(value)); };
  line("3.1");  // the style's version, whatever the set holds
  real(p.blm);
  real(p.prop);
  integer(p.iterations);
  real(p.Tinit);
  real(p.Tcool);
  integer(p.Titns);
  integer(p.iseed);
  real(p.outbest);
  integer(p.repeats);
  real(threshold.costthresh);
  real(threshold.tpf1);
  real(threshold.tpf2);
  integer(p.saverun);
  integer(p.savebest);
  integer(p.savesummary);
  integer(p.savesen);
  integer(p.savespecies);
  integer(p.savesumsoln);
  line(p.savename);
  line(p.indir);
  line(p.outdir);
  integer(p.runopts);
  real(p.misslevel);
  integer(p.heurotype);
  integer(p.verbose);
  return text;
}

void WriteFormattedFile(TRunParameters& params, const ThresholdValues& threshold,
                        const std::string& filename) {
  ReplaceFileContent(filename, FormattedFileText(params, threshold));
}

}  // namespace velmor
