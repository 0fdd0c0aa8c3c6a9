/*
 * Finds which field of a layer holds the planning unit ids and matches units to features by it.
 * JoinUnits has JoinBy try every candidate field in full, drops those that match too few units,
 * and picks among the rest by name and then by matches. The resulting UnitJoin refers to units and
 * features by their places in the given vectors, so it holds only as long as their order is kept.
 * JoinNote and LayerName word the outcome for messages.
 */
#include "map/unit_join.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "map/map_failure.h"

namespace velmor::map {

namespace {

bool PreferredName(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name == "id" || name == "puid" || name == "pu_id";
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// Builds both directions of the match for one field. For units {10, 20, 30} and feature values
// {20, null, 20, 99}, `unitOfFeature` is {1, -1, 1, -1} and `featureOfUnit` is {-1, 0, -1}, which
// leaves two units and two features without a partner.
UnitJoin JoinBy(const IdCandidate& field, const std::vector<std::int64_t>& unitIds) {
  UnitJoin join;
  join.field = field.name;
  std::unordered_map<std::int64_t, std::size_t> unitOf;
  unitOf.reserve(unitIds.size());
  // A repeated unit id keeps its first place; the later one gets no feature and counts as
  // unmatched.
  for (std::size_t u = 0; u < unitIds.size(); ++u) unitOf.emplace(unitIds[u], u);
  join.featureOfUnit.assign(unitIds.size(), kNoMatch);
  join.unitOfFeature.assign(field.values.size(), kNoMatch);
  for (std::size_t f = 0; f < field.values.size(); ++f) {
    if (!field.values[f]) continue;
    const auto unit = unitOf.find(*field.values[f]);
    // A second feature of one unit is drawn, but the unit keeps its first.
    if (unit == unitOf.end()) continue;
    join.unitOfFeature[f] = static_cast<std::int64_t>(unit->second);
    if (join.featureOfUnit[unit->second] == kNoMatch)
      join.featureOfUnit[unit->second] = static_cast<std::int64_t>(f);
  }
  join.unitsWithoutFeature = static_cast<std::size_t>(
      std::count(join.featureOfUnit.begin(), join.featureOfUnit.end(), kNoMatch));
  join.featuresWithoutUnit = static_cast<std::size_t>(
      std::count(join.unitOfFeature.begin(), join.unitOfFeature.end(), kNoMatch));
  return join;
}

}  // namespace

std::string LayerName(const std::string& file, const std::string& layer) {
  return layer.empty() ? file : file + ':' + layer;
}

UnitJoin JoinUnits(const LayerData& layer, const std::vector<std::int64_t>& unitIds) {
  const std::string name = LayerName(layer.file, layer.layer);
  if (layer.idFields.empty()) {
    std::string fields;
    for (const std::string& field : layer.otherFields)
      fields += (fields.empty() ? "" : ", ") + field;
    throw MapError(
        name + " has no integer field to hold the planning unit ids" +
        (fields.empty() ? std::string(" (it has no fields)") : " (fields: " + fields + ")"));
  }
  // Rounds the share up to whole units: 25 units give 22.5 + 0.999, cut to 23. Adding a full 1
  // would raise a product that is already whole, such as 9 for 10 units.
  const auto least = static_cast<std::size_t>(kLeastMatchedShare * double(unitIds.size()) + 0.999);
  std::vector<UnitJoin> joins;
  for (const IdCandidate& field : layer.idFields) joins.push_back(JoinBy(field, unitIds));
  auto matched = [&](const UnitJoin& join) { return unitIds.size() - join.unitsWithoutFeature; };
  const UnitJoin* chosen = nullptr;
  for (const UnitJoin& join : joins) {
    // With no units `least` is 0 and any field would pass, so that case is turned away here and
    // ends in the error below.
    if (matched(join) < least || unitIds.empty()) continue;
    // A preferred name outranks the number of matches: of 100 units, "id" with 92 beats "code"
    // with 100, though "id" with 89 is already out. Between equals the earlier field stays.
    const bool better = chosen == nullptr ||
                        (PreferredName(join.field) && !PreferredName(chosen->field)) ||
                        (PreferredName(join.field) == PreferredName(chosen->field) &&
                         matched(join) > matched(*chosen));
    if (better) chosen = &join;
  }
  if (chosen == nullptr) {
    std::string tried;
    for (const UnitJoin& join : joins) {
      tried +=
          (tried.empty() ? "" : ", ") + join.field + " (" + std::to_string(matched(join)) + ")";
    }
    throw MapError(name + ": no field matches the planning unit ids: of " +
                   Counted(unitIds.size(), "unit", "units") + " at least " + std::to_string(least) +
                   " must find a feature; fields tried, with the units they match: " + tried);
  }
  return *chosen;
}

std::string JoinNote(const UnitJoin& join) {
  std::string note;
  if (join.unitsWithoutFeature > 0) {
    note = Counted(join.unitsWithoutFeature, "planning unit has", "planning units have") +
           " no feature";
  }
  if (join.featuresWithoutUnit > 0) {
    note += (note.empty() ? "" : ", ") +
            Counted(join.featuresWithoutUnit, "feature has", "features have") + " no planning unit";
  }
  return note;
}

}  // namespace velmor::map
