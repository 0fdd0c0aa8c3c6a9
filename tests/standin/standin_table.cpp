/*
 * Finds columns by header name; a missing one passes from column() into FieldAt as nullopt and
 * reads as empty.
 */
#include "tests/standin/standin_table.h"

#include <algorithm>

#include "check/table_layout.h"

namespace velmor::standin {

// delimiter_ must stay declared before names_: members initialise in that order, and the names
// need it.
TableHeader::TableHeader(std::string_view line)
    : delimiter_(check::GuessDelimiter(line)), names_(check::HeaderNames(line, delimiter_)) {}

std::optional<std::size_t> TableHeader::column(std::string_view name) const {
  const auto at = std::find(names_.begin(), names_.end(), name);
  if (at == names_.end()) return std::nullopt;
  return static_cast<std::size_t>(at - names_.begin());
}

std::string FieldAt(const std::vector<std::string_view>& fields, std::optional<std::size_t> at) {
  return at && *at < fields.size() ? std::string(fields[*at]) : std::string();
}

}  // namespace velmor::standin
