#pragma once

#include <filesystem>
#include <string>

namespace velmor::sweep {

// A planning unit layer as the user names it: FILE, or FILE:LAYER for one of a file's several
// layers.
struct LayerRequest {
  std::string file;
  std::string layer;  // empty: the file's one layer with polygons
};

// The whole text when it names a file that exists or holds no ':' (past its first character);
// else split at the last ':'.
LayerRequest ParseLayerRequest(const std::string& text);

// The text a manifest records for `request`: the file relative to the sweep's directory `dir`
// where it can be, then ':' and the layer when one is named.
std::string RecordedLayer(const LayerRequest& request, const std::filesystem::path& dir);

}  // namespace velmor::sweep
