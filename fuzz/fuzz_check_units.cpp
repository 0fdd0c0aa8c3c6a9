// Arbitrary bytes as a planning unit file, held to what every check of an input file must do.

#include <cstdint>
#include <optional>

#include "fuzz/check_input_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return velmor::fuzz::FuzzInputFile(velmor::check::InputKind::PlanningUnits, std::nullopt, data,
                                     size);
}
