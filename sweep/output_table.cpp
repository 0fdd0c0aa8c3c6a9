/*
 * Splits one line of a delimited table into fields and turns a single field into a checked number.
 * A caller builds OutputColumns from the header, looks up the index of a column with At, passes
 * record lines through RecordFields and hands the field at that index to OutputNumber. Fields and
 * column names are views, so the header's text must outlive the OutputColumns and a line must
 * outlive its fields.
 */
#include "sweep/output_table.h"

#include <charconv>
#include <cmath>

#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"

namespace velmor::sweep {

namespace {

std::string_view Bare(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\r')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\r')) field.remove_suffix(1);
  // The size check keeps a lone quote from counting as its own opening and closing pair, where
  // size() - 2 would wrap round.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    field = field.substr(1, field.size() - 2);
  }
  return field;
}

}  // namespace

std::vector<std::string_view> OutputFields(std::string_view line) {
  // Chosen anew for each line: "a,b", a TAB and "c" give the two fields "a,b" and "c".
  const char delimiter = line.find('\t') != std::string_view::npos ? '\t' : ',';
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = line.find(delimiter, begin);
    // For the last field `end` is npos, and substr cuts the oversized length at the line's end. An
    // empty line gives one empty field.
    fields.push_back(Bare(line.substr(begin, end - begin)));
    if (end == std::string_view::npos) return fields;
    begin = end + 1;
  }
}

OutputColumns::OutputColumns(std::string_view header) : names_(OutputFields(header)) {
  // "Occurrence Target " and "Separation Target " end in a blank: names are kept bare.
}

std::size_t OutputColumns::At(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return i;
  }
  throw SweepFormatError("its header has no column \"" + std::string(name) + "\"");
}

std::vector<std::string_view> OutputColumns::RecordFields(std::string_view line,
                                                          std::size_t lineNumber) const {
  std::vector<std::string_view> fields = OutputFields(line);
  if (fields.size() != names_.size()) {
    throw SweepFormatError("line " + std::to_string(lineNumber) + " has " +
                           std::to_string(fields.size()) + " fields, its header " +
                           std::to_string(names_.size()));
  }
  return fields;
}

double OutputNumber(std::string_view field, std::size_t lineNumber, std::string_view column) {
  double value = 0;
  const char* end = field.data() + field.size();
  const char* begin = field.data();
  // from_chars takes no leading '+', so it is stepped over here.
  if (begin != end && *begin == '+') ++begin;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The `stop` check refuses a number with text after it, such as "12x".
  if (field.empty() || error != std::errc() || stop != end) {
    throw SweepFormatError("line " + std::to_string(lineNumber) + ": '" + ShownValue(field) +
                           "' in " + std::string(column) + " is no number");
  }
  // nan and inf read, but no run is best or on a trade-off by them.
  if (!std::isfinite(value)) {
    throw SweepFormatError("line " + std::to_string(lineNumber) + ": '" + ShownValue(field) +
                           "' in " + std::string(column) + " is no finite number");
  }
  return value;
}

}  // namespace velmor::sweep
