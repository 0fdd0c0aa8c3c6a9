/*
 * Parses the two-column tables of planning units into rows. ForEachRow splits the text, skips
 * blank lines and a header, and refuses rows with too many fields; the two parsers pass it a
 * callback that converts the fields and appends a unit. The first bad field ends the parse with a
 * SweepFormatError, so no partial list is returned.
 */
#include "sweep/solution_file.h"

#include <charconv>
#include <string>

#include "sweep/output_table.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

namespace {

std::string LineText(std::size_t number) {
  return "line " + std::to_string(number);
}

// The whole field must be used up: "12x" stops at the x and is refused, as is a number too large
// for 64 bits.
bool ReadsAsInteger(std::string_view field, std::int64_t& value) {
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  return !field.empty() && error == std::errc() && stop == end;
}

std::int64_t Integer(std::string_view field, std::size_t number, std::string_view what) {
  std::int64_t value = 0;
  if (!ReadsAsInteger(field, value)) {
    throw SweepFormatError(LineText(number) + ": '" + ShownValue(field) + "' is no " +
                           std::string(what));
  }
  return value;
}

// The rows of a two-column table, its header (a first line whose first field is no number)
// skipped; `each` gets the fields and the line number of each row.
template <typename Each>
void ForEachRow(std::string_view text, Each each) {
  const std::vector<std::string_view> lines = TextLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i] == "\r") continue;
    const std::vector<std::string_view> fields = OutputFields(lines[i]);
    std::int64_t id = 0;
    // Only the very first line can be a header; a later line whose first field is no integer
    // reaches the callback and is refused there.
    if (i == 0 && !ReadsAsInteger(fields[0], id)) continue;
    if (fields.size() > 2) {
      throw SweepFormatError(LineText(i + 1) + " has " + std::to_string(fields.size()) +
                             " fields, not 2");
    }
    // Line numbers are 1-based and count the skipped lines, so they match what an editor shows.
    each(fields, i + 1);
  }
}

}  // namespace

// A row "7" selects unit 7, "7,1" does too, and "7,0" lists it as not selected.
std::vector<UnitSelection> ParseSolution(std::string_view text) {
  std::vector<UnitSelection> units;
  ForEachRow(text, [&](const std::vector<std::string_view>& fields, std::size_t number) {
    UnitSelection unit;
    unit.id = Integer(fields[0], number, "planning unit id");
    // Without a header a selected unit is written as its id alone.
    unit.selected = fields.size() == 1 || Integer(fields[1], number, "solution value") != 0;
    units.push_back(unit);
  });
  return units;
}

std::vector<UnitCount> ParseSelectionCounts(std::string_view text) {
  std::vector<UnitCount> units;
  ForEachRow(text, [&](const std::vector<std::string_view>& fields, std::size_t number) {
    // ForEachRow has already refused more than two fields, so this catches a bare id, which a
    // solution allows but a count table does not.
    if (fields.size() != 2) throw SweepFormatError(LineText(number) + " has no count");
    UnitCount unit;
    unit.id = Integer(fields[0], number, "planning unit id");
    unit.count = Integer(fields[1], number, "count");
    // Integer accepts a minus sign, so the sign has to be checked here.
    if (unit.count < 0) throw SweepFormatError(LineText(number) + ": a count below 0");
    units.push_back(unit);
  });
  return units;
}

}  // namespace velmor::sweep
