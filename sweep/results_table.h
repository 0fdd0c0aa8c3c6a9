#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "sweep/sweep_results.h"

namespace velmor::sweep {

// One cell of the results table: nothing (the setting has no value yet), a number, a text,
// or a list of tokens (the flags).
using ResultCell = std::variant<std::monostate, double, std::string, std::vector<std::string>>;

// A column of the results table, after the swept keywords: its name (the TSV's header and the
// window's), its key in the JSON (`best.score` is "score" in the setting's "best" object), its
// help, its cell for a setting, and whether a sweep shows it (nullptr: every sweep).
struct ResultColumn {
  const char* name;
  const char* jsonKey;
  const char* help;
  ResultCell (*cell)(const SweepResults& results, std::size_t setting);
  bool (*shown)(const SweepResults& results) = nullptr;
};

// Every column, in the table's order.
const std::vector<ResultColumn>& ResultColumns();
// Those a sweep shows.
std::vector<const ResultColumn*> ShownColumns(const SweepResults& results);

// The table of a sweep's results, one row a setting, as `velmor-cli results` prints it and the
// Sweep Results window shows it: the swept keywords, then the columns the sweep shows. A value
// the setting has not got yet is empty.
std::vector<std::string> ResultsTableHeader(const SweepResults& results);
std::vector<std::string> ResultsTableRow(const SweepResults& results, std::size_t setting);
std::string CellText(const ResultCell& cell);

// A result rounded to 12 significant digits: a median (the mean of two values read from a
// summary) then reads as the summary's numbers do, 3211.4 and not 3211.3999999999996, and a
// value read in full keeps more digits than Trenova's six.
double RoundedResult(double value);

// Whether a result is a whole number that the table writes as an integer.
bool IsWholeResult(double value);

// A number as the table writes it: RoundedResult(value) in its shortest text, an integer as
// an integer, without an exponent below 10^15.
std::string ResultsNumber(double value);

}  // namespace velmor::sweep
