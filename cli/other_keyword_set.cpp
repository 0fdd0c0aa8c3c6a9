/*
 * Sets keywords that Trenova reads but that have no field in the parameter set, by editing the
 * kept lines of a loaded file. A name is looked up first, then its value checked, then the line
 * put in; SetOtherKeyword does not check the value again, so CheckOtherKeywordValue has to come
 * before it. Only the file in memory changes, and saving is left to the caller.
 */
#include "cli/other_keyword_set.h"

#include "cli/field_values.h"
#include "cli/kept_line_refusal.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "params/trenova_line_scan.h"

namespace velmor::cli {

namespace {

const char* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Integer:
      return "an integer";
    case ValueKind::Real:
      return "a number";
    case ValueKind::String:
      break;
  }
  return "a text";
}

// The keyword must stand at the very start, in the same case, with a blank or tab after it:
// "SAVESPEC 1" is plain for SAVESPEC, " SAVESPEC 1" and "SAVESPECX 1" are not.
bool IsPlainLine(std::string_view line, std::string_view keyword) {
  return line.size() > keyword.size() && line.starts_with(keyword) &&
         (line[keyword.size()] == ' ' || line[keyword.size()] == '\t');
}

bool Refuse(const std::string& path, const std::string& why, std::ostream& err) {
  err << "velmor-cli: " << path << ": " << why << " (nothing was written)\n";
  return false;
}

}  // namespace

const TrenovaKeyword* OtherTrenovaKeyword(std::string_view name) {
  const TrenovaKeyword* keyword = FindTrenovaKeyword(name);
  return keyword != nullptr && keyword->field == nullptr ? keyword : nullptr;
}

void CheckOtherKeywordValue(const TrenovaKeyword& keyword, const std::string& value) {
  // The explicit length keeps the NUL in the set; without it the literal would end there.
  if (value.find_first_of(std::string_view("\r\n\x1a\0", 4)) != std::string::npos) {
    throw UsageError(std::string(keyword.keyword) +
                     " takes no CR, LF, NUL or Ctrl-Z inside its VALUE");
  }
  if (keyword.kind == ValueKind::String) CheckKeywordFree(keyword.keyword, value);
  const TrenovaRead read = ReadValue(keyword, value);
  if (!read.Valid() || read.trailing || TrimBlanks(value) != value) {
    throw UsageError(std::string(keyword.keyword) + " takes " + KindName(keyword.kind) + ", got '" +
                     ShownValue(value) + "'");
  }
}

// Wherever this returns false, the file is as it was, since each refusal comes before the first
// change.
bool SetOtherKeyword(LoadedFile& file, const std::string& path, FileStyle style,
                     const TrenovaKeyword& keyword, const std::string& value, std::ostream& err) {
  const std::string name(keyword.keyword);
  if (style == FileStyle::Formatted) {
    return Refuse(path, "the formatted style has no line for " + name, err);
  }
  if (keyword.keyword == kBoundaryModifierOtherName) {
    return Refuse(path,
                  name + " is the other name of " + std::string(kBoundaryModifierKeyword) +
                      ", which Trenova takes only where no line holds " +
                      std::string(kBoundaryModifierKeyword) + ": set " +
                      std::string(kBoundaryModifierKeyword) + " instead",
                  err);
  }
  if (name == "CONNECTIONNAME" && !file.params.boundaryname.empty()) {
    return Refuse(path, "Trenova ignores CONNECTIONNAME while BOUNDNAME is set", err);
  }
  // The line Trenova takes the value from: the last on which it finds the keyword and the
  // value reads.
  const std::vector<NumberedLine> lines = LinesASaveKeeps(file);
  std::optional<std::size_t> taken;
  bool found = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<KeywordOccurrence> occurrence = ScanLine(lines[i].text, keyword.keyword);
    if (!occurrence) continue;
    found = true;
    if (ReadValue(keyword, occurrence->value).Valid()) taken = i;
  }
  const std::string line = name + " " + value;
  if (!found) {
    // Must come before the push to kept: keptAt grows along only while both lists are equally
    // long.
    if (file.keptAt.size() == file.kept.size()) file.keptAt.push_back(0);
    file.kept.push_back(line);
    return true;
  }
  // An index into lines serves as one into kept, so LinesASaveKeeps has to list the kept lines
  // first and in their order.
  if (taken && *taken < file.kept.size() && IsPlainLine(lines[*taken].text, keyword.keyword)) {
    if (KeptLineOverrides(file, path, keyword.keyword, err, taken)) return false;
    file.kept[*taken] = line;
    return true;
  }
  KeptLineOverrides(file, path, keyword.keyword, err);
  return false;
}

}  // namespace velmor::cli
