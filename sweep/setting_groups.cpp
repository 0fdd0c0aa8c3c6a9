/*
 * Groups a sweep's settings by their other swept values and reads swept values as numbers.
 * Grouping and Varies compare the values' text, so 1 and 1.0 are two values there; SweptNumber
 * goes through ValueNumber.
 */
#include "sweep/setting_groups.h"

#include <charconv>
#include <cmath>

namespace velmor::sweep {

std::vector<SettingGroup> GroupsAcross(const SweepResults& results, std::string_view keyword) {
  std::vector<SettingGroup> groups;
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    OtherValues at;
    for (const auto& value : results.settings[s].values) {
      if (value.first != keyword) at.push_back(value);
    }
    std::size_t g = 0;
    while (g < groups.size() && groups[g].at != at) ++g;
    if (g == groups.size()) groups.push_back({std::move(at), {}});
    // Across SPF, the settings BLM=1 SPF=1, BLM=1 SPF=2 and BLM=2 SPF=1 give the groups {0, 1} and
    // {2}.
    groups[g].settings.push_back(s);
  }
  return groups;
}

bool Varies(const SweepResults& results, std::string_view keyword) {
  const std::string* first = nullptr;
  for (const SettingResults& setting : results.settings) {
    for (const auto& [name, value] : setting.values) {
      if (name != keyword) continue;
      // Comparing each value with the one before is enough: if no neighbours differ, all are
      // equal.
      if (first && *first != value) return true;
      first = &value;
    }
  }
  return false;
}

std::optional<double> ValueNumber(std::string_view text) {
  double value = 0;
  // from_chars skips no leading space and takes no plus sign, so " 1" and "+1" give none.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "inf" and "nan" read, but are no value a trade-off can place.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> SweptNumber(const SettingResults& setting, std::string_view keyword) {
  for (const auto& [name, text] : setting.values) {
    if (name == keyword) return ValueNumber(text);
  }
  return std::nullopt;
}

}  // namespace velmor::sweep
