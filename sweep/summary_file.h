#pragma once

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

// The rows of a summary in any SAVESUMMARY style, in the file's order; numbers with six
// digits or in full. Throws SweepFormatError saying what does not read.
std::vector<SummaryRow> ParseSummary(std::string_view text);

}  // namespace velmor::sweep
