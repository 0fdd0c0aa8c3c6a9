/*
 * Finds keywords in parameter-file lines and reads the values beside them. ValueTrenovaTakes
 * splits the content, sends lines naming the keyword through ScanLine and then ReadValue, and
 * keeps the latest valid result. ReadValue picks the conversion by the keyword's kind and width,
 * and HoldsTrenovaKeyword applies the same scan with the whole keyword table.
 */
#include "params/trenova_line_scan.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "params/stream_number.h"
#include "params/text_file.h"

namespace velmor {

namespace {

// ASCII letters only: a digit, an underscore or a byte of a UTF-8 letter may touch a keyword, so
// "NUMREPS10" still holds NUMREPS with the value 10.
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsStreamSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsStreamSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<KeywordOccurrence> ScanLine(std::string_view line, std::string_view keyword) {
  // Only the first occurrence is judged: "XBLM BLM 1" gives nothing for BLM, although the second
  // one stands free.
  const std::size_t at = line.find(keyword);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t after = at + keyword.size();
  if (at > 0 && IsLetter(line[at - 1])) return std::nullopt;
  if (after < line.size() && IsLetter(line[after])) return std::nullopt;
  KeywordOccurrence occurrence;
  occurrence.position = at;
  // Text on both sides of the keyword is kept, so "BLM 2.5" and "2.5 BLM" both give "2.5".
  std::string rest;
  rest.reserve(line.size() - keyword.size());
  rest.append(line.substr(0, at));
  rest.append(line.substr(after));
  occurrence.value = std::string(TrimBlanks(rest));
  return occurrence;
}

namespace {

// A 64-bit integer as stream extraction reads one: an optional sign, then decimal digits.
StreamNumber ExtractWide(std::string_view text) {
  StreamNumber number;
  std::size_t begin = 0;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) begin = 1;
  std::size_t end = begin;
  while (end < text.size() && IsDecimalDigit(text[end])) ++end;
  // A lone sign ends here too. Past this point the text has at least one digit, so reading its
  // first character is valid.
  if (end == begin) return number;
  number.length = end;
  // from_chars takes a '-' but no '+'.
  const std::size_t from = text[0] == '+' ? 1 : 0;
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, value);
  if (result.ec != std::errc()) {
    number.outcome = StreamOutcome::OutOfRange;
    return number;
  }
  number.outcome = StreamOutcome::Number;
  // The result travels as a double, so integers beyond 2^53 in size may be rounded.
  number.real = static_cast<double>(value);
  return number;
}

}  // namespace

TrenovaRead ReadValue(const TrenovaKeyword& keyword, std::string_view value) {
  TrenovaRead read;
  value = TrimBlanks(value);
  if (value.empty()) return read;
  if (keyword.kind == ValueKind::String) {
    read.outcome = TrenovaRead::Outcome::Value;
    read.text = std::string(value);
    return read;
  }
  const StreamNumber number = keyword.wide
                                  ? ExtractWide(value)
                                  : StreamExtract(value, keyword.kind == ValueKind::Integer, true);
  const StreamOutcome outcome = number.outcome;
  const std::size_t length = number.length;
  read.number = number.real;
  switch (outcome) {
    case StreamOutcome::NoNumber:
      read.outcome = TrenovaRead::Outcome::NoNumber;
      break;
    case StreamOutcome::OutOfRange:
      read.outcome = TrenovaRead::Outcome::OutOfRange;
      break;
    case StreamOutcome::Number:
      read.outcome = TrenovaRead::Outcome::Value;
      read.text = std::string(value.substr(0, length));
      // For NUMREPS, "10 abc" reads as 10 with the text "10" and trailing set, because the length
      // 2 is less than 6.
      read.trailing = length < value.size();
      break;
  }
  return read;
}

std::optional<TrenovaRead> ValueTrenovaTakes(const TrenovaKeyword& keyword,
                                             std::string_view content) {
  std::optional<TrenovaRead> taken;
  // Most files never name the keyword: no need to split them.
  if (content.find(keyword.keyword) == std::string_view::npos) return taken;
  for (std::string_view line : SplitLines(content)) {
    if (line.find(keyword.keyword) == std::string_view::npos) continue;
    const std::optional<KeywordOccurrence> occurrence = ScanLine(line, keyword.keyword);
    if (!occurrence) continue;
    TrenovaRead read = ReadValue(keyword, occurrence->value);
    // An unusable line never displaces an earlier value: "NUMREPS 10" followed by a bare "NUMREPS"
    // leaves 10.
    if (read.Valid()) taken = std::move(read);
  }
  return taken;
}

bool HoldsTrenovaKeyword(std::string_view line) {
  for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
    if (ScanLine(line, keyword.keyword)) return true;
  }
  return false;
}

std::string NumberText(double value) {
  // Whole numbers in full, as a planner writes counts: 3000000000, not 3e+09.
  if (value < 1e18 && value > -1e18 && value == std::trunc(value)) {
    // The bounds keep the cast within the range of long long. NaN and the infinities fail them and
    // go to to_chars below, as do fractions.
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace velmor
