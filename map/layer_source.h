#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/layer_data.h"
#include "map/map_module.h"
#include "map/unit_join.h"
#include "sweep/layer_request.h"
#include "sweep/sweep_results.h"

namespace velmor::map {

using sweep::LayerRequest;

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
