#include "cli/results_command.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <optional>

#include "cli/argument_scan.h"
#include "cli/field_values.h"
#include "cli/json_text.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "cli/write_layer.h"
#include "map/map_loader.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/feature_results.h"
#include "sweep/judgement_notes.h"
#include "sweep/results_table.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_results.h"

namespace velmor::cli {

namespace {

using Json = nlohmann::ordered_json;
using sweep::SettingResults;
using sweep::SweepResults;

std::string Number(double value) {
  return sweep::ResultsNumber(value);
}

// Bytes from a file or a name as `show --json` writes them: a string where they are UTF-8,
// else {"bytes": ...} with a character a byte.
Json BytesJson(const std::string& bytes) {
  return Json::parse(JsonBytes(bytes));
}

// A problem of a run, every byte of it quoted.
void TellProblem(const sweep::RunProblem& problem, std::ostream& err) {
  err << "velmor-cli: " << Escaped(problem.file) << ": " << Escaped(problem.reason) << '\n';
}

// A swept value as JSON: a number for a numeric keyword.
Json ValueJson(const std::string& keyword, const std::string& text) {
  const FieldInfo* field = FieldByKeyword(keyword);
  if (field != nullptr && KindOf(*field) != ValueKind::String) {
    try {
      const FieldValue value = ConvertFieldValue(*field, text);
      if (const auto* integer = std::get_if<std::int32_t>(&value)) return *integer;
      if (const auto* real = std::get_if<double>(&value)) return *real;
    } catch (const ConversionError&) {
      // Shown as the text it is.
    }
  }
  return BytesJson(text);
}

// A feature's id: a number when it is one, as Trenova's ids are.
Json IdJson(const std::string& id) {
  long long number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error == std::errc() && end == id.data() + id.size() && !id.empty()) return number;
  return BytesJson(id);
}

Json ValuesJson(const SettingResults& setting) {
  Json values = Json::object();
  for (const auto& [keyword, value] : setting.values) values[keyword] = ValueJson(keyword, value);
  return values;
}

Json PointJson(const sweep::TradeoffPoint& point) {
  return Json{{"blm", point.blm}, {"cost", point.cost}, {"boundary", point.boundary}};
}

Json TradeoffJson(const SweepResults& results) {
  if (!results.tradeoff) return nullptr;
  const sweep::Tradeoff& tradeoff = *results.tradeoff;
  Json points = Json::array();
  for (const sweep::TradeoffPoint& point : tradeoff.points) points.push_back(PointJson(point));
  Json front = Json::array();
  for (const std::size_t i : tradeoff.front) front.push_back(PointJson(tradeoff.points[i]));
  Json json{{"points", points}, {"front", front}};
  if (tradeoff.knee) {
    json["knee"] = PointJson(tradeoff.points[*tradeoff.knee]);
  } else {
    json["knee"] = nullptr;
    json["advice"] = sweep::kNoBendAdvice;
  }
  return json;
}

Json SettingJson(const SettingResults& setting) {
  Json files = Json::array();
  for (const sweep::RunFileResults& file : setting.files) files.push_back(BytesJson(file.file));
  Json json{{"values", ValuesJson(setting)}, {"files", files}, {"runs", setting.runs}};
  if (setting.best) {
    const sweep::SummaryRow& row = setting.best->row;
    json["best"] = Json{{"file", BytesJson(setting.best->file)},
                        {"run", row.run},
                        {"score", row.score},
                        {"cost", row.cost},
                        {"boundary", row.boundary},
                        {"planning_units", row.planningUnits},
                        {"penalty", row.penalty},
                        {"shortfall", row.shortfall},
                        {"missing_values", row.missingValues},
                        {"mpm", row.mpm}};
  } else {
    json["best"] = nullptr;
  }
  if (setting.median) {
    json["median"] = Json{{"score", sweep::RoundedResult(setting.median->score)},
                          {"cost", sweep::RoundedResult(setting.median->cost)},
                          {"boundary", sweep::RoundedResult(setting.median->boundary)}};
  } else {
    json["median"] = nullptr;
  }
  json["status"] = sweep::SettingStatusName(setting.status);
  return json;
}

std::string Dump(const Json& json) {
  // Bytes from files are as BytesJson writes them and the keywords ASCII: nothing is replaced.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

// The keywords' columns, then the rest.
std::string TsvHeader(const SweepResults& results, const char* rest) {
  std::string header;
  for (const std::string& keyword : results.keywords) header += keyword + '\t';
  return header + rest + '\n';
}

std::string TsvValues(const SettingResults& setting) {
  std::string text;
  for (const auto& pair : setting.values) text += pair.second + '\t';
  return text;
}

std::string TsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
  return line + '\n';
}

std::string ResultsTsv(const SweepResults& results) {
  std::string text = TsvLine(sweep::ResultsTableHeader(results));
  for (const SettingResults& setting : results.settings)
    text += TsvLine(sweep::ResultsTableRow(setting));
  return text;
}

std::string MetBestText(const std::optional<bool>& met) {
  return !met ? "" : *met ? "yes" : "no";
}

// --features: one row a setting and feature.
std::string FeaturesOutput(const SweepResults& results,
                           const std::vector<sweep::SettingFeatures>& features, bool json,
                           bool& fromTrenovasBest) {
  Json rows = Json::array();
  std::string text = TsvHeader(results, "id\tname\ttarget\tmet_runs\truns\tmet_best");
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    for (const sweep::FeatureResults& feature : features[s].features) {
      fromTrenovasBest = fromTrenovasBest || feature.metBestFromTrenovasBest;
      if (json) {
        Json row{{"values", ValuesJson(results.settings[s])},
                 {"id", IdJson(feature.id)},
                 {"name", BytesJson(feature.name)},
                 {"target", feature.target},
                 {"met_runs", feature.metRuns},
                 {"runs", feature.runs}};
        row["met_best"] = feature.metBest ? Json(MetBestText(feature.metBest)) : Json(nullptr);
        rows.push_back(row);
        continue;
      }
      text += TsvValues(results.settings[s]) + feature.id + '\t' + feature.name + '\t' +
              Number(feature.target) + '\t' + std::to_string(feature.metRuns) + '\t' +
              std::to_string(feature.runs) + '\t' + MetBestText(feature.metBest) + '\n';
    }
  }
  if (!json) return text;
  return Dump(
      Json{{"sweep", BytesJson(results.dir)}, {"keywords", results.keywords}, {"features", rows}});
}

