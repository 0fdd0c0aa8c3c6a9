/*
 * Turns a sweep's results into a table of text through one list of columns, each with a function
 * that makes its cell and, for some, a test of whether the sweep shows it. ResultsTableHeader and
 * ResultsTableRow both walk ShownColumns, which keeps names and cells aligned. A cell goes from
 * its column's function through CellText, where a number passes through ResultsNumber and so
 * RoundedResult. A new column therefore needs only a cell function and an entry in ResultColumns.
 */
#include "sweep/results_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmor::sweep {

namespace {

// Significant digits, those before the decimal point included.
constexpr int kResultDigits = 12;
// Below this a number is written without an exponent.
constexpr double kLargestPlain = 1e15;

// A column of the best run's summary row.
template <double SummaryRow::*Member>
ResultCell Best(const SweepResults& results, std::size_t s) {
  const SettingResults& setting = results.settings[s];
  if (!setting.best) return {};
  return setting.best->row.*Member;
}

// The field is a template argument, as in Best, so that each instantiation is a plain function
// whose address fits ResultColumn::cell.
template <double Medians::*Member>
ResultCell Median(const SweepResults& results, std::size_t s) {
  const SettingResults& setting = results.settings[s];
  if (!setting.median) return {};
  return (*setting.median).*Member;
}

ResultCell Runs(const SweepResults& results, std::size_t s) {
  // A ResultCell has double as its one number type; ResultsNumber writes a count of up to 12
  // digits back as the same integer.
  return static_cast<double>(results.settings[s].runs);
}

ResultCell Status(const SweepResults& results, std::size_t s) {
  return std::string(SettingStatusName(results.settings[s].status));
}

ResultCell Flags(const SweepResults& results, std::size_t s) {
  std::vector<std::string> names;
  for (const SettingFlag flag : results.settings[s].flags) names.push_back(SettingFlagName(flag));
  return names;
}

bool IterationsSwept(const SweepResults& results) {
  return !results.iterations.empty();
}

// A step without a gain does not end the search, so a later calibration that holds the same
// setting can still supply one. The cell stays empty when none does.
ResultCell MedianGain(const SweepResults& results, std::size_t s) {
  for (const IterationCalibration& calibration : results.iterations) {
    for (const IterationStep& step : calibration.steps) {
      if (step.setting == s && step.gainPercent) return *step.gainPercent;
    }
  }
  return {};
}

bool SpfSwept(const SweepResults& results) {
  return !results.spf.empty();
}

// The first step found for the setting, or nullptr. The pointer leads into `results` and is good
// only as long as that is unchanged.
const SpfStep* SpfStepOf(const SweepResults& results, std::size_t s) {
  for (const SpfCalibration& calibration : results.spf) {
    for (const SpfStep& step : calibration.steps) {
      if (step.setting == s) return &step;
    }
  }
  return nullptr;
}

ResultCell Targets(const SweepResults& results, std::size_t s) {
  const SpfStep* step = SpfStepOf(results, s);
  // No step means an empty cell, which differs from a step that counts 0 features and shows "0".
  if (!step) return {};
  return static_cast<double>(step->withTarget);
}

ResultCell TargetsMet(const SweepResults& results, std::size_t s) {
  const SpfStep* step = SpfStepOf(results, s);
  if (!step) return {};
  return static_cast<double>(step->met);
}

}  // namespace

