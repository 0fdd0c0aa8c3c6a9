/*
 * Loads the example parameter file for the benchmarks and turns its set back into freeform text
 * with notes.
 */
#include "bench/typical_file.h"

#include "params/freeform_file.h"
#include "params/parameter_file.h"

namespace velmor::bench {

TRunParameters TypicalSet() {
  // Keeps no copy between calls, so a call inside a timed loop adds this load to the figure.
  return LoadParameterFile(VELMOR_EXAMPLE_FILE, FileStyle::Freeform).params;
}

std::string TypicalFreeformFile() {
  TRunParameters p = TypicalSet();
  return FreeformFileText(p, {p.costthresh, p.tpf1, p.tpf2},
                          "Calibration run for the eastern planning region.\r\n"
                          "BLM chosen from the sweep of 2 March; see notes/blm-sweep.txt",
                          true, false);
}

}  // namespace velmor::bench
