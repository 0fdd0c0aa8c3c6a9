#include <algorithm>
#include <array>
#include <string>

#include "check/parameter_file_parts_p.h"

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

// Edits (insert, delete, replace) between two short words, or `limit` + 1 once beyond it.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  if (a.size() > b.size() + limit || b.size() > a.size() + limit) return limit + 1;
  std::array<std::size_t, 64> previous{};
  std::array<std::size_t, 64> current{};
  if (b.size() >= previous.size()) return limit + 1;
  for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    std::size_t best = current[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
      best = std::min(best, current[j]);
    }
    if (best > limit) return limit + 1;
    previous = current;
  }
  return previous[b.size()];
}

// A line that Trenova reads as a keyword line.
bool BeginsWithKeyword(std::string_view line) {
  for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
    const std::string_view name = keyword.keyword;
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
    const TrenovaKeyword* closest = nullptr;
    std::size_t closestEdits = 3;
    for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
      if (keyword.keyword == word) {
        closest = nullptr;
        break;
      }
      if (keyword.keyword == upper) {
        closest = &keyword;
        closestEdits = 0;
        continue;
      }
      // Only a word in capitals is taken for a misspelt keyword, and a short keyword needs a
      // near match: "SAVE" alone is no SAVEPU.
      if (!capitals || closestEdits == 0) continue;
      const std::size_t limit = std::min<std::size_t>(2, keyword.keyword.size() / 4);
      if (limit == 0) continue;
      const std::size_t edits = EditDistance(word, keyword.keyword, limit);
      if (edits <= limit && edits < closestEdits) {
        closest = &keyword;
        closestEdits = edits;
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
