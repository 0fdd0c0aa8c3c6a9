#pragma once

// The header of an input table as Trenova reads it: the delimiter it guesses and the names.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::standin {

class TableHeader {
 public:
  explicit TableHeader(std::string_view line);
  char delimiter() const { return delimiter_; }
  // The column's place, by its name in lower case.
  std::optional<std::size_t> column(std::string_view name) const;

 private:
  char delimiter_;
  std::vector<std::string> names_;
};

// The field at `at` of a record, empty where the record is short or there is no such column.
std::string FieldAt(const std::vector<std::string_view>& fields, std::optional<std::size_t> at);

}  // namespace velmor::standin
