#include <cmath>
#include <cstdio>
#include <string>

#include "params/decimal_separator.h"
#include "params/value_text.h"

namespace velmor {

namespace {

// A positive magnitude as d[0].d[1]...d[14] times ten to the power `exponent`.
struct FifteenDigits {
  char digit[15];
  int exponent;
};

// Rounds to 18 significant digits (to nearest), then cuts to 15, rounding up when the 16th
// digit is 5 or more. The C library prints the exact binary value correctly rounded; the
// locale's radix character is skipped, whatever it is, so the C locale does not matter.
FifteenDigits RoundedDigits(long double magnitude) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.17Le", magnitude);
  char digits[18] = {};
  int count = 0;
  const char* p = buffer;
  for (; *p != '\0' && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && count < 18) digits[count++] = *p;
  }
  int exponent = 0;
  if (*p == 'e') {
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; *p >= '0' && *p <= '9'; ++p) exponent = exponent * 10 + (*p - '0');
    if (negative) exponent = -exponent;
  }
  FifteenDigits result{};
  for (int i = 0; i < 15; ++i) result.digit[i] = digits[i];
  result.exponent = exponent;
  if (digits[15] >= '5') {
    int i = 14;
    while (i >= 0 && result.digit[i] == '9') result.digit[i--] = '0';
    if (i >= 0) {
      ++result.digit[i];
    } else {
      result.digit[0] = '1';
      ++result.exponent;
    }
  }
  return result;
}

}  // namespace

// A non-finite value cannot come from a conversion; it is written as "INF" or "NAN" after the
// sign position, so that reading such a file fails instead of yielding a number.
std::string RealToFileText(double value) {
  std::string text(1, std::signbit(value) ? '-' : ' ');
  if (std::isnan(value)) return text + "NAN";
  if (std::isinf(value)) return text + "INF";
  FifteenDigits rounded{};
  if (value == 0) {
    for (char& d : rounded.digit) d = '0';
  } else {
    rounded = RoundedDigits(std::fabs(static_cast<long double>(value)));
  }
  text += rounded.digit[0];
  text += '.';
  text.append(rounded.digit + 1, 14);
  text += 'E';
  text += rounded.exponent < 0 ? '-' : '+';
  const std::string exponent = std::to_string(std::abs(rounded.exponent));
  text.append(exponent.size() < 4 ? 4 - exponent.size() : 0, '0');
  text += exponent;
  return text;
}

std::string RealToFieldText(long double value) {
  return RealToFieldText(value, DecimalSeparator());
}

// A non-finite value (only the calculator's extended arithmetic can reach one) shows as
// "INF", "-INF" or "NAN".
std::string RealToFieldText(long double value, char separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const FifteenDigits rounded = RoundedDigits(std::fabs(value));
  int n = 15;
  while (n > 1 && rounded.digit[n - 1] == '0') --n;
  const std::string digits(rounded.digit, n);
  const int e = rounded.exponent + 1;  // value = 0.d1...dn times 10^e
  std::string text = value < 0 ? "-" : "";
  if (e >= -3 && e <= 15) {
    if (e <= 0) {
      text += '0';
      text += separator;
      text.append(-e, '0');
      text += digits;
    } else if (n <= e) {
      text += digits;
      text.append(e - n, '0');
    } else {
      text += digits.substr(0, e);
      text += separator;
      text += digits.substr(e);
    }
  } else {
    text += digits[0];
    if (n > 1) {
      text += separator;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(e - 1);
  }
  return text;
}

}  // namespace velmor
