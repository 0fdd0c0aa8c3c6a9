#pragma once

// The input files' tables as Trenova reads them, their header and fields: the check's, and the
// stand-in's, which reads and writes them as Trenova does.

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/input_plan.h"
#include "params/stream_number.h"

namespace velmor::check {

enum class FieldType { Integer, Real, Text };

struct KnownColumn {
  std::string_view name;
  FieldType type;
};

// The columns Trenova knows in a file of `kind`; for the files read by position, in their
// order.
std::span<const KnownColumn> KnownColumns(InputKind kind);
// Whether Trenova reads a file of `kind` by position, whatever its header's names.
bool ReadByPosition(InputKind kind);
// The columns a file of `kind` cannot do without (by name; none for a positional file).
std::span<const std::string_view> RequiredColumns(InputKind kind);
// "planning unit", "species", ... for messages.
std::string_view FileDescription(InputKind kind);

// The delimiter Trenova guesses from the header line: ',', or TAB when the line holds more
// tabs than commas, or ';' when it holds more semicolons than commas and tabs.
char GuessDelimiter(std::string_view header);

// The line without the white space at its ends (a CR of a CR LF line among it).
inline std::string_view TrimField(std::string_view text) {
  while (!text.empty() && IsStreamSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsStreamSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The fields of a line, each trimmed, into `fields` (reused between lines).
inline void SplitFields(std::string_view line, char delimiter,
                        std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == delimiter) {
      fields.push_back(TrimField(line.substr(start, i - start)));
      start = i + 1;
    }
  }
  fields.push_back(TrimField(line.substr(start)));
}

// Header names as Trenova compares them: trimmed, in lower case.
std::vector<std::string> HeaderNames(std::string_view header, char delimiter);

// A line Trenova skips.
inline bool IsEmptyLine(std::string_view line) {
  return line.empty();
}
// A line that holds only a CR (a blank line of a CR LF file), which Trenova does not skip.
inline bool IsBareCr(std::string_view line) {
  return line.size() == 1 && line[0] == '\r';
}

// NotFinite and Subnormal read, but make Trenova misbehave.
enum class FieldProblem { None, Empty, NoNumber, OutOfRange, Trailing, NotFinite, Subnormal };

// 'nan', 'inf' or 'infinity', in any case and with a sign: a number to Trenova.
bool IsNanOrInf(std::string_view field);

struct FieldRead {
  FieldProblem problem = FieldProblem::None;
  std::int32_t integer = 0;  // an integer's value, also where text trails it
  // A real's value where it was converted (a text that may leave the range, or is exact
  // enough to matter), else 0; an integer's value too.
  double real = 0;
};

// The value of a trimmed field that reads as a real, converted.
double RealOf(std::string_view field);

// The code of a field problem: a value Trenova misbehaves on, or a record it cannot read.
Code FieldCode(FieldProblem problem);

// A trimmed field read as Trenova reads a number of `type`.
inline FieldRead ReadField(std::string_view field, FieldType type) {
  FieldRead read;
  if (type == FieldType::Text) return read;
  if (field.empty()) {
    read.problem = FieldProblem::Empty;
    return read;
  }
  const StreamNumber number = StreamExtract(field, type == FieldType::Integer, false);
  const StreamOutcome outcome = number.outcome;
  const std::size_t length = number.length;
  read.integer = number.integer;
  read.real = number.real;
  if (outcome == StreamOutcome::NoNumber) {
    read.problem = IsNanOrInf(field) ? FieldProblem::NotFinite : FieldProblem::NoNumber;
  } else if (outcome == StreamOutcome::OutOfRange) {
    read.problem = FieldProblem::OutOfRange;
  } else if (length < field.size()) {
    read.problem = FieldProblem::Trailing;
  } else if (type == FieldType::Real && number.real != 0 &&
             std::fpclassify(number.real) == FP_SUBNORMAL) {
    read.problem = FieldProblem::Subnormal;
  }
  return read;
}

// The message for a field that does not read; `consequence` says what Trenova does then.
std::string FieldMessage(std::string_view column, std::string_view field, FieldType type,
                         FieldProblem problem, std::string_view consequence);

}  // namespace velmor::check
