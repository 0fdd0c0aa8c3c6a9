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
// Empty when `text` is no sweep table (its header is none). Throws SweepFormatError
// ("line N: ...") for a damaged one: a row of other fields than the header, a last line cut
// short, a run file listed twice.
std::optional<SweepTable> ParseSweepTable(std::string_view text);

// The sweep.tsv of the sweep in `dir`, read whole (to kLargestWholeFile). Throws
// FileAccessError, or SweepFormatError naming it when it is no sweep table or a damaged one.
SweepTable ReadSweepTable(const std::string& dir);

// A sweep's run files lie in its own folder `dir`: throws SweepFormatError ("line N: ...") for
// a row whose file is absolute, has no plain name, or, from the run directory, lies in another
// folder. (A run directory that is gone, as for a sweep copied elsewhere, leads nowhere.)
void CheckRunFilesIn(const SweepTable& table, const std::string& runDirectory,
                     const std::string& dir);

}  // namespace velmor::sweep
