/*
 * Turns the results of a sweep into JSON objects whose keys keep the order in which they are
 * inserted. ResultsJson and FeaturesJson assemble the top level, and the helpers each build one
 * part from the same read-only SweepResults. Numbers measured or computed go through NumberJson,
 * so that they are rounded alike, and bytes from files go through BytesJson, so that text that is
 * not UTF-8 survives. A value that does not exist is written as null rather than left out, while
 * an empty list stays an empty array.
 */
#include "cli/results_json.h"

#include <charconv>

#include "cli/field_values.h"
#include "cli/json_text.h"
#include "params/failures.h"
#include "sweep/judgement_notes.h"
#include "sweep/results_table.h"
#include "sweep/setting_groups.h"
#include "sweep/sweep_lists.h"

namespace velmor::cli {

namespace {

using Json = nlohmann::ordered_json;
using sweep::SettingResults;
using sweep::SweepResults;

// Bytes from a file or a name as `show --json` writes them: a string where they are UTF-8,
// else {"bytes": ...} with a character a byte.
Json BytesJson(const std::string& bytes) {
  // JsonBytes returns JSON text. It is parsed back into a value so that it nests as a string or
  // object instead of being quoted a second time.
  return Json::parse(JsonBytes(bytes));
}

// A swept value as JSON: a number for a numeric keyword, and for SPF's factors.
Json ValueJson(const std::string& keyword, const std::string& text) {
  // SPF is looked at first because its swept values are factors. One that does not read as a
  // number goes on to the ordinary field lookup.
  if (keyword == sweep::kSpfKeyword) {
    if (const std::optional<double> factor = sweep::ValueNumber(text)) return NumberJson(*factor);
  }
  // Text is kept for an unknown keyword and for a string field, even when it consists of digits.
  const FieldInfo* field = FieldByKeyword(keyword);
  if (field != nullptr && KindOf(*field) != ValueKind::String) {
    try {
      const FieldValue value = ConvertFieldValue(*field, text);
      if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
      if (const auto* real = std::get_if<double>(&value)) return NumberJson(*real);
    } catch (const ConversionError&) {
      // Shown as the text it is.
    }
  }
  return BytesJson(text);
}

// Starts as an object, not as null, so that a setting without values gives {}.
Json ValuesJson(const sweep::OtherValues& values) {
  Json json = Json::object();
  for (const auto& [keyword, value] : values) json[keyword] = ValueJson(keyword, value);
  return json;
}

// A feature's id: a number when it is one, as Trenova's ids are.
Json IdJson(const std::string& id) {
  // The whole id has to be consumed: "12" becomes the number 12, while "12a", an empty id and one
  // too large for a long long remain text. "007" becomes 7, so leading zeros are not kept.
  long long number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error == std::errc() && end == id.data() + id.size() && !id.empty()) return number;
  return BytesJson(id);
}

Json StringsJson(const std::vector<std::string>& texts) {
  Json json = Json::array();
  for (const std::string& text : texts) json.push_back(BytesJson(text));
  return json;
}

Json NumbersJson(const std::vector<double>& values) {
  Json json = Json::array();
  for (const double value : values) json.push_back(NumberJson(value));
  return json;
}

Json OptionalJson(const std::optional<double>& value) {
  return value ? NumberJson(*value) : Json(nullptr);
}

// Tries the kinds a cell can hold in turn. Whatever is none of the three is an empty cell and
// becomes null.
Json CellJson(const sweep::ResultCell& cell) {
  if (const auto* number = std::get_if<double>(&cell)) return NumberJson(*number);
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  if (const auto* tokens = std::get_if<std::vector<std::string>>(&cell)) return *tokens;
  return nullptr;
}

// The object a column's key names ("best" of "best.score") starts with what only the JSON
// holds.
Json GroupStart(const SettingResults& setting, const std::string& group) {
  // Needs setting.best to be set, as it is dereferenced unchecked. SettingJson calls this only
  // when the group's first cell is not null.
  if (group == "best")
    return Json{{"file", BytesJson(setting.best->file)}, {"run", setting.best->row.run}};
  return Json::object();
}

Json SettingJson(const SweepResults& results, std::size_t s) {
  const SettingResults& setting = results.settings[s];
  Json files = Json::array();
  for (const sweep::RunFileResults& file : setting.files) files.push_back(BytesJson(file.file));
  Json json{{"values", ValuesJson(setting.values)}, {"files", files}};
  // The columns of the table also drive the JSON, so a new column appears in both. A key without a
  // dot becomes a member of the setting itself.
  for (const sweep::ResultColumn* column : sweep::ShownColumns(results)) {
    const std::string key = column->jsonKey;
    const Json cell = CellJson(column->cell(results, s));
    // "best.score" has its dot at 4: the group is "best" and the member "score". The first column
    // of a group creates the object, and later ones add to it.
    const std::size_t dot = key.find('.');
    if (dot == std::string::npos) {
      json[key] = cell;
      continue;
    }
    const std::string group = key.substr(0, dot);
    // A setting without a best run (or medians) has null for the whole object.
    if (!json.contains(group))
      json[group] = cell.is_null() ? Json(nullptr) : GroupStart(setting, group);
    // A null group has to be skipped: assigning a member to a null value would silently turn it
    // into an object.
    if (!json[group].is_null()) json[group][key.substr(dot + 1)] = cell;
  }
  return json;
}

Json PointJson(const sweep::TradeoffPoint& point) {
  return Json{{"blm", NumberJson(point.blm)},
              {"cost", NumberJson(point.cost)},
              {"boundary", NumberJson(point.boundary)}};
}

// Dereferences results.blm and its knee, so both must be set; TradeoffJson checks them before the
// call.
Json KneeJson(const SweepResults& results) {
  const sweep::KneeConfidence& knee = *results.blm->knee;
  std::vector<double> leftOut;
  // leftOut holds indexes of settings, which are turned into their BLM values here. A setting
  // whose BLM gives no number is passed over.
  for (const std::size_t s : results.blm->leftOut) {
    if (const auto blm = sweep::SweptNumber(results.settings[s], "BLM")) leftOut.push_back(*blm);
  }
  return Json{{"blm", NumberJson(knee.blm)},
              {"cost", NumberJson(knee.cost)},
              {"boundary", NumberJson(knee.boundary)},
              {"medians_blm", OptionalJson(knee.mediansBlm)},
              {"replicate_blms", NumbersJson(knee.replicateBlms)},
              {"left_out", NumbersJson(leftOut)},
              {"at_edge", knee.atEdge},
              {"add", NumbersJson(knee.add)}};
}

Json TradeoffJson(const SweepResults& results) {
  if (!results.tradeoff || !results.blm) return nullptr;
  const sweep::Tradeoff& tradeoff = *results.tradeoff;
  Json points = Json::array();
  for (const sweep::TradeoffPoint& point : tradeoff.points) points.push_back(PointJson(point));
  Json front = Json::array();
  // front holds indexes into tradeoff.points, not points. Each is written out in full, so a reader
  // of the JSON need not resolve them.
  for (const std::size_t i : tradeoff.front) front.push_back(PointJson(tradeoff.points[i]));
  Json json{{"points", points}, {"front", front}};
  if (results.blm->knee) {
    json["knee"] = KneeJson(results);
  } else {
    // "advice" appears only beside a null knee. A sweep where BLM has no effect gets that
    // explanation in preference to the one about a range that does not bend.
    json["knee"] = nullptr;
    json["advice"] =
        results.noEffect ? sweep::NoEffectNote(*results.noEffect) : sweep::kNoBendAdvice;
  }
  const auto& cohon = results.blm->cohon;
  // Null covers two cases: no Cohon result at all, and one that holds no BLM value.
  json["cohon_blm"] = cohon ? OptionalJson(cohon->blm) : Json(nullptr);
  return json;
}

Json IterationsJson(const SweepResults& results) {
  Json json = Json::array();
  for (const sweep::IterationCalibration& calibration : results.iterations) {
    Json steps = Json::array();
    for (const sweep::IterationStep& step : calibration.steps) {
      // A step without a gain has a null "median_gain", which keeps it apart from a gain of 0.
      steps.push_back(Json{{"numitns", NumberJson(step.numitns)},
                           {"score", NumberJson(step.bestScore)},
                           {"median_score", NumberJson(step.medianScore)},
                           {"median_gain", OptionalJson(step.gainPercent)}});
    }
    json.push_back(Json{{"at", ValuesJson(calibration.at)},
                        {"steps", steps},
                        {"converged_numitns", OptionalJson(calibration.converged)}});
  }
  return json;
}

Json SpfJson(const SweepResults& results) {
  Json json = Json::array();
  for (const sweep::SpfCalibration& calibration : results.spf) {
    Json steps = Json::array();
    for (const sweep::SpfStep& step : calibration.steps) {
      steps.push_back(Json{{"spf", NumberJson(step.multiplier)},
                           {"targets", step.withTarget},
                           {"targets_met", step.met},
                           {"missed", StringsJson(step.missed)}});
    }
    json.push_back(Json{{"at", ValuesJson(calibration.at)},
                        {"steps", steps},
                        {"all_met_from", OptionalJson(calibration.allMetFrom)},
                        {"target_files_missing", calibration.targetFilesMissing}});
  }
  return json;
}

}  // namespace

