/*
 * Loads the ids, costs and statuses of a planning unit file into three parallel lists. The header
 * line settles the delimiter and where each column stands; the lines after it are then split and
 * converted one by one. Only the id is required: its absence throws, while a cost or status that
 * does not read becomes 0.
 */
#include "check/planning_unit_table.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "check/table_layout.h"
#include "params/failures.h"
#include "params/text_file.h"

namespace velmor::check {

namespace {

// Cuts the line off the front of `text`, without its LF; a CR before the LF stays. A last line
// without a LF is returned whole.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// Gives nothing for an empty field, one that does not begin with a number, or a number outside the
// type's range.
template <typename Number>
std::optional<Number> Read(std::string_view field) {
  Number value{};
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (field.empty() || error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

PlanningUnitTable ReadPlanningUnitTable(const std::string& path) {
  const std::string content = ReadTextFile(path);
  // The lines and fields are views into `content`, which must outlive them.
  std::string_view text = content;
  const std::string_view header = NextLine(text);
  const char delimiter = GuessDelimiter(header);
  const std::vector<std::string> names = HeaderNames(header, delimiter);
  auto column = [&](std::string_view name) -> std::optional<std::size_t> {
    const auto at = std::find(names.begin(), names.end(), name);
    if (at == names.end()) return std::nullopt;
    return static_cast<std::size_t>(at - names.begin());
  };
  const std::optional<std::size_t> id = column("id");
  if (!id) throw ConversionError(path + " has no id column");
  const std::optional<std::size_t> cost = column("cost");
  const std::optional<std::size_t> status = column("status");

  PlanningUnitTable table;
  std::vector<std::string_view> fields;
  for (std::size_t lineNumber = 2; !text.empty(); ++lineNumber) {
    const std::string_view line = NextLine(text);
    if (IsEmptyLine(line) || IsBareCr(line)) continue;
    SplitFields(line, delimiter, fields);
    auto field = [&](std::optional<std::size_t> at) {
      // A missing column and a record too short for it both give an empty field.
      return at && *at < fields.size() ? fields[*at] : std::string_view();
    };
    const std::optional<std::int64_t> unit = Read<std::int64_t>(field(id));
    if (!unit) {
      throw ConversionError(path + ", line " + std::to_string(lineNumber) + ": '" +
                            std::string(field(id)) + "' is no planning unit id");
    }
    // Appended only once the id has read, so the three lists keep the same length and order.
    table.ids.push_back(*unit);
    table.costs.push_back(Read<double>(field(cost)).value_or(0));
    table.statuses.push_back(Read<int>(field(status)).value_or(0));
  }
  return table;
}

}  // namespace velmor::check
