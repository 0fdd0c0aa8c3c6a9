/*
 * Reads what a sweep's runs left in a directory and prints it as a table, as JSON, as one row per
 * feature, or as a map layer. RunResults checks the arguments, reads everything into one
 * SweepResults, tells the problems of the runs on `err` and then takes exactly one of the four
 * outputs. The builders above it turn that SweepResults into a whole string and write nothing
 * themselves, so the choice of stream stays in RunResults. Settings are addressed by their index
 * in results.settings, which the feature lists share. The exit status says whether the results are
 * complete, not just whether something was printed.
 */
#include "cli/results_command.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include "cli/argument_scan.h"
#include "cli/results_json.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "cli/write_layer.h"
#include "map/map_loader.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/feature_results.h"
#include "sweep/judgement_notes.h"
#include "sweep/no_sweep.h"
#include "sweep/results_table.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_results.h"

namespace velmor::cli {

namespace {

using sweep::SettingResults;
using sweep::SweepResults;

// A problem of a run, every byte of it quoted.
void TellProblem(const sweep::RunProblem& problem, std::ostream& err) {
  err << "velmor-cli: " << Escaped(problem.file) << ": " << Escaped(problem.reason) << '\n';
}

std::string Dump(const nlohmann::ordered_json& json) {
  // Bytes from files are as the JSON's strings hold them and the keywords ASCII: nothing is
  // replaced.
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// Cells are joined as they are, without quoting. The separator goes before every cell but the
// first, so {"a", "b"} gives a, a tab, b and a line feed, and an empty cell still keeps its
// column.
std::string TsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
  return line + '\n';
}

// Header and rows both come from the sweep layer, which decides the columns from the whole
// results. A sweep without settings gives the header alone.
std::string ResultsTsv(const SweepResults& results) {
  std::string text = TsvLine(sweep::ResultsTableHeader(results));
  for (std::size_t s = 0; s < results.settings.size(); ++s)
    text += TsvLine(sweep::ResultsTableRow(results, s));
  return text;
}

// What a feature's met_runs and met_best say: n/a where no file says whether its target is met.
std::string MetRunsText(const sweep::FeatureResults& feature) {
  // An unjudged feature must not show its count: 0 would read as a target missed in every run.
  return feature.judged ? std::to_string(feature.metRuns) : "n/a";
}
std::string MetBestText(const sweep::FeatureResults& feature) {
  if (!feature.judged) return "n/a";
  // Three answers in one cell: empty when the best run gives none, else yes or no. The test for a
  // value has to come first, since reading an empty optional is undefined.
  return !feature.metBest ? "" : *feature.metBest ? "yes" : "no";
}

// --features: one row a setting and feature.
std::string FeaturesTsv(const SweepResults& results,
                        const std::vector<sweep::SettingFeatures>& features) {
  // The header is the swept keywords followed by the fixed columns. The cells below are pushed in
  // the same order, so a new column has to be added in both places.
  std::vector<std::string> header = results.keywords;
  for (const char* column : {"id", "name", "target", "met_runs", "runs", "met_best"})
    header.push_back(column);
  std::string text = TsvLine(header);
  // features[s] belongs to results.settings[s] and is indexed unchecked, so `features` needs an
  // entry for every setting, in the same order.
  for (std::size_t s = 0; s < results.settings.size(); ++s) {
    for (const sweep::FeatureResults& feature : features[s].features) {
      std::vector<std::string> cells;
      // Only the values are written, so they have to be stored in the order of results.keywords to
      // stand under the right heading.
      for (const auto& pair : results.settings[s].values) cells.push_back(pair.second);
      for (std::string cell :
           {feature.id, feature.name, sweep::ResultsNumber(feature.target), MetRunsText(feature),
            std::to_string(feature.runs), MetBestText(feature)})
        cells.push_back(std::move(cell));
      text += TsvLine(cells);
    }
  }
  return text;
}

// One such feature is enough, because the caller prints a single note for the whole output.
bool FromTrenovasBest(const std::vector<sweep::SettingFeatures>& features) {
  for (const sweep::SettingFeatures& setting : features) {
    for (const sweep::FeatureResults& feature : setting.features) {
      if (feature.metBestFromTrenovasBest) return true;
    }
  }
  return false;
}

// Help's lines for the table's columns: each name, then its help from column 18, broken to fit
// 78 columns.
std::string ColumnsHelp() {
  // Wraps greedily, word by word. A break is made before a word that would pass column 78: a line
  // of 70 characters takes a 7-letter word (70 + 1 + 7 = 78) but not one of 8 letters.
  constexpr std::size_t kIndent = 18, kWidth = 78;
  std::string text;
  for (const sweep::ResultColumn& column : sweep::ResultColumns()) {
    std::string line = column.name;
    // Pads the name to 18 characters, or by one space when it is too long for that: a name of 5
    // gets 13 spaces, a name of 20 becomes 21 wide.
    line.resize(std::max(line.size() + 1, kIndent), ' ');
    std::string word;
    std::istringstream words(column.help);
    bool first = true;
    while (words >> word) {
      // `first` means that the line holds no help word yet. Such a line takes its next word
      // whatever the length, so an overlong word gets a line to itself and no line is left blank.
      if (!first && line.size() + 1 + word.size() > kWidth) {
        text += line + '\n';
        line = std::string(kIndent, ' ');
        first = true;
      }
      line += (first ? "" : " ") + word;
      first = false;
    }
    // Writes the last, unfinished line. A column with no help text still gets its name listed this
    // way.
    text += line + '\n';
  }
  return text;
}

const char* ResultsHelp() {
  // Static so that the pointer returned stays valid: the command table keeps it for as long as the
  // program runs. The text is built once, on the first call.
  static const std::string help =
      "Reads the sweep in DIR (its sweep.manifest and sweep.tsv), each run's file,\n"
      "and what Trenova wrote for it: the summary (SCENNAME_sum), found as Trenova\n"
      "names it from the run directory (the one the manifest records, or --run-dir),\n"
      "and the run's status in DIR/logs/. Runs that differ only in RANDSEED are one\n"
      "setting. Prints a TSV row a setting: the swept keywords, then\n"
      "\n" +
      ColumnsHelp() +
      "\n"
      "Numbers are written as numbers: to 12 significant digits, whole ones as\n"
      "integers, without an exponent below 10^15. Stderr judges the results, one line\n"
      "a fact: each flagged setting and what to do; for a sweep of BLM alone the\n"
      "trade-off's knee (a BLM value to look at) with the knee of the medians and of\n"
      "each replicate, the settings it leaves out (not all their runs), the values to\n"
      "add when it lies next to an end, and the slope between the ends (the Cohon\n"
      "value) or what the sweep lacks for it; or that BLM has no effect (no boundary\n"
      "file, or the same boundary everywhere), or that the range does not bend. A\n"
      "NUMITNS sweep says where the median score converges (less than " +
      sweep::ResultsNumber(sweep::kConvergedGainPercent) +
      " %\n"
      "gained by every later step), an SPF sweep from which multiplier every feature\n"
      "meets its target in at least " +
      sweep::ResultsNumber(sweep::kMetShare * 100) +
      " % of runs (from each run's own target file,\n"
      "SAVERUN and SAVETARGMET on). Exits 0 when every run has results, 1 when some do\n"
      "not (the table is still printed).\n";
  return help.c_str();
}

int RunResults(const ScannedArguments& scanned, std::ostream& out, std::ostream& err) {
  // Usage errors are thrown, not printed: Run in cli/run.cpp catches them, adds the command's
  // usage text and returns 2.
  if (scanned.Positional().size() != 1) throw UsageError("results takes one DIR");
  const std::optional<std::string> runDir = scanned.Value("--run-dir");
  if (runDir && runDir->empty()) throw UsageError("--run-dir takes a directory");
  const std::string& dir = scanned.Positional()[0];
  const bool json = scanned.Flag("--json");
  // Asked before the sweep is read, so a build without map support answers at once and with status
  // 2, the status that the help gives for nothing written.
  if (scanned.Value("--write-layer") && !map::HasMapSupport()) {
    err << "velmor-cli: " << map::kNoMapSupport << '\n';
    return 2;
  }

  SweepResults results;
  std::error_code error;
  // The overload with an error code does not throw. A path that is missing or cannot be examined
  // counts as no directory, and the code itself is not looked at.
  if (!std::filesystem::is_directory(file_system::NativePath(dir), error)) {
    err << "velmor-cli: " << Escaped(dir) << " is no directory\n";
    return 1;
  }
  if (const std::optional<std::string> noSweep = sweep::NoSweepMessage(dir)) {
    err << "velmor-cli: " << *noSweep << '\n';
    return 1;
  }
  // Both failures are caught here rather than in Run, so that the message can name DIR as the
  // sweep that does not read.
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
  // Problems do not stop the command. They are told before the output is chosen, so every form of
  // output is preceded by them.
  for (const SettingResults& setting : results.settings) {
    for (const sweep::RunProblem& problem : setting.problems) TellProblem(problem, err);
  }

  if (const std::optional<std::string> layer = scanned.Value("--write-layer")) {
    if (json || scanned.Flag("--features")) throw UsageError("--write-layer goes alone");
    const int status = WriteSweepLayer(results, *layer, err);
    // A failure of the layer keeps its own status. Only a success is lowered: 0 with incomplete
    // results becomes 1, while 2 stays 2.
    return status == 0 && !results.Complete() ? 1 : status;
  }
  // Tested before plain --json because both flags may be given together; `json` then only picks
  // the format of the feature rows.
  if (scanned.Flag("--features")) {
    const std::vector<sweep::SettingFeatures> features = sweep::ReadFeatureResults(results);
    for (const sweep::SettingFeatures& setting : features) {
      for (const sweep::RunProblem& problem : setting.problems) TellProblem(problem, err);
    }
    out << (json ? Dump(FeaturesJson(results, features)) : FeaturesTsv(results, features));
    // Goes to `err` in either format, so that what is on `out` can still be parsed.
    if (FromTrenovasBest(features)) {
      err << "velmor-cli: where the runs have no target files of their own, met_best is from "
             "the _mvbest file, Trenova's own best run, which may not be the lowest score: turn "
             "SAVERUN on for each run's\n";
    }
  } else if (json) {
    out << Dump(ResultsJson(results));
  } else {
    // Target files that could not be read are told only with the table, next to the judgements
    // that depend on them.
    for (const sweep::SpfCalibration& calibration : results.spf) {
      for (const auto& [file, reason] : calibration.unreadTargetFiles)
        TellProblem({file, reason}, err);
    }
    out << ResultsTsv(results);
    for (const std::string& note : sweep::JudgementNotes(results))
      err << "velmor-cli: " << Escaped(note) << '\n';
  }
  return results.Complete() ? 0 : 1;
}

}  // namespace

// The header's extern declaration gives this const object external linkage; without it the name
// would be local to this file. ResultsHelp runs while the object is initialised, so what it takes
// from the sweep layer has to be usable during static initialisation.
const CommandEntry kResultsCommand = {
    .name = "results",
    .options = {{.name = "--json",
                 .help = "print one JSON object: \"sweep\", \"keywords\", \"flags\"\n"
                         "([\"no-effect\"] where BLM has none), \"settings\" (each\n"
                         "with \"values\", \"files\" and the columns' keys: \"runs\",\n"
                         "\"best\" and \"median\" objects, \"status\", \"flags\", ...),\n"
                         "\"tradeoff\" (\"points\", \"front\", \"knee\" with \"medians_blm\",\n"
                         "\"replicate_blms\", \"left_out\", \"at_edge\" and \"add\", or null,\n"
                         "\"cohon_blm\"), or null; \"iterations\" and \"spf\": the\n"
                         "calibrations"},
                {.name = "--features",
                 .help = "one row a setting and feature instead: id, name, target,\n"
                         "met_runs and runs (from each run's own target file, which\n"
                         "Trenova writes when SAVERUN and SAVETARGMET are on) and\n"
                         "met_best (yes or no in the best run); n/a (null in JSON)\n"
                         "where the target files leave Target Met empty (no target)"},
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
    .help = ResultsHelp(),
    .failureStatus = 1,
    .run = RunResults,
};

}  // namespace velmor::cli
