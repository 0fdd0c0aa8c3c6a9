#include "sweep/layer_request.h"

#include "params/file_system.h"

namespace velmor::sweep {

namespace fs = std::filesystem;

LayerRequest ParseLayerRequest(const std::string& text) {
  std::error_code error;
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 ||
      fs::exists(file_system::NativePath(text), error)) {
    return {text, ""};
  }
  return {text.substr(0, colon), text.substr(colon + 1)};
}

std::string RecordedLayer(const LayerRequest& request, const fs::path& dir) {
  std::error_code error;
  const fs::path file = fs::weakly_canonical(fs::absolute(file_system::NativePath(request.file)));
  const fs::path relative = file.lexically_relative(fs::weakly_canonical(dir, error));
  // A path that leaves the sweep's directory for its parent's tree stays relative too, so
  // that the sweep copied with its project still finds the layer.
  const fs::path kept = relative.empty() ? file : relative;
  std::string text = file_system::CoreName(kept.generic_string());
  return request.layer.empty() ? text : text + ':' + request.layer;
}

}  // namespace velmor::sweep
