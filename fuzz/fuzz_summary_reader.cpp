// Arbitrary bytes into the summary reader (`_sum`): it gives rows or fails with
// SweepFormatError. Rows hold finite numbers and no run twice; and the lines come out the same
// whether the bytes arrive whole or in two blocks split anywhere, as a file's blocks do.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sweep/output_lines.h"
#include "sweep/summary_file.h"
#include "sweep/sweep_failure.h"

namespace {

using velmor::sweep::OutputLines;

// The lines and what is left, or nothing when the split refuses them.
bool Lines(std::string_view text, std::size_t split, std::vector<std::string>& lines,
           std::string& rest) {
  OutputLines reader([&lines](std::string_view line, std::size_t) { lines.emplace_back(line); });
  try {
    reader.Feed(text.substr(0, split));
    reader.Feed(text.substr(split));
  } catch (const velmor::sweep::SweepFormatError&) {
    return false;
  }
  rest = reader.Rest();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const velmor::sweep::Summary summary = velmor::sweep::ParseSummary(text);
    std::set<long> runs;
    for (const velmor::sweep::SummaryRow& row : summary.rows) {
      if (!runs.insert(row.run).second || row.run < 1) std::abort();
      for (const double value : {row.score, row.cost, row.boundary, row.penalty, row.mpm}) {
        if (!std::isfinite(value)) std::abort();
      }
    }
  } catch (const velmor::sweep::SweepFormatError&) {
  }
  std::vector<std::string> whole, split;
  std::string wholeRest, splitRest;
  const bool wholeRead = Lines(text, size, whole, wholeRest);
  const bool splitRead = Lines(text, size == 0 ? 0 : data[0] % size, split, splitRest);
  // A refusal may come at another line once a block ends inside one; lines taken agree.
  if (wholeRead && splitRead && (whole != split || wholeRest != splitRest)) std::abort();
  if (wholeRead != splitRead && size < velmor::sweep::kLongestOutputLine) std::abort();
  return 0;
}
