#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// One run of a sweep as sweep.tsv lists it.
struct SweepTableRow {
  std::string file;                 // relative to the run directory, '/' between its parts
  std::string scenname;             // as stored in the file
  std::vector<std::string> values;  // one a swept keyword, as show prints them
};

// sweep.tsv: the swept keywords and each run's row.
struct SweepTable {
  std::vector<std::string> keywords;
  std::vector<SweepTableRow> rows;
};

std::string SweepTableHeader(const std::vector<std::string>& keywords);
std::string SweepTableLine(const SweepTableRow& row);
// Empty when `text` is no sweep table.
std::optional<SweepTable> ParseSweepTable(std::string_view text);

}  // namespace velmor::sweep