// Rounds first and tests for a whole number afterwards, so 2.99999999999999 is written as 3 and
// not as 3.0. The cast relies on IsWholeResult accepting only values that fit a long long.
Json NumberJson(double value) {
  const double rounded = sweep::RoundedResult(value);
  if (sweep::IsWholeResult(rounded)) return static_cast<long long>(rounded);
  return rounded;
}

Json ResultsJson(const SweepResults& results) {
  Json settings = Json::array();
  for (std::size_t s = 0; s < results.settings.size(); ++s)
    settings.push_back(SettingJson(results, s));
  Json flags = Json::array();
  if (results.noEffect) flags.push_back(sweep::kNoEffectFlag);
  return Json{{"sweep", BytesJson(results.dir)},
              {"keywords", results.keywords},
              {"flags", flags},
              {"settings", settings},
              {"tradeoff", TradeoffJson(results)},
              {"iterations", IterationsJson(results)},
              {"spf", SpfJson(results)}};
}

Json FeaturesJson(const SweepResults& results,
                  const std::vector<sweep::SettingFeatures>& features) {
  Json rows = Json::array();
  // As in the TSV, features[s] is taken to belong to results.settings[s].
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    for (const sweep::FeatureResults& feature : features[s].features) {
      Json row{{"values", ValuesJson(results.settings[s].values)},
               {"id", IdJson(feature.id)},
               {"name", BytesJson(feature.name)},
               {"target", NumberJson(feature.target)},
               {"met_runs", feature.judged ? Json(feature.metRuns) : Json(nullptr)},
               {"runs", feature.runs}};
      // Null stands both for an unjudged feature and for a judged one without an answer for the
      // best run. "met_runs" tells them apart, as it is null only in the first case.
      row["met_best"] =
          feature.judged && feature.metBest ? Json(*feature.metBest ? "yes" : "no") : Json(nullptr);
      rows.push_back(row);
    }
  }
  return Json{
      {"sweep", BytesJson(results.dir)}, {"keywords", results.keywords}, {"features", rows}};
}

}  // namespace velmor::cli
