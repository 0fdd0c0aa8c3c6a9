/*
 * Finds keywords on parameter-file lines and reads the values that go with them. A keyword is
 * searched for and tested for touching letters, and the rest of its line becomes the value text,
 * which ReadValue turns into a string or number with an outcome. ValueTrenovaTakes runs both steps
 * over a whole file. The one-pass scan for every keyword shares the letter test with the
 * single-keyword scan, so the two agree on a line.
 */
#include "params/trenova_line_scan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "params/stream_number.h"
#include "params/text_file.h"

namespace velmor {

namespace {

// ASCII letters only: a digit or underscore beside a keyword does not hide it, so "CM2" gives CM
// the value "2".
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The keyword's occurrence at `at`, its first in the line, unless a letter touches it.
std::optional<KeywordOccurrence> OccurrenceAt(std::string_view line, std::string_view keyword,
                                              std::size_t at) {
  const std::size_t after = at + keyword.size();
  if (at > 0 && IsLetter(line[at - 1])) return std::nullopt;
  if (after < line.size() && IsLetter(line[after])) return std::nullopt;
  KeywordOccurrence occurrence;
  occurrence.position = at;
  // Text on both sides of the keyword is joined: "7 CM 5" leaves "7  5", from which a number reads
  // as 7.
  std::string& rest = occurrence.value;
  rest.reserve(line.size() - keyword.size());
  rest.append(line.substr(0, at));
  rest.append(line.substr(after));
  const std::string_view trimmed = TrimBlanks(rest);
  // The tail is cut before the front, since cutting the front first would shift the characters
  // that `trimmed` still measures by their old place.
  rest.erase(static_cast<std::size_t>(trimmed.data() + trimmed.size() - rest.data()));
  rest.erase(0, static_cast<std::size_t>(trimmed.data() - rest.data()));
  return occurrence;
}

// Whether `keyword` stands at `at`, whose character is known to be its first.
bool StartsAt(std::string_view line, std::size_t at, std::string_view keyword) {
  if (line.size() - at < keyword.size()) return false;
  for (std::size_t k = 1; k < keyword.size(); ++k) {
    if (line[at + k] != keyword[k]) return false;
  }
  return true;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsStreamSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsStreamSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<KeywordOccurrence> ScanLine(std::string_view line, std::string_view keyword) {
  const std::size_t at = line.find(keyword);
  if (at == std::string_view::npos) return std::nullopt;
  return OccurrenceAt(line, keyword, at);
}

void ScanLineForKeywords(std::string_view line, std::vector<LineKeyword>& found) {
  const std::span<const TrenovaKeyword> keywords = TrenovaKeywords();
  const KeywordsByFirstCharacter& byFirst = TrenovaKeywordsByFirstCharacter();
  // Each keyword's first position, found from the left, where only the keywords that begin
  // with the character there are tried; then the occurrences that no letter touches.
  found.clear();
  for (std::size_t at = 0; at < line.size(); ++at) {
    for (const std::size_t index : byFirst[static_cast<unsigned char>(line[at])]) {
      if (!StartsAt(line, at, keywords[index].keyword)) continue;
      // Only the first position counts, as with find() in ScanLine: on "XCM CM 1" the CM at 1 is
      // recorded, then dropped below for the X, and the later one is not tried.
      const bool seen = std::any_of(found.begin(), found.end(), [index](const LineKeyword& f) {
        return f.keywordIndex == index;
      });
      if (!seen) found.push_back({index, {at, {}}});
    }
  }
  std::size_t kept = 0;
  for (LineKeyword& entry : found) {
    // On "TWOSTEPHILLCLIMBING 1" the first pass also finds HILLCLIMBING at 7; the P before it
    // drops it here.
    std::optional<KeywordOccurrence> occurrence =
        OccurrenceAt(line, keywords[entry.keywordIndex].keyword, entry.occurrence.position);
    if (!occurrence) continue;
    // `kept` never passes the entry being read, so survivors move down only over entries already
    // handled.
    found[kept].keywordIndex = entry.keywordIndex;
    found[kept].occurrence = std::move(*occurrence);
    ++kept;
  }
  found.resize(kept);
}

bool HoldsTrenovaKeyword(std::string_view line) {
  std::vector<LineKeyword> found;
  ScanLineForKeywords(line, found);
  return !found.empty();
}

namespace {

// A 64-bit integer as stream extraction reads one: an optional sign, then decimal digits.
StreamNumber ExtractWide(std::string_view text) {
  StreamNumber number;
  std::size_t begin = 0;
  // No white space is skipped here, so the text must come trimmed, as ReadValue passes it.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) begin = 1;
  std::size_t end = begin;
  while (end < text.size() && IsDecimalDigit(text[end])) ++end;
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
  // A double holds whole numbers exactly up to 2^53; beyond that the last digits may round.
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
      // "1.5" for a 32-bit integer keyword gives the number 1, text "1" and `trailing` true.
      read.text = std::string(value.substr(0, length));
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
    // A later line whose value is empty or does not read leaves the earlier one standing: "CM 2"
    // then "CM x" gives 2.
    if (read.Valid()) taken = std::move(read);
  }
  return taken;
}

std::string NumberText(double value) {
  // Whole numbers in full, as a planner writes counts: 3000000000, not 3e+09.
  if (value < 1e18 && value > -1e18 && value == std::trunc(value)) {
    // The bounds above keep this cast within long long; NaN and the infinities fail them.
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[64];
  // Gives the shortest form that reads back as the same double: 0.1 becomes "0.1", and 1e18, just
  // outside the bounds above, "1e+18". No terminator is written, so the end comes from
  // `result.ptr`.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace velmor
