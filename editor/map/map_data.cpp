/*
 * Reads a sweep's results, its solutions and a planning unit layer into one MapData, with display
 * texts for each setting. ReadMapData loads the map module, reads the results, takes the solutions
 * from them and joins the layer to the solutions' unit ids, so the later steps need what the
 * earlier ones return. Failures of the caught kinds become text in data.failure instead of
 * reaching the caller, and noLayer separates the case where no layer was ever named.
 */
#include "editor/map/map_data.h"

#include <cmath>

#include "map/map_failure.h"
#include "map/map_loader.h"
#include "params/failures.h"
#include "sweep/results_table.h"
#include "sweep/sweep_failure.h"
#include "ui/core_file_name.h"

namespace velmor {

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

QString SettingTitle(const sweep::SettingResults& setting) {
  QStringList values;
  for (const auto& [keyword, value] : setting.values) values << Text(keyword + ' ' + value);
  return values.join(QStringLiteral(", "));
}

QString SettingSubtitle(const sweep::SettingResults& setting) {
  if (!setting.best) return QStringLiteral("no results yet");
  // Whole numbers for the large costs and lengths of real projects, four digits for small ones.
  auto number = [](double value) {
    // With 'g' and four digits 12345.6 would read 1.235e+04; the fixed form gives 12346. Below
    // 1000, 3.14159 becomes 3.142.
    return std::fabs(value) >= 1000 ? QString::number(value, 'f', 0)
                                    : QString::number(value, 'g', 4);
  };
  return QStringLiteral("cost %1, boundary %2")
      .arg(number(setting.best->row.cost), number(setting.best->row.boundary));
}

}  // namespace

MapData ReadMapData(const QString& dir, const std::optional<std::string>& runDir,
                    const std::optional<map::LayerRequest>& layer) {
  MapData data;
  // Until a layer is named (given or recorded), a failure means only that none is found.
  bool named = layer.has_value();
  try {
    const std::unique_ptr<map::MapModule> module = map::LoadMapModule();
    const sweep::SweepResults results = sweep::ReadSweepResults(CoreFileName(dir), runDir);
    // A layer recorded in the manifest counts as named too. If loading the module or reading the
    // results throws first and no layer was requested, named is still false.
    named = named || !results.manifest.layer.empty();
    map::SweepSolutions solutions = map::ReadSweepSolutions(results);
    const std::optional<map::JoinedLayer> joined =
        map::SweepLayer(*module, results, solutions.units.ids, layer);
    if (!joined) {
      data.noLayer = true;
      data.failure = QStringLiteral(
          "No planning unit layer: none is recorded for this sweep and none beside its base file "
          "matches its planning units. Choose one with Planning Unit Layer…");
      return data;
    }
    data.scene = std::make_shared<const MapScene>(joined->data, joined->join);
    // The join above reads solutions.units.ids, so the units may be moved out only after it.
    data.units = std::move(solutions.units);
    for (std::size_t s = 0; s < results.settings.size(); ++s) {
      // Relies on solutions.settings having an entry for each entry of results.settings, in the
      // same order.
      data.settings.push_back({SettingTitle(results.settings[s]),
                               SettingSubtitle(results.settings[s]),
                               std::move(solutions.settings[s])});
    }
    QStringList notes;
    notes << QStringLiteral("Layer %1 (%2), joined by its field %3")
                 .arg(Text(map::LayerName(joined->data.file, joined->data.layer)),
                      Text(joined->origin), Text(joined->join.field));
    if (!joined->data.coordinateSystem.empty()) notes << Text(joined->data.coordinateSystem);
    if (!joined->data.coordinateNote.empty()) notes << Text(joined->data.coordinateNote);
    if (const std::string note = map::JoinNote(joined->join); !note.empty()) notes << Text(note);
    data.layerText = notes.join(QStringLiteral("; "));
    return data;
  } catch (const map::MapError& error) {
    data.failure = Text(error.what());
  } catch (const sweep::SweepFormatError& error) {
    data.failure = Text(error.what());
  } catch (const ConversionError& error) {
    data.failure = Text(error.message());
  } catch (const std::runtime_error& error) {
    data.failure = Text(FailureText(error.what()));
  }
  // Whatever was filled in before the exception is kept, so a failure after the scene was built
  // returns that scene along with the failure text and does not count as a missing layer.
  data.noLayer = !named && data.scene == nullptr;
  return data;
}

}  // namespace velmor
