// Arbitrary bytes as a species file, or after a '#' as a block definition file (both read by
// header name), held to what every check of an input file must do.

#include <cstdint>

#include "fuzz/check_input_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return velmor::fuzz::FuzzInputFile(velmor::check::InputKind::Species,
                                     velmor::check::InputKind::BlockDefinitions, data, size);
}
