/*
 * Changes one entry of a sweep's manifest by reading it, setting it and writing it back, with the
 * lock object alive from before the read until after the write.
 */
#include "sweep/recorded_layer.h"

#include "params/file_system.h"
#include "params/text_file.h"
#include "sweep/sweep_lock.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"

namespace velmor::sweep {

void RecordSweepLayer(const std::string& dir, const LayerRequest& layer) {
  const std::filesystem::path path = file_system::NativePath(dir);
  const SweepLock lock(path, dir);
  SweepManifest manifest = ReadSweepManifest(dir);
  manifest.layer = RecordedLayer(layer, path);
  ReplaceFileContent(file_system::CoreName(path / kManifestName), ManifestText(manifest));
}

}  // namespace velmor::sweep
