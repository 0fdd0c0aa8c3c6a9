/*
 * Writes the tab-separated sweep table one line at a time and reads it back whole. Cells pass
 * through TsvField on the way out and through TsvRow on the way in, so a tab or line break inside
 * a value survives the round trip. The writers keep no state: the caller gives each row its values
 * in the order of the header's keywords.
 */
#include "sweep/sweep_table.h"

#include "sweep/tsv_field.h"

namespace velmor::sweep {

std::string SweepTableHeader(const std::vector<std::string>& keywords) {
  std::string header = "file\tscenname";
  for (const std::string& keyword : keywords) header += '\t' + keyword;
  return header + '\n';
}

std::string SweepTableLine(const SweepTableRow& row) {
  std::string line = TsvField(row.file) + '\t' + TsvField(row.scenname);
  for (const std::string& value : row.values) line += '\t' + TsvField(value);
  return line + '\n';
}

std::optional<SweepTable> ParseSweepTable(std::string_view text) {
  const std::vector<std::string_view> lines = TextLines(text);
  if (lines.empty()) return std::nullopt;
  std::vector<std::string> header = TsvRow(lines[0]);
  if (header.size() < 2 || header[0] != "file" || header[1] != "scenname") return std::nullopt;
  SweepTable table;
  table.keywords.assign(header.begin() + 2, header.end());
  table.rows.reserve(lines.size() - 1);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = TsvRow(lines[i]);
    // Each row has as many fields as the header, which ties values[k] to keywords[k]. One short or
    // long line, a blank one included, rejects the whole table.
    if (fields.size() != header.size()) return std::nullopt;
    SweepTableRow row{std::move(fields[0]), std::move(fields[1]), {}};
    row.values.assign(std::make_move_iterator(fields.begin() + 2),
                      std::make_move_iterator(fields.end()));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace velmor::sweep
