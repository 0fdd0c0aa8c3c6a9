#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/map/map_scene.h"
#include "map/layer_source.h"
#include "map/sweep_solutions.h"

namespace velmor {

// One setting as its map shows it.
struct MapSetting {
  QString title;     // its values: "BLM 10"
  QString subtitle;  // its best run's cost and boundary, or that it has no results
  map::SettingSolutions solutions;
};

// What the map shows of a sweep: the layer ready to draw, the planning units and each
// setting's solutions; or why there is no map.
struct MapData {
  std::shared_ptr<const MapScene> scene;
  check::PlanningUnitTable units;
  std::vector<MapSetting> settings;  // as the sweep's settings
  QString layerText;     // the layer, where it came from, its id field, what did not match
  QString failure;       // empty when there is a map
  bool noLayer = false;  // the failure: none given, recorded or found
};

// Reads the sweep in `dir` with its layer (`layer` when given, else the recorded or found
// one) through the map module. Never throws: a failure is the data's `failure`.
MapData ReadMapData(const QString& dir, const std::optional<std::string>& runDir,
                    const std::optional<map::LayerRequest>& layer);

}  // namespace velmor
