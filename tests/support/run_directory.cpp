/*
 * Builds complete Velmor runs on disk and puts them through the run check. Parameters travel as
 * text: WrittenLines turns a set into the writer's lines, a test alters one with SetLine, and
 * VelmorSet reads the lines back through a scratch file, so that Check works on a set that has
 * passed through a file. RunDirectory supplies the input files that the names in ValidSet point
 * to, and WithCode and Describe select and print the resulting findings.
 */
#include "tests/support/run_directory.h"

#include <gtest/gtest.h>

#include <sstream>

#include "check/parameter_file_check.h"
#include "check/velmor_set.h"
#include "params/file_system.h"
#include "params/freeform_file.h"
#include "params/text_file.h"

namespace velmor::check::test {

TRunParameters ValidSet() {
  TRunParameters p;
  p.version = 0.1;
  p.blm = 1;
  p.prop = 0.5;
  p.iterations = 1000000;
  p.Titns = 100;
  p.Tinit = 1000;
  p.Tcool = 0.9;
  p.iseed = -1;
  p.outbest = -1;
  p.repeats = 10;
  p.verbose = 2;
  p.misslevel = 0.95;
  p.runopts = 1;
  p.heurotype = 1;
  p.tpf1 = 14;
  p.tpf2 = 1;
  p.saverun = p.savebest = p.savesummary = p.savesen = p.savespecies = p.savesumsoln = 2;
  p.savelog = 0;  // on, Trenova 4 miscounts its log and crashes on input errors
  p.savesnapfrequency = 1000;
  p.savename = "run1";
  // These directories and the four input names below match what the RunDirectory constructor
  // creates, so a name changed on one side only points the run at a missing file.
  p.indir = "input";
  p.outdir = "output";
  p.specname = "spec.dat";
  p.puname = "pu.dat";
  p.puvsprname = "puvspr2.dat";
  p.boundaryname = "bound.dat";
  return p;
}

std::vector<std::string> WrittenLines(const TRunParameters& params, std::string_view notes) {
  TRunParameters copy = params;
  const ThresholdValues threshold{params.costthresh, params.tpf1, params.tpf2};
  return ParameterFileLines(FreeformFileText(copy, threshold, notes, !params.boundaryname.empty(),
                                             !params.blockdefname.empty()));
}

TRunParameters VelmorSet(const std::vector<std::string>& lines) {
  const velmor::test::ScratchDir dir;
  const std::string file = dir / "input.dat";
  velmor::test::WriteBytes(file, JoinLines(lines));
  return ReadVelmorSet(file);
}

std::size_t LineOf(const std::vector<std::string>& lines, std::string_view prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(prefix, 0) == 0) return i;
  }
  // A failure that does not stop the test, so the caller goes on with index 0.
  ADD_FAILURE() << "no line begins with " << prefix;
  return 0;
}

void SetLine(std::vector<std::string>& lines, std::string_view keyword, std::string line) {
  // The blank keeps a keyword from matching a longer one: `SAVE ` does not fit a line that begins
  // with `SAVESUMMARY `.
  lines[LineOf(lines, std::string(keyword) + " ")] = std::move(line);
}

std::vector<Finding> WithCode(const std::vector<Finding>& findings, Code code) {
  std::vector<Finding> selected;
  for (const Finding& finding : findings) {
    if (finding.code == code) selected.push_back(finding);
  }
  return selected;
}

std::string Describe(const std::vector<Finding>& findings) {
  std::ostringstream text;
  for (const Finding& finding : findings) {
    text << "\n  " << CodeName(finding.code) << ' ' << SeverityName(finding.severity) << ' '
         << finding.file << ':' << (finding.line ? std::to_string(*finding.line) : "-") << " ["
         << finding.keyword << "] " << finding.message;
  }
  return text.str();
}

RunDirectory::RunDirectory() : RunDirectory("") {}

// path_ is built from dir_, which must therefore stay declared before it.
RunDirectory::RunDirectory(std::string_view name)
    : path_(name.empty() ? dir_.path() : dir_.path() / file_system::NativePath(std::string(name))) {
  std::filesystem::create_directories(path_ / "input");
  std::filesystem::create_directories(path_ / "output");
  Write("input/pu.dat", "id,cost,status\n1,10,0\n2,10,0\n3,12.5,0\n4,8,0\n5,10,2\n6,10,0\n");
  Write("input/spec.dat",
        "id,type,target,spf,name\n1,1,2,10,heath\n2,1,1.5,10,fen\n3,1,1,10,dune\n");
  // Each target can be met: species 1 has 1 + 0.5 + 1 = 2.5 for a target of 2, species 2 has 3 for
  // 1.5 and species 3 has 1.25 for 1.
  Write("input/puvspr2.dat",
        "species,pu,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n");
  Write("input/bound.dat", "id1,id2,boundary\n1,2,1\n2,3,1\n3,4,1\n4,5,1\n5,6,1\n1,1,2\n");
}

std::string RunDirectory::operator/(std::string_view relative) const {
  return file_system::CoreName(path_ / file_system::NativePath(std::string(relative)));
}

void RunDirectory::Write(std::string_view relative, std::string_view content) const {
  velmor::test::WriteBytes(*this / relative, content);
}

CheckReport RunDirectory::Check(const std::vector<std::string>& lines,
                                const CheckControl& control) const {
  CheckRequest request;
  request.params = VelmorSet(lines);
  request.lines = lines;
  // This call does not write the file; the set was read from VelmorSet's own scratch copy.
  request.parameterFile = *this / "input.dat";
  request.runDir = path_;
  return RunCheck(request, control);
}

CheckReport RunDirectory::Check() const {
  return Check(WrittenLines(ValidSet()));
}

}  // namespace velmor::check::test
