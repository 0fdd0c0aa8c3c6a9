#pragma once

// Trenova's scan of one parameter-file line for one keyword, and how it reads the value.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/trenova_keywords.h"

namespace velmor {

// The keyword's first occurrence in the line, when no letter touches it, and the value
// Trenova takes: the line with that occurrence cut out, trimmed of white space.
struct KeywordOccurrence {
  std::size_t position = 0;
  std::string value;
};

std::optional<KeywordOccurrence> ScanLine(std::string_view line, std::string_view keyword);

// What ScanLine finds on `line` for every keyword Trenova reads, in one pass over the line:
// into `found`, emptied first, so that one vector serves every line.
struct LineKeyword {
  std::size_t keywordIndex = 0;  // in TrenovaKeywords()
  KeywordOccurrence occurrence;
};
void ScanLineForKeywords(std::string_view line, std::vector<LineKeyword>& found);

// White space as Trenova trims it.
std::string_view TrimBlanks(std::string_view text);

struct TrenovaRead {
  enum class Outcome {
    Empty,       // ignored with a warning
    Value,       // read: the number, or the whole text for a string
    NoNumber,    // no numeric prefix: the run stops
    OutOfRange,  // a number beyond the type: the run stops
  };
  Outcome outcome = Outcome::Empty;
  double number = 0;      // the number read, integers included
  std::string text;       // a string's value; for a number, the part read
  bool trailing = false;  // a number followed by text that Trenova leaves unread

  bool Valid() const { return outcome == Outcome::Value; }
};

// `value` read as Trenova reads a value of `keyword`.
TrenovaRead ReadValue(const TrenovaKeyword& keyword, std::string_view value);

// The value Trenova takes for `keyword` from a file's whole content: the value of the last
// line on which it finds the keyword and the value reads; nothing when no line gives one.
std::optional<TrenovaRead> ValueTrenovaTakes(const TrenovaKeyword& keyword,
                                             std::string_view content);

// Whether Trenova finds any keyword it reads on `line`.
bool HoldsTrenovaKeyword(std::string_view line);

// A number as the report writes it: '.', as few digits as tell it apart.
std::string NumberText(double value);

}  // namespace velmor
