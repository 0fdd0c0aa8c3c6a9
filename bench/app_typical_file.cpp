/*
 * Fills one fixed parameter set and turns it into freeform file text, without opening a file
 * itself. Each call builds a fresh set, so a caller may alter the one it gets without affecting
 * later calls or the text.
 */
#include "bench/app_typical_file.h"

#include "params/freeform_file.h"

namespace velmor::bench {

TRunParameters TypicalSet() {
  TRunParameters p;
  p.blm = 1;
  p.prop = 0.5;
  p.iterations = 1000000;
  p.Titns = 100;
  p.Tinit = 1000;
  p.Tcool = 0.9;
  p.iseed = -1;
  p.repeats = 10;
  p.verbose = 2;
  p.misslevel = 0.95;
  p.outbest = -1;
  p.runopts = 1;
  p.heurotype = 1;
  p.tpf1 = 14;
  p.tpf2 = 1;
  p.saverun = 2;
  p.savebest = 2;
  p.savesummary = 2;
  p.savesen = 2;
  p.savespecies = 2;
  p.savesumsoln = 2;
  p.savelog = 2;
  p.savesnapfrequency = 1000;
  p.savename = "output";
  p.indir = "input";
  p.outdir = "output";
  p.specname = "spec.dat";
  p.puname = "pu.dat";
  p.puvsprname = "puvspr2.dat";
  p.boundaryname = "bound.dat";
  return p;
}

std::string TypicalFreeformFile() {
  TRunParameters p = TypicalSet();
  // The notes are two lines joined by CR LF, with no line end after the second.
  return FreeformFileText(p, {0, 14, 1},
                          "Calibration run for the eastern planning region.\r\n"
                          "BLM chosen from the sweep of 2 March; see notes/blm-sweep.txt",
                          true, false);
}

}  // namespace velmor::bench
