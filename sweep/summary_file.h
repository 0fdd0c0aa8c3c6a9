#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// One repeat run's row of a summary file (SCENNAME_sum): the columns a choice rests on.
struct SummaryRow {
  long run = 0;
  double score = 0;
  double cost = 0;
  double planningUnits = 0;
  double boundary = 0;  // the summary's Connectivity: the solution's boundary length
  double penalty = 0;
  double shortfall = 0;
  double missingValues = 0;  // how many features miss their target
  double mpm = 0;
};

struct Summary {
  std::vector<SummaryRow> rows;  // in the file's order
  // Its last line has no line end: a row still being written (or cut short), not counted.
  bool cutShort = false;
};

// The rows of a summary in any SAVESUMMARY style; numbers with six digits or in full, each
// finite, and no run number twice. Throws SweepFormatError saying what does not read.
Summary ParseSummary(std::string_view text);

// The same, read from `path` a block at a time; nothing when the file does not exist. Throws
// FileAccessError naming it when it does not read.
std::optional<Summary> ReadSummaryFile(const std::string& path);

}  // namespace velmor::sweep
