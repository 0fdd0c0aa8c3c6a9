#pragma once

#include <string>

#include "sweep/layer_request.h"

namespace velmor::sweep {

// Records `layer` in the manifest of the sweep in `dir` (relative to it where it can be),
// replacing the manifest whole. Throws SweepRefusal while a sweep holds the directory's lock,
// FileAccessError or SweepFormatError when the manifest does not read or write.
void RecordSweepLayer(const std::string& dir, const LayerRequest& layer);

}  // namespace velmor::sweep
