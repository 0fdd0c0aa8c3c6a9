/*
 * Writes and parses the tab-separated table of a sweep's runs, and checks that the listed files
 * belong to its folder. The header and line writers produce the form that the parser takes back,
 * with the swept keywords after two fixed columns. The parser works on text alone and knows only
 * line numbers; the reader adds the path to its errors. The folder check is a separate step on a
 * parsed table, for which the caller also supplies the run directory.
 */
#include "sweep/sweep_table.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "params/file_system.h"
#include "params/trenova_paths.h"
#include "sweep/output_files.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"
#include "sweep/sweep_names.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

namespace {

SweepFormatError Damaged(std::size_t line, const std::string& what) {
  return SweepFormatError("line " + std::to_string(line) + ": " + what);
}

}  // namespace

std::string SweepTableHeader(const std::vector<std::string>& keywords) {
  std::string header = "file\tscenname";
  for (const std::string& keyword : keywords) header += '\t' + keyword;
  return header + '\n';
}

// Escaping each field keeps a tab or line end inside a value from splitting the row. The values
// must be in the order of the header's keywords, as nothing here names them.
std::string SweepTableLine(const SweepTableRow& row) {
  std::string line = TsvField(row.file) + '\t' + TsvField(row.scenname);
  for (const std::string& value : row.values) line += '\t' + TsvField(value);
  return line + '\n';
}

std::optional<SweepTable> ParseSweepTable(std::string_view text) {
  const std::vector<std::string_view> lines = TextLines(text);
  if (lines.empty()) return std::nullopt;
  std::vector<std::string> header = TsvRow(lines[0]);
  // Tested before the line end, so text with some other header counts as no table, not as a
  // damaged one.
  if (header.size() < 2 || header[0] != "file" || header[1] != "scenname") return std::nullopt;
  // Each line is written whole with its LF: one without is cut short.
  if (!text.ends_with('\n')) throw Damaged(lines.size(), "it is cut short (no line end)");
  SweepTable table;
  table.keywords.assign(header.begin() + 2, header.end());
  for (const std::string& keyword : table.keywords) {
    // all_of holds for an empty string, hence the separate test for an empty keyword. The
    // spelled-out ranges admit ASCII only, whatever the locale.
    if (keyword.empty() || !std::all_of(keyword.begin(), keyword.end(), [](char c) {
          return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '_';
        }))
      throw Damaged(1, "'" + ShownValue(keyword) + "' is no keyword");
  }
  table.rows.reserve(lines.size() - 1);
  std::unordered_map<std::string, std::size_t> lineOfFile;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = TsvRow(lines[i]);
    if (fields.size() != header.size()) {
      throw Damaged(i + 1, "it has " + std::to_string(fields.size()) + " fields, its header " +
                               std::to_string(header.size()));
    }
    const auto [earlier, added] = lineOfFile.emplace(fields[0], i + 1);
    if (!added) {
      throw Damaged(i + 1, "'" + ShownValue(fields[0]) + "' is on line " +
                               std::to_string(earlier->second) + " already");
    }
    SweepTableRow row{std::move(fields[0]), std::move(fields[1]), {}};
    row.values.assign(std::make_move_iterator(fields.begin() + 2),
                      std::make_move_iterator(fields.end()));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace velmor::sweep

namespace velmor::sweep {

SweepTable ReadSweepTable(const std::string& dir) {
  const std::string path = file_system::CoreName(file_system::NativePath(dir) / kTableName);
  std::optional<SweepTable> table;
  try {
    table = ParseSweepTable(ReadWholeFile(path));
  } catch (const SweepFormatError& error) {
    // Only format errors are caught and given the path; a failure to read the file passes through
    // as it is.
    throw SweepFormatError(path + " is a damaged sweep table: " + error.what());
  }
  if (!table) throw SweepFormatError(path + " is no sweep table");
  return std::move(*table);
}

void CheckRunFilesIn(const SweepTable& table, const std::string& runDirectory,
                     const std::string& dir) {
  const std::filesystem::path folder = file_system::NativePath(dir);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const std::string& file = table.rows[i].file;
    const std::filesystem::path path = file_system::NativePath(file);
    const std::string name = file_system::CoreName(path.filename());
    const std::size_t slash = file.find_last_of('/');
    // The name is all of the file's last part, by '/' and by the platform's separators alike.
    const bool plain = !path.has_root_path() && name != "." && name != ".." && !name.empty() &&
                       name == (slash == std::string::npos ? file : file.substr(slash + 1));
    // Where the run directory still leads somewhere (a sweep copied elsewhere may have lost
    // it), it leads into the sweep's folder.
    std::error_code error;
    const std::filesystem::path from =
        file_system::NativePath(PathFromRunDirectory(file_system::NativePath(runDirectory), file));
    // equivalent compares the directories themselves, so another spelling of the folder or a link
    // to it passes. If it fails, it gives false and the row is refused.
    const bool there = !std::filesystem::exists(from.parent_path(), error) ||
                       std::filesystem::equivalent(from.parent_path(), folder, error);
    if (!plain || !there) {
      throw Damaged(i + 2, "'" + ShownValue(file) + "' is no file in the sweep's folder");
    }
  }
}

}  // namespace velmor::sweep
