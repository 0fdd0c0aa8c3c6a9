/*
 * Lays out a sweep's results as text cells, with numbers rounded through decimal text. Header and
 * row are built apart and must agree cell for cell: the swept keywords, then 13 fixed columns in
 * the same order.
 */
#include "sweep/results_table.h"

#include <charconv>

namespace velmor::sweep {

namespace {

constexpr int kResultDigits = 12;

}  // namespace

double RoundedResult(double value) {
  // Through decimal text, which rounds exactly where arithmetic on the double would not.
  char text[40];
  // The precision counts digits after the point, so 11 there and one before make 12:
  // 3211.3999999999996 becomes 3.21140000000e+03, which reads back as 3211.4.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value,
                                          std::chars_format::scientific, kResultDigits - 1);
  if (error != std::errc()) return value;
  // from_chars leaves its target alone on an error, so the unrounded value is then returned.
  double rounded = value;
  std::from_chars(text, end, rounded);
  return rounded;
}

std::string ResultsNumber(double value) {
  char text[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same double.
  const auto [end, error] = std::to_chars(text, text + sizeof text, RoundedResult(value));
  return error == std::errc() ? std::string(text, end) : std::string();
}

std::vector<std::string> ResultsTableHeader(const SweepResults& results) {
  std::vector<std::string> header = results.keywords;
  for (const char* column :
       {"runs", "score", "cost", "boundary", "planning_units", "penalty", "shortfall",
        "missing_values", "mpm", "median_score", "median_cost", "median_boundary", "status"})
    header.push_back(column);
  return header;
}

std::vector<std::string> ResultsTableRow(const SettingResults& setting) {
  std::vector<std::string> cells;
  for (const auto& [keyword, value] : setting.values) cells.push_back(value);
  cells.push_back(std::to_string(setting.runs));
  if (setting.best) {
    const SummaryRow& row = setting.best->row;
    for (const double value : {row.score, row.cost, row.boundary, row.planningUnits, row.penalty,
                               row.shortfall, row.missingValues, row.mpm})
      cells.push_back(ResultsNumber(value));
  } else {
    // Eight empty cells, score to mpm, keep the medians and the status under their own headers.
    cells.resize(cells.size() + 8);
  }
  if (setting.median) {
    for (const double value :
         {setting.median->score, setting.median->cost, setting.median->boundary})
      cells.push_back(ResultsNumber(value));
  } else {
    cells.resize(cells.size() + 3);
  }
  cells.push_back(SettingStatusName(setting.status));
  return cells;
}

}  // namespace velmor::sweep
