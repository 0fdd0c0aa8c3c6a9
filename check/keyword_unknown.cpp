#include <algorithm>
#include <string>

#include "check/parameter_file_parts_p.h"
#include "params/edit_distance.h"

namespace velmor::check::detail {

namespace {

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWordCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The line's first word: letters, digits and '_' after any leading blanks.
std::string_view FirstWord(std::string_view line) {
  std::size_t begin = 0;
  while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) ++begin;
  std::size_t end = begin;
  while (end < line.size() && IsWordCharacter(line[end])) ++end;
  return line.substr(begin, end - begin);
}

// A line that Trenova reads as a keyword line.
bool BeginsWithKeyword(std::string_view line) {
  if (line.empty()) return false;
  for (const std::size_t index : TrenovaKeywordsStartingWith(line.front())) {
    const std::string_view name = TrenovaKeywords()[index].keyword;
    if (line.substr(0, name.size()) == name &&
        (line.size() == name.size() || !IsLetter(line[name.size()]))) {
      return true;
    }
  }
  return false;
}

}  // namespace

MeantLines CheckUnknownKeywords(std::span<const std::string> lines,
                                const std::vector<bool>& homeLines, ParameterFindings& findings) {
  MeantLines meant;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view word = FirstWord(lines[i]);
    if (word.size() < 2 || homeLines[i] || BeginsWithKeyword(lines[i])) continue;
    // Only a line shaped like a keyword line counts, the word and at most one value: a
    // sentence that begins with "Prop" or "Heuristic" is a note.
    const std::string_view rest =
        TrimBlanks(std::string_view(lines[i]).substr(lines[i].find(word) + word.size()));
    if (rest.find_first_of(" \t") != std::string_view::npos) continue;
    std::string upper(word);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    const bool capitals = upper == word;
    // A keyword as written is no misspelling.
    if (FindTrenovaKeyword(word) != nullptr) continue;
    const TrenovaKeyword* closest = FindTrenovaKeyword(upper);
    std::size_t closestEdits = 0;
    if (closest == nullptr && capitals) {
      // Only a word in capitals is taken for a misspelt keyword, and a short keyword needs a
      // near match: "SAVE" alone is no SAVEPU. The first of the nearest wins.
      closestEdits = 3;
      for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
        const std::size_t limit =
            std::min(std::min<std::size_t>(2, keyword.keyword.size() / 4), closestEdits - 1);
        if (limit == 0) continue;
        const std::size_t edits = EditDistance(word, keyword.keyword, limit);
        if (edits <= limit) {
          closest = &keyword;
          closestEdits = edits;
        }
      }
    }
    if (closest == nullptr) continue;
    const std::string name(closest->keyword);
    std::string message =
        closestEdits == 0 ? "Trenova knows " + name + " only in capitals and ignores '" +
                                std::string(word) + "' without a word. Write " + name + "."
                          : "Trenova does not know '" + std::string(word) +
                                "' and ignores the line without a word. Did you mean " + name + "?";
    findings.Add(Severity::Warning, Code::KeywordUnknown, i, word, std::move(message));
    const bool known = std::any_of(meant.begin(), meant.end(),
                                   [&](const MeantLine& m) { return m.keyword == closest; });
    if (!known) meant.push_back({closest, i, std::string(word)});
  }
  return meant;
}

}  // namespace velmor::check::detail
