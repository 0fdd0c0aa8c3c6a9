#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "params/decimal_separator.h"
#include "params/failures.h"
#include "params/value_text.h"

namespace velmor {

namespace {

// Exponent digits are read only while the exponent so far is below this, so that a long run
// of exponent digits cannot overflow the count; a digit left over makes the text no number at
// all (1E5000), the same answer a field gives for any other stray character.
constexpr long long kExponentReadLimit = 500;

// A real's magnitude is the power of ten just above its leading digit: 1 for 1.5, 309 for
// 1.7E308. Beyond these bounds the outcome is known without converting; between a bound and
// the type's limit the conversion decides.
constexpr long long kAboveAnyDouble = 310;      // the largest double is about 1.8E308
constexpr long long kBelowAnyDouble = -400;     // the smallest above 0 is about 4.9E-324
constexpr long long kNearExtendedLimit = 4900;  // from here on, check the extended range
constexpr long long kAboveAnyExtended = 4934;   // the largest extended is about 1.19E4932
constexpr long long kBelowAnyExtended = -4960;  // the smallest above 0 is about 3.6E-4951

[[noreturn]] void NotAnInteger(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value",
                        std::string(text));
}

[[noreturn]] void NotAReal(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid floating point value",
                        std::string(text));
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// The accepted real text in a form no locale reads differently: an optional '-', the
// significant digits as an integer, 'e' and the power of ten ("-12345e-7"); empty digits
// for zero.
struct PlainReal {
  bool negative = false;
  std::string digits;
  long long exponent = 0;

  std::string Text() const {
    return (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
  }
};

std::optional<PlainReal> ParseReal(std::string_view text, char separator) {
  PlainReal real;
  std::size_t i = SkipBlanks(text, 0);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) real.negative = text[i++] == '-';
  bool seen = false;  // a digit or the separator
  long long fractionDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    seen = true;
    if (!real.digits.empty() || text[i] != '0') real.digits += text[i];
  }
  if (i < text.size() && text[i] == separator) {
    seen = true;
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      ++fractionDigits;
      if (!real.digits.empty() || text[i] != '0') real.digits += text[i];
    }
  }
  if (!seen) return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i++] == '-';
    }
    for (; i < text.size() && IsDigit(text[i]) && exponent < kExponentReadLimit; ++i) {
      exponent = exponent * 10 + (text[i] - '0');
    }
    if (i < text.size() && IsDigit(text[i])) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  i = SkipBlanks(text, i);
  if (i != text.size()) return std::nullopt;
  // Leading zeros were never kept; trailing ones only lengthen the text.
  std::size_t trailing = 0;
  while (trailing < real.digits.size() && real.digits[real.digits.size() - 1 - trailing] == '0') {
    ++trailing;
  }
  real.digits.resize(real.digits.size() - trailing);
  real.exponent = exponent - fractionDigits + static_cast<long long>(trailing);
  return real;
}

// The accepted text converted into the extended type, correctly rounded; empty when its
// magnitude is beyond the extended range.
std::optional<long double> ToExtended(const PlainReal& real) {
  if (real.digits.empty()) return real.negative ? -0.0L : 0.0L;
  const long long magnitude = static_cast<long long>(real.digits.size()) + real.exponent;
  if (magnitude > kAboveAnyExtended) return std::nullopt;
  if (magnitude < kBelowAnyExtended) return real.negative ? -0.0L : 0.0L;
  const std::string plain = real.Text();
  const int savedErrno = errno;  // a range error here is no business of the caller's
  const long double value = std::strtold(plain.c_str(), nullptr);
  errno = savedErrno;
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace

std::int32_t TextToInt(std::string_view text) {
  std::size_t i = SkipBlanks(text, 0);
  if (i == text.size()) NotAnInteger(text);
  std::size_t hexStart = 0;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hexStart = i + 1;
  } else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexStart = i + 2;
  }
  if (hexStart != 0) {
    if (hexStart == text.size()) NotAnInteger(text);
    std::uint32_t value = 0;
    int significant = 0;
    for (std::size_t k = hexStart; k < text.size(); ++k) {
      const int digit = HexValue(text[k]);
      if (digit < 0) NotAnInteger(text);
      if (significant > 0 || digit != 0) ++significant;
      if (significant > 8) NotAnInteger(text);  // more than 32 bits
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // Eight digits from 80000000 up are the two's complement of a negative value.
    return static_cast<std::int32_t>(value);
  }
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  if (i == text.size()) NotAnInteger(text);
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) NotAnInteger(text);
    value = value * 10 + (text[i] - '0');
    // Past the lowest value's magnitude no digit can bring it back into range.
    if (value > 2147483648LL) NotAnInteger(text);
  }
  if (negative) value = -value;
  if (value > 2147483647LL) NotAnInteger(text);
  return static_cast<std::int32_t>(value);
}

double TextToReal(std::string_view text) {
  return TextToReal(text, DecimalSeparator());
}

double TextToReal(std::string_view text, char separator) {
  const std::optional<PlainReal> real = ParseReal(text, separator);
  if (!real) NotAReal(text);
  // Beyond the extended range the text counts as no number at all; beyond the double range
  // it is an overflow.
  if (real->digits.empty()) return real->negative ? -0.0 : 0.0;
  const long long magnitude = static_cast<long long>(real->digits.size()) + real->exponent;
  if (magnitude > kNearExtendedLimit && !ToExtended(*real)) NotAReal(text);
  if (magnitude > kAboveAnyDouble) throw OverflowError();
  if (magnitude < kBelowAnyDouble) return real->negative ? -0.0 : 0.0;
  const std::string plain = real->Text();
  const int savedErrno = errno;
  const double value = std::strtod(plain.c_str(), nullptr);
  errno = savedErrno;
  if (std::isinf(value)) throw OverflowError();
  return value;
}

long double TextToExtended(std::string_view text) {
  return TextToExtended(text, DecimalSeparator());
}

long double TextToExtended(std::string_view text, char separator) {
  const std::optional<PlainReal> real = ParseReal(text, separator);
  if (!real) NotAReal(text);
  const std::optional<long double> value = ToExtended(*real);
  if (!value) NotAReal(text);
  return *value;
}

}  // namespace velmor
