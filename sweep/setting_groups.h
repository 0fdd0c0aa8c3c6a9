#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sweep/judgement.h"
#include "sweep/sweep_results.h"

namespace velmor::sweep {

// The settings of a sweep that share the values of every swept keyword but `keyword`: one
// calibration of `keyword` each, in the order of their first setting.
struct SettingGroup {
  OtherValues at;
  std::vector<std::size_t> settings;
};
std::vector<SettingGroup> GroupsAcross(const SweepResults& results, std::string_view keyword);

// Whether the settings take two values of `keyword` or more: a calibration of it.
bool Varies(const SweepResults& results, std::string_view keyword);

// A swept value's text as a number; none when it is no finite number.
std::optional<double> ValueNumber(std::string_view text);

// The swept value of `keyword` in a setting, as a number; none when it is not swept or is no
// number.
std::optional<double> SweptNumber(const SettingResults& setting, std::string_view keyword);

}  // namespace velmor::sweep
