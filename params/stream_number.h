#pragma once

// How C++ stream extraction in the classic locale reads a number at the start of a text,
// which is how Trenova reads every number of the parameter file and of its input files:
// leading white space skipped, then the longest prefix that forms a number of the type; the
// rest is left unread. Inline: the input-file reader calls these for every field.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmor {

enum class StreamOutcome {
  Number,      // a number was read; `length` characters of the text were used
  NoNumber,    // no number at the start: the extraction fails
  OutOfRange,  // a number beyond the type's range: the extraction fails
};

struct StreamInt {
  StreamOutcome outcome = StreamOutcome::NoNumber;
  std::size_t length = 0;
  std::int32_t value = 0;
};

struct StreamReal {
  StreamOutcome outcome = StreamOutcome::NoNumber;
  std::size_t length = 0;
  double value = 0;
};

inline bool IsStreamSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool IsDecimalDigit(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}

// An int: an optional sign and at least one decimal digit; outside the 32-bit range fails.
inline StreamInt StreamExtractInt(std::string_view text) {
  StreamInt read;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsStreamSpace(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  std::uint64_t value = 0;
  bool tooLarge = false;
  for (; i < n && IsDecimalDigit(text[i]); ++i) {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    if (value > 2147483648ULL) {
      tooLarge = true;
      value = 2147483648ULL;
    }
  }
  if (i == digits) return read;
  read.length = i;
  if (tooLarge || value > (negative ? 2147483648ULL : 2147483647ULL)) {
    read.outcome = StreamOutcome::OutOfRange;
    return read;
  }
  read.outcome = StreamOutcome::Number;
  read.value = static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(value)
                                                  : static_cast<std::int64_t>(value));
  return read;
}

// What a real's extraction gathers before it converts: an optional sign, digits with at most
// one '.', and after at least one digit an 'e' or 'E' with an optional sign and digits. The
// gathered text must then be a whole number: "." and "1e" fail.
struct RealSyntax {
  std::size_t begin = 0;   // after the leading white space
  std::size_t length = 0;  // characters gathered, from `begin`
  bool complete = false;   // the gathered text is a number
  // Only a very long or exponent-carrying text can leave the range of a double.
  bool mayLeaveRange = false;
};

inline RealSyntax ScanRealSyntax(std::string_view text) {
  RealSyntax syntax;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && IsStreamSpace(text[i])) ++i;
  syntax.begin = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  for (; i < n && IsDecimalDigit(text[i]); ++i) ++mantissaDigits;
  if (i < n && text[i] == '.') {
    for (++i; i < n && IsDecimalDigit(text[i]); ++i) ++mantissaDigits;
  }
  bool complete = mantissaDigits > 0;
  if (mantissaDigits > 0 && i < n && (text[i] == 'e' || text[i] == 'E')) {
    syntax.mayLeaveRange = true;
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    for (; i < n && IsDecimalDigit(text[i]); ++i) ++exponentDigits;
    complete = exponentDigits > 0;
  }
  if (mantissaDigits > 300) syntax.mayLeaveRange = true;
  syntax.length = i - syntax.begin;
  syntax.complete = complete;
  return syntax;
}

// A double; a value beyond its range fails, one too small to represent reads as 0 or a
// denormal. Full conversion: for the parameter file and for messages.
StreamReal StreamExtractReal(std::string_view text);

// The same outcome and length as StreamExtractReal, without the conversion where the text
// cannot leave the range: for the fields of large input files.
inline StreamReal StreamCheckReal(std::string_view text) {
  const RealSyntax syntax = ScanRealSyntax(text);
  if (syntax.mayLeaveRange || !syntax.complete) return StreamExtractReal(text);
  StreamReal read;
  read.outcome = StreamOutcome::Number;
  read.length = syntax.begin + syntax.length;
  return read;
}

// Either kind at once, for a reader that holds the kind as a value: an int's value in
// `integer` and `real`, a double's in `real` (converted only with `convert`; without it only
// the outcome and length are sure).
struct StreamNumber {
  StreamOutcome outcome = StreamOutcome::NoNumber;
  std::size_t length = 0;
  std::int32_t integer = 0;
  double real = 0;
};

inline StreamNumber StreamExtract(std::string_view text, bool integer, bool convert) {
  StreamNumber number;
  if (integer) {
    const StreamInt read = StreamExtractInt(text);
    number.outcome = read.outcome;
    number.length = read.length;
    number.integer = read.value;
    number.real = read.value;
  } else {
    const StreamReal read = convert ? StreamExtractReal(text) : StreamCheckReal(text);
    number.outcome = read.outcome;
    number.length = read.length;
    number.real = read.value;
  }
  return number;
}

}  // namespace velmor
