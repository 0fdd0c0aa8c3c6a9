#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// A table Trenova writes (a summary, a target file): fields between TABs when the line holds
// one, else between commas; each without its blanks and double quotes around it.
std::vector<std::string_view> OutputFields(std::string_view line);

// The header's columns by name; throws SweepFormatError naming a column it lacks.
class OutputColumns {
 public:
  explicit OutputColumns(std::string_view header);
  std::size_t Count() const { return names_.size(); }
  std::size_t At(std::string_view name) const;
  // A record's fields; throws SweepFormatError when their number is not the header's.
  std::vector<std::string_view> RecordFields(std::string_view line, std::size_t lineNumber) const;

 private:
  std::vector<std::string_view> names_;
};

// A field's finite number; throws SweepFormatError naming the line and the column.
double OutputNumber(std::string_view field, std::size_t lineNumber, std::string_view column);

}  // namespace velmor::sweep
