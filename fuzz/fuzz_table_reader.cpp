// Arbitrary bytes into the reader of a sweep's sweep.tsv: it gives a table, says the text is
// none, or fails with SweepFormatError. A table read writes back to a text that reads as the
// same table.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "sweep/sweep_failure.h"
#include "sweep/sweep_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<velmor::sweep::SweepTable> table;
  try {
    table =
        velmor::sweep::ParseSweepTable(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const velmor::sweep::SweepFormatError&) {
    return 0;
  }
  if (!table) return 0;
  std::string text = velmor::sweep::SweepTableHeader(table->keywords);
  for (const velmor::sweep::SweepTableRow& row : table->rows) {
    if (row.values.size() != table->keywords.size()) std::abort();
    text += velmor::sweep::SweepTableLine(row);
  }
  const std::optional<velmor::sweep::SweepTable> again = velmor::sweep::ParseSweepTable(text);
  if (!again || again->keywords != table->keywords || again->rows.size() != table->rows.size())
    std::abort();
  for (std::size_t i = 0; i < table->rows.size(); ++i) {
    const auto& a = table->rows[i];
    const auto& b = again->rows[i];
    if (a.file != b.file || a.scenname != b.scenname || a.values != b.values) std::abort();
  }
  return 0;
}
