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

// A number as the table writes it: the shortest text that reads back as the same double.
std::string ResultsNumber(double value);

}  // namespace velmor::sweep
