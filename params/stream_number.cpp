/*
 * Converts the real number at the start of a text: ScanRealSyntax decides how many characters
 * belong to it, std::from_chars converts them, and TooLarge tells overflow from underflow when the
 * result does not fit.
 */
#include "params/stream_number.h"

#include <charconv>
#include <string>
#include <system_error>

namespace velmor {

namespace {

// Whether a gathered real that does not convert is too large rather than too small: the
// power of ten of its first significant digit.
bool TooLarge(std::string_view gathered) {
  std::size_t i = 0;
  if (i < gathered.size() && (gathered[i] == '+' || gathered[i] == '-')) ++i;
  // Counts so that the value is 0.d... times ten to this power: "1e400" gives 1 + 400 = 401, and
  // "0.001" gives -2.
  long long magnitude = 0;
  bool significant = false;
  for (; i < gathered.size() && IsDecimalDigit(gathered[i]); ++i) {
    if (gathered[i] != '0') significant = true;
    if (significant) ++magnitude;
  }
  if (i < gathered.size() && gathered[i] == '.') {
    for (++i; i < gathered.size() && IsDecimalDigit(gathered[i]); ++i) {
      if (significant) break;
      if (gathered[i] != '0') {
        significant = true;
      } else {
        --magnitude;
      }
    }
    while (i < gathered.size() && IsDecimalDigit(gathered[i])) ++i;
  }
  if (i < gathered.size() && (gathered[i] == 'e' || gathered[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < gathered.size() && (gathered[i] == '+' || gathered[i] == '-')) {
      negative = gathered[i++] == '-';
    }
    long long exponent = 0;
    for (; i < gathered.size() && IsDecimalDigit(gathered[i]); ++i) {
      // Digits past this bound are skipped, which keeps a very long exponent from overflowing.
      if (exponent < 100000) exponent = exponent * 10 + (gathered[i] - '0');
    }
    magnitude += negative ? -exponent : exponent;
  }
  return significant && magnitude > 0;
}

}  // namespace

StreamReal StreamExtractReal(std::string_view text) {
  StreamReal read;
  const RealSyntax syntax = ScanRealSyntax(text);
  if (!syntax.complete) return read;
  // Includes the leading white space, so the caller can continue from this offset.
  read.length = syntax.begin + syntax.length;
  std::string_view gathered = text.substr(syntax.begin, syntax.length);
  bool negative = false;
  std::string_view digits = gathered;
  // std::from_chars accepts no leading '+', so the sign is taken off here and applied at the end.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::general);
  // from_chars reports the same error for both ends of the range; only the large end fails here.
  if (error == std::errc::result_out_of_range) {
    if (TooLarge(gathered)) {
      read.outcome = StreamOutcome::OutOfRange;
      return read;
    }
    // Too small counts as a number, and the sign still applies: "-1e-400" reads as negative zero.
    value = 0;
  } else if (error != std::errc() || end != digits.data() + digits.size()) {
    read.length = 0;
    return read;
  }
  read.outcome = StreamOutcome::Number;
  read.value = negative ? -value : value;
  return read;
}

}  // namespace velmor
