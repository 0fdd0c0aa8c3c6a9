// Arbitrary bytes into the reader of a sweep's manifest: it gives a manifest, says the text is
// none, or fails with SweepFormatError. A manifest read writes back to a text that reads as
// the same manifest.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "sweep/sweep_failure.h"
#include "sweep/sweep_manifest.h"

namespace {

bool Same(const velmor::sweep::SweepManifest& a, const velmor::sweep::SweepManifest& b) {
  return a.base == b.base && a.id == b.id && a.runDirectory == b.runDirectory &&
         a.style == b.style && a.program == b.program && a.layer == b.layer && a.files == b.files &&
         a.speciesCopies == b.speciesCopies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<velmor::sweep::SweepManifest> manifest;
  try {
    manifest =
        velmor::sweep::ParseManifest(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const velmor::sweep::SweepFormatError&) {
    return 0;
  }
  if (!manifest) return 0;
  const std::optional<velmor::sweep::SweepManifest> again =
      velmor::sweep::ParseManifest(velmor::sweep::ManifestText(*manifest));
  if (!again || !Same(*manifest, *again)) std::abort();
  return 0;
}
