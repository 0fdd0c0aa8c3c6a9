// Arbitrary bytes as a boundary length file, or after a '#' as a penalty file (both small
// tables read by position), held to what every check of an input file must do.

#include <cstdint>

#include "fuzz/check_input_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return velmor::fuzz::FuzzInputFile(velmor::check::InputKind::Boundaries,
                                     velmor::check::InputKind::Penalties, data, size);
}
