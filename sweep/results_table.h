#pragma once

#include <string>
#include <vector>

#include "sweep/sweep_results.h"

namespace velmor::sweep {

// The table of a sweep's results, one row a setting, as `velmor-cli results` prints it and the
// Sweep Results window shows it: the swept keywords, runs, the best run's score, cost,
// boundary, planning_units, penalty, shortfall, missing_values and mpm, the medians of score,
// cost and boundary, and the status. A value the setting has not got yet is empty.
std::vector<std::string> ResultsTableHeader(const SweepResults& results);
std::vector<std::string> ResultsTableRow(const SettingResults& setting);

// A result rounded to 12 significant digits: a median (the mean of two values read from a
// summary) then reads as the summary's numbers do, 3211.4 and not 3211.3999999999996, and a
// value read in full keeps more digits than Trenova's six.
double RoundedResult(double value);

// A number as the table writes it: the shortest text of RoundedResult(value).
std::string ResultsNumber(double value);

}  // namespace velmor::sweep
