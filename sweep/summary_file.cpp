/*
 * Turns a summary's text into rows of numbers. The header is matched by name against a fixed list
 * of columns, so their order and extra columns do not matter. A missing column or an unreadable
 * value throws, and no partial list of rows is returned.
 */
#include "sweep/summary_file.h"

#include <cmath>

#include "sweep/output_table.h"
#include "sweep/sweep_failure.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

namespace {

// Pairs a header name with the SummaryRow field it fills, so the lookup and the reading below
// share one list.
struct Column {
  const char* name;
  double SummaryRow::*member;
};

constexpr Column kColumns[] = {
    {"Score", &SummaryRow::score},
    {"Cost", &SummaryRow::cost},
    {"Planning_Units", &SummaryRow::planningUnits},
    {"Connectivity", &SummaryRow::boundary},
    {"Penalty", &SummaryRow::penalty},
    {"Shortfall", &SummaryRow::shortfall},
    {"Missing_Values", &SummaryRow::missingValues},
    {"MPM", &SummaryRow::mpm},
};

}  // namespace

std::vector<SummaryRow> ParseSummary(std::string_view text) {
  const std::vector<std::string_view> lines = TextLines(text);
  if (lines.empty()) throw SweepFormatError("it is empty");
  const OutputColumns columns(lines[0]);
  const std::size_t runColumn = columns.At("Run_Number");
  std::size_t at[std::size(kColumns)];
  for (std::size_t c = 0; c < std::size(kColumns); ++c) at[c] = columns.At(kColumns[c].name);

  std::vector<SummaryRow> rows;
  rows.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> fields = columns.RecordFields(lines[i], i + 1);
    SummaryRow row;
    const double run = OutputNumber(fields[runColumn], i + 1, "Run_Number");
    // The range is checked before the cast to long. Its negated form also refuses NaN, and the
    // floor test refuses 2.5.
    if (!(run >= 1 && run < 1e9) || run != std::floor(run)) {
      throw SweepFormatError("line " + std::to_string(i + 1) + ": run number '" +
                             std::string(fields[runColumn]) + "' is no run");
    }
    row.run = static_cast<long>(run);
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
      row.*kColumns[c].member = OutputNumber(fields[at[c]], i + 1, kColumns[c].name);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace velmor::sweep
