#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/layer_data.h"
#include "map/map_module.h"
#include "map/unit_join.h"
#include "sweep/sweep_results.h"

namespace velmor::map {

// A layer as the user names it: FILE, or FILE:LAYER for one of a file's several layers.
struct LayerRequest {
  std::string file;
  std::string layer;  // empty: the file's one layer with polygons
};
// The whole text when it names a file that exists or holds no ':'; else split at the last ':'.
LayerRequest ParseLayerRequest(const std::string& text);

// A layer read and joined to the planning units, and where it came from.
struct JoinedLayer {
  LayerData data;
  UnitJoin join;
  std::string origin;  // "given", "recorded in the sweep" or "found beside the base file"
};

// The layer a sweep's map is drawn on: `given`, else the one the manifest records (relative to
// the sweep), else the one vector file beside the base file or in its INPUTDIR whose ids
// match (the run's own input files never). Nothing when none is given, recorded or found.
// Throws MapError when the layer given or recorded does not read or join, or several found
// ones match.
std::optional<JoinedLayer> SweepLayer(const MapModule& module, const sweep::SweepResults& results,
                                      const std::vector<std::int64_t>& unitIds,
                                      const std::optional<LayerRequest>& given);

// Reads and joins one layer.
JoinedLayer JoinLayer(const MapModule& module, const LayerRequest& request,
                      const std::vector<std::int64_t>& unitIds);

}  // namespace velmor::map
