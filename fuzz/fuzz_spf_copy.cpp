// Arbitrary bytes as a species file into the SPF copy: it gives a copy or refuses with
// SweepRefusal. A copy has the file's lines and line ends; with the factor 1 a file that has
// an spf column is copied byte for byte.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sweep/species_copies.h"
#include "sweep/sweep_failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  for (const double factor : {1.0, 2.5}) {
    velmor::sweep::SpfCopy copy;
    try {
      copy = velmor::sweep::SpfCopyText(content, "spec.dat", factor, {});
    } catch (const velmor::sweep::SweepRefusal&) {
      continue;
    }
    if (std::count(copy.text.begin(), copy.text.end(), '\n') !=
        std::count(content.begin(), content.end(), '\n')) {
      std::abort();
    }
    if (factor == 1.0 && !copy.columnAdded && copy.text != content) std::abort();
  }
  return 0;
}
