// Arbitrary bytes as a formatted parameter file: the read either completes or fails with one
// of the two failure types, and no string read holds a CR or LF.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/read_guard.h"
#include "params/formatted_file.h"
#include "params/value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The style's numbers never depend on the separator; a ',' must change nothing.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ReadGuarded(size, [bytes] {
    velmor::TRunParameters params;
    velmor::ReadFormattedBytes(params, bytes);
    if (velmor::FitToCapacity(params.savename, velmor::kNameCapacity) != params.savename ||
        velmor::FitToCapacity(params.indir, velmor::kDirectoryCapacity) != params.indir ||
        velmor::FitToCapacity(params.outdir, velmor::kDirectoryCapacity) != params.outdir) {
      std::abort();
    }
    for (const std::string* text : {&params.savename, &params.indir, &params.outdir}) {
      if (text->find_first_of("\r\n") != std::string::npos) std::abort();
    }
  });
  return 0;
}