const std::vector<ResultColumn>& ResultColumns() {
  // Built on the first call and never changed afterwards, so the pointers that ShownColumns hands
  // out stay good. An entry that leaves out its last member has a null `shown` and appears for
  // every sweep.
  static const std::vector<ResultColumn> columns = {
      {"runs", "runs", "the repeat runs with a summary row", Runs},
      {"score", "best.score", "the best run's (lowest) Score", Best<&SummaryRow::score>},
      {"cost", "best.cost", "its Cost", Best<&SummaryRow::cost>},
      {"boundary", "best.boundary", "its Connectivity, the boundary length",
       Best<&SummaryRow::boundary>},
      {"planning_units", "best.planning_units", "its Planning_Units",
       Best<&SummaryRow::planningUnits>},
      {"penalty", "best.penalty", "its Penalty", Best<&SummaryRow::penalty>},
      {"shortfall", "best.shortfall", "its Shortfall", Best<&SummaryRow::shortfall>},
      {"missing_values", "best.missing_values",
       "its Missing_Values: the features that miss their target", Best<&SummaryRow::missingValues>},
      {"mpm", "best.mpm", "its MPM", Best<&SummaryRow::mpm>},
      {"median_score", "median.score", "the median Score of the setting's runs",
       Median<&Medians::score>},
      {"median_cost", "median.cost", "their median Cost", Median<&Medians::cost>},
      {"median_boundary", "median.boundary", "their median boundary length",
       Median<&Medians::boundary>},
      {"status", "status",
       "ok, missing (no summary yet), partial (fewer runs than NUMREPS of each file) or failed (a "
       "run ended in failure or its summary does not read; the reason on stderr)",
       Status},
      {"flag", "flags",
       "why the best run is not to be compared, separated by commas: targets-missed, "
       "not-converged (stderr says why, and what to do); empty when none",
       Flags},
      {"median_gain", "median_gain",
       "where NUMITNS is swept: how much lower the median score is than at the next lower "
       "NUMITNS, in %",
       MedianGain, IterationsSwept},
      {"targets", "targets", "where SPF is swept: the features that have a target", Targets,
       SpfSwept},
      {"targets_met", "targets_met",
       "of them, those met in nearly every run of the setting (below), from each run's own "
       "target file",
       TargetsMet, SpfSwept},
  };
  return columns;
}

std::vector<const ResultColumn*> ShownColumns(const SweepResults& results) {
  std::vector<const ResultColumn*> shown;
  for (const ResultColumn& column : ResultColumns()) {
    if (!column.shown || column.shown(results)) shown.push_back(&column);
  }
  return shown;
}

std::vector<std::string> ResultsTableHeader(const SweepResults& results) {
  std::vector<std::string> header = results.keywords;
  for (const ResultColumn* column : ShownColumns(results)) header.push_back(column->name);
  return header;
}

std::vector<std::string> ResultsTableRow(const SweepResults& results, std::size_t s) {
  std::vector<std::string> cells;
  // The setting's values must stand in the order of results.keywords, one for each, or the cells
  // slip out from under their headers.
  for (const auto& [keyword, value] : results.settings[s].values) cells.push_back(value);
  for (const ResultColumn* column : ShownColumns(results))
    cells.push_back(CellText(column->cell(results, s)));
  return cells;
}

std::string CellText(const ResultCell& cell) {
  if (const auto* number = std::get_if<double>(&cell)) return ResultsNumber(*number);
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  // Two flags give "targets-missed,not-converged"; an empty list gives an empty text, the same as
  // a cell without a value, which falls through to the last return.
  if (const auto* tokens = std::get_if<std::vector<std::string>>(&cell)) {
    std::string joined;
    for (const std::string& token : *tokens) joined += (joined.empty() ? "" : ",") + token;
    return joined;
  }
  return {};
}

double RoundedResult(double value) {
  // Through decimal text, which rounds exactly where arithmetic on the double would not.
  char text[40];
  // In scientific form the precision counts the digits after the point, hence one less than
  // kResultDigits. 3211.3999999999996 becomes "3.21140000000e+03", which reads back as 3211.4.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value,
                                          std::chars_format::scientific, kResultDigits - 1);
  if (error != std::errc()) return value;
  double rounded = value;
  std::from_chars(text, end, rounded);
  return rounded;
}

// Judged after rounding, as the table shows it: 5.0000000000001 rounds to 5 and counts as whole.
// NaN and infinity fail the first comparison, and so does a value of 10^15 or more, which the
// table does not promise to write without an exponent.
bool IsWholeResult(double value) {
  const double rounded = RoundedResult(value);
  return std::fabs(rounded) < kLargestPlain && rounded == std::trunc(rounded);
}

std::string ResultsNumber(double value) {
  const double rounded = RoundedResult(value);
  // Fixed notation writes out the zeros of a tiny value, more than 300 of them near the smallest
  // double, so the buffer must be far larger than the one in RoundedResult.
  char text[400];
  const auto [end, error] =
      std::fabs(rounded) < kLargestPlain
          ? std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed)
          : std::to_chars(text, text + sizeof text, rounded);
  return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace velmor::sweep