int RunResults(const ScannedArguments& scanned, std::ostream& out, std::ostream& err) {
  if (scanned.Positional().size() != 1) throw UsageError("results takes one DIR");
  const std::optional<std::string> runDir = scanned.Value("--run-dir");
  if (runDir && runDir->empty()) throw UsageError("--run-dir takes a directory");
  const std::string& dir = scanned.Positional()[0];
  const bool json = scanned.Flag("--json");
  if (scanned.Value("--write-layer") && !map::HasMapSupport()) {
    err << "velmor-cli: " << map::kNoMapSupport << '\n';
    return 2;
  }

  SweepResults results;
  std::error_code error;
  if (!std::filesystem::is_directory(file_system::NativePath(dir), error)) {
    err << "velmor-cli: " << Escaped(dir) << " is no directory\n";
    return 1;
  }
  try {
    results = sweep::ReadSweepResults(dir, runDir);
  } catch (const sweep::SweepFormatError& failure) {
    err << "velmor-cli: " << Escaped(failure.what()) << '\n';
    return 1;
  } catch (const FileAccessError& failure) {
    err << "velmor-cli: " << Escaped(dir)
        << " holds no sweep that reads: " << Escaped(FailureText(failure.what())) << '\n';
    return 1;
  }
  for (const SettingResults& setting : results.settings) {
    for (const sweep::RunProblem& problem : setting.problems) {
      TellProblem(problem, err);
    }
  }

  if (const std::optional<std::string> layer = scanned.Value("--write-layer")) {
    if (json || scanned.Flag("--features")) throw UsageError("--write-layer goes alone");
    const int status = WriteSweepLayer(results, *layer, err);
    return status == 0 && !results.Complete() ? 1 : status;
  }
  if (scanned.Flag("--features")) {
    const std::vector<sweep::SettingFeatures> features = sweep::ReadFeatureResults(results);
    for (const sweep::SettingFeatures& setting : features) {
      for (const sweep::RunProblem& problem : setting.problems) {
        TellProblem(problem, err);
      }
    }
    bool fromTrenovasBest = false;
    out << FeaturesOutput(results, features, json, fromTrenovasBest);
    if (fromTrenovasBest) {
      err << "velmor-cli: where the runs have no target files of their own, met_best is from "
             "the _mvbest file, Trenova's own best run, which may not be the lowest score: turn "
             "SAVERUN on for each run's\n";
    }
  } else if (json) {
    Json settings = Json::array();
    for (const SettingResults& setting : results.settings) settings.push_back(SettingJson(setting));
    out << Dump(Json{{"sweep", BytesJson(results.dir)},
                     {"keywords", results.keywords},
                     {"settings", settings},
                     {"tradeoff", TradeoffJson(results)}});
  } else {
    out << ResultsTsv(results);
    for (const std::string& note : sweep::JudgementNotes(results))
      err << "velmor-cli: " << note << '\n';
  }
  return results.Complete() ? 0 : 1;
}

}  // namespace

