// Arbitrary bytes as a planning unit versus species file, or after a '#' as one in species
// order, held to what every check of an input file must do.

#include <cstdint>

#include "fuzz/check_input_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return velmor::fuzz::FuzzInputFile(velmor::check::InputKind::PuVsSpecies,
                                     velmor::check::InputKind::SpeciesOrder, data, size);
}
