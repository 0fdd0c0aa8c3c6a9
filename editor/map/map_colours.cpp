/*
 * Sorts map features into a few colour classes for a setting and supplies the legend rows that
 * those classes index. FeatureClasses yields the numbers, MapClasses the colours and names; the
 * two agree only because the rows are pushed in the order of the Shared enum, with each mode's own
 * rows starting at kShared. A new class therefore needs the same place in both.
 */
#include "editor/map/map_colours.h"

#include <cmath>

namespace velmor {

namespace {

// The classes both modes share, first; then each mode's own.
enum Shared : std::uint8_t { kNoUnit, kNoResult, kLockedIn, kLockedOut, kShared };

std::vector<MapClass> SharedClasses() {
  return {{QColor(0xff, 0xff, 0xff), QStringLiteral("no planning unit")},
          {QColor(0xd0, 0xd0, 0xd0), QStringLiteral("no result")},
          {QColor(0x21, 0x66, 0xac), QStringLiteral("locked in")},
          {QColor(0x5a, 0x5a, 0x5a), QStringLiteral("locked out")}};
}

// Frequency shares in five classes: none, then quarters.
constexpr int kShareClasses = 5;

std::uint8_t ShareClass(double share) {
  if (share <= 0) return kShared;
  // Rounds up to the next quarter: a share of 0.3 gives ceil(1.2) = 2 and so class 4 + 2 = 6, "up
  // to 50 %", while exactly 0.25 stays in class 5. The clamp keeps a share above 1 in the last
  // row.
  return static_cast<std::uint8_t>(kShared +
                                   std::clamp(static_cast<int>(std::ceil(share * 4)), 1, 4));
}

}  // namespace

QString MapModeName(MapModeKind mode) {
  return mode == MapModeKind::BestSolution ? QStringLiteral("Best Solution")
                                           : QStringLiteral("Selection Frequency");
}

const std::vector<MapClass>& MapClasses(MapModeKind mode) {
  static const std::vector<MapClass> best = [] {
    std::vector<MapClass> classes = SharedClasses();
    classes.push_back({QColor(0xf4, 0xee, 0xdc), QStringLiteral("not selected")});
    classes.push_back({QColor(0x1b, 0x78, 0x37), QStringLiteral("selected")});
    return classes;
  }();
  static const std::vector<MapClass> frequency = [] {
    std::vector<MapClass> classes = SharedClasses();
    const QColor ramp[kShareClasses] = {QColor(0xf4, 0xee, 0xdc), QColor(0xc7, 0xe9, 0xc0),
                                        QColor(0x74, 0xc4, 0x76), QColor(0x23, 0x8b, 0x45),
                                        QColor(0x00, 0x44, 0x1b)};
    const char* names[kShareClasses] = {"never selected", "up to 25 % of runs", "up to 50 %",
                                        "up to 75 %", "up to 100 %"};
    for (int i = 0; i < kShareClasses; ++i)
      classes.push_back({ramp[i], QString::fromUtf8(names[i])});
    return classes;
  }();
  return mode == MapModeKind::BestSolution ? best : frequency;
}

std::vector<std::uint8_t> FeatureClasses(const MapData& data, std::size_t setting,
                                         MapModeKind mode) {
  const MapScene& scene = *data.scene;
  std::vector<std::uint8_t> classes(scene.featureCount(), kNoUnit);
  // A setting number past the end is treated as one without results: locked units still show as
  // locked and the other matched ones as "no result".
  const map::SettingSolutions* solutions =
      setting < data.settings.size() ? &data.settings[setting].solutions : nullptr;
  for (std::size_t f = 0; f < classes.size(); ++f) {
    const std::int64_t unit = scene.unitOf(f);
    if (unit == map::kNoMatch) continue;
    const auto u = static_cast<std::size_t>(unit);
    const int status = data.units.statuses[u];
    // The status is tested before the results, so a locked unit keeps its lock colour in both
    // modes, whatever the runs selected.
    if (status == 2) {
      classes[f] = kLockedIn;
    } else if (status >= 3) {
      classes[f] = kLockedOut;
    } else if (mode == MapModeKind::BestSolution) {
      // A solution value of 0 gives class 4, "not selected", and 1 gives class 5, "selected"; a
      // larger value would point past the rows.
      classes[f] = solutions && solutions->best
                       ? static_cast<std::uint8_t>(kShared + (*solutions->best)[u])
                       : std::uint8_t{kNoResult};
    } else {
      classes[f] = solutions && solutions->frequency ? ShareClass((*solutions->frequency)[u])
                                                     : std::uint8_t{kNoResult};
    }
  }
  return classes;
}

}  // namespace velmor
