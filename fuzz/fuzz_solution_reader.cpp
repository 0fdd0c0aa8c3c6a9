// Arbitrary bytes into the reader of a run's solution (`_best`, `_rNNNNN`): it gives rows or
// fails with SweepFormatError; anything else ends the run as a crash.
#include <cstdint>
#include <string_view>

#include "sweep/solution_file.h"
#include "sweep/sweep_failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    velmor::sweep::ParseSolution(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const velmor::sweep::SweepFormatError&) {
  }
  return 0;
}
