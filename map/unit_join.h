#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map/layer_data.h"

namespace velmor::map {

inline constexpr std::int64_t kNoMatch = -1;

// The planning units matched to the layer's features by its id field.
struct UnitJoin {
  std::string field;
  std::vector<std::int64_t> featureOfUnit;  // by the unit's place in its file; kNoMatch
  std::vector<std::int64_t> unitOfFeature;  // by the feature's place in the layer; kNoMatch
  std::size_t unitsWithoutFeature = 0;
  std::size_t featuresWithoutUnit = 0;
};

// The share of the planning units that must find a feature.
inline constexpr double kLeastMatchedShare = 0.9;

// Joins by the field whose values are the planning unit ids: of those that match at least
// kLeastMatchedShare of the units, one named id, puid or pu_id (in any case), else the one
// that matches most. Throws MapError naming the layer, how many matched and the fields tried
// when none does.
UnitJoin JoinUnits(const LayerData& layer, const std::vector<std::int64_t>& unitIds);

// "3 planning units have no feature, 1 feature has no planning unit", or empty when all match.
std::string JoinNote(const UnitJoin& join);

// FILE, or FILE:LAYER when a layer is named.
std::string LayerName(const std::string& file, const std::string& layer);

}  // namespace velmor::map
