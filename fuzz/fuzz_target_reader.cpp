// Arbitrary bytes into the reader of a run's target file (`_mv00001`, `_mvbest`): it gives
// rows or fails with SweepFormatError; every target read is a finite number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sweep/sweep_failure.h"
#include "sweep/target_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const velmor::sweep::FeatureTarget& target :
         velmor::sweep::ParseTargets(std::string_view(reinterpret_cast<const char*>(data), size))) {
      if (!std::isfinite(target.target)) std::abort();
    }
  } catch (const velmor::sweep::SweepFormatError&) {
  }
  return 0;
}
