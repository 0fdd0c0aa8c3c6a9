#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "editor/map/map_data.h"

namespace velmor {

// What the map shows of a setting: "Best Solution" or "Selection Frequency".
enum class MapModeKind { BestSolution, SelectionFrequency };
QString MapModeName(MapModeKind mode);

// A few classes of colour, so that a legend names each and the map is drawn a class at a
// time.
struct MapClass {
  QColor colour;
  QString name;
};
// Every class a mode may show, the legend's rows.
const std::vector<MapClass>& MapClasses(MapModeKind mode);

// The class of each feature for `setting` in `mode`, an index into MapClasses(mode).
std::vector<std::uint8_t> FeatureClasses(const MapData& data, std::size_t setting,
                                         MapModeKind mode);

}  // namespace velmor