const CommandEntry kResultsCommand = {
    .name = "results",
    .options = {{.name = "--json",
                 .help = "print one JSON object: \"sweep\", \"keywords\", \"settings\" (each\n"
                         "with \"values\", \"files\", \"runs\", \"best\", \"median\", \"status\")\n"
                         "and \"tradeoff\" (\"points\", \"front\", \"knee\"), or null"},
                {.name = "--features",
                 .help = "one row a setting and feature instead: id, name, target,\n"
                         "met_runs and runs (from each run's own target file, which\n"
                         "Trenova writes when SAVERUN and SAVETARGMET are on) and\n"
                         "met_best (yes or no in the best run)"},
                {.name = "--run-dir",
                 .argument = "DIR",
                 .help = "where the runs ran, for a sweep copied from elsewhere",
                 .completes = Completes::Directories},
                {.name = "--write-layer",
                 .argument = "OUT.gpkg",
                 .help = "write a GeoPackage of the sweep's planning unit layer (recorded\n"
                         "by sweep --layer, or the one beside the base file whose ids\n"
                         "match) in its own coordinate system, with its id field and,\n"
                         "a setting, best_TAG (1 selected in the best run, 0 not) and\n"
                         "freq_TAG (the share of the setting's runs that selected the\n"
                         "unit); OUT is replaced whole and is never a file of the sweep\n"
                         "or the run. Exits 0, 1 (some settings' columns are empty:\n"
                         "their runs have no solutions) or 2 (nothing written)",
                 .completes = Completes::Files}},
    .operands = "DIR",
    .operandsComplete = Completes::Directories,
    .summary = "read what Trenova wrote for a sweep's runs, one row a setting",
    .help =
        "Reads the sweep in DIR (its sweep.manifest and sweep.tsv), each run's file,\n"
        "and what Trenova wrote for it: the summary (SCENNAME_sum), found as Trenova\n"
        "names it from the run directory (the one the manifest records, or --run-dir),\n"
        "and the run's status in DIR/logs/. Runs that differ only in RANDSEED are one\n"
        "setting. Prints a TSV row a setting: the swept keywords, runs (the repeat runs\n"
        "with a summary row), the best run's (lowest Score) score, cost, boundary (the\n"
        "summary's Connectivity), planning_units, penalty, shortfall, missing_values\n"
        "and mpm, the median_score, median_cost and median_boundary of its runs, and\n"
        "status: ok, missing (no summary yet), partial (fewer runs than NUMREPS of\n"
        "each file) or failed (a run ended in failure or its summary does not read;\n"
        "the reason on stderr). When BLM alone is swept, stderr names the trade-off's\n"
        "knee, a BLM value to look at, or says the range does not bend. Exits 0 when\n"
        "every run has results, 1 when some do not (the table is still printed).\n",
    .failureStatus = 1,
    .run = RunResults,
};

}  // namespace velmor::cli
