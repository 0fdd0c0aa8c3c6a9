/*
 * Builds the parameter sets that tests compare with the fixture files, and the paths to those
 * files. The formatted set is derived from the freeform one, so a change there reaches both.
 */
#include "tests/support/fixture_sets.h"

namespace velmor::test {

std::string Fixture(const std::string& name) {
  return std::string(VELMOR_FIXTURES) + "/" + name;
}

TRunParameters FreeformWrittenSet() {
  // Fields not assigned below, such as costthresh, tpf1 and tpf2, keep the values a new
  // TRunParameters has.
  TRunParameters p;
  p.blm = 1;
  p.prop = 0.5;
  p.iseed = -1;
  p.outbest = -1;
  p.repeats = 10;
  p.iterations = 1000000;
  p.Tinit = -1;
  p.Tcool = 6;
  p.Titns = 10000;
  p.indir = "input";
  p.specname = "spec.dat";
  p.puname = "pu.dat";
  p.puvsprname = "puvspr2.dat";
  p.boundaryname = "bound.dat";
  p.blockdefname = "blockdef.dat";
  p.savename = "coast";
  p.saverun = p.savebest = p.savesummary = p.savesen = p.savespecies = p.savesumsoln = 2;
  p.savelog = 1;
  p.outdir = "output";
  p.runopts = 1;
  p.misslevel = 0.95;
  p.itimptype = 0;
  p.heurotype = -1;
  p.clumptype = 0;
  p.verbose = 2;
  return p;
}

TRunParameters FormattedWrittenSet() {
  TRunParameters p = FreeformWrittenSet();
  p.outdir = "";  // written as "0"
  return p;
}

}  // namespace velmor::test
