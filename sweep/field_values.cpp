/*
 * Moves a parameter's value between text, a typed FieldValue and its member in TRunParameters, and
 * finds fields by name. The field table drives it: a field's member pointer selects both the place
 * and the type, so one function serves integers, reals and strings. The two checks on strings and
 * the lookup of a known field throw RequestError with a message fit to show, while
 * ConvertFieldValue and ApplyFieldValue do not run those checks, so the caller has to.
 */
#include "sweep/field_values.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <type_traits>

#include "params/edit_distance.h"
#include "params/file_values.h"
#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"
#include "params/value_text.h"
#include "sweep/request_error.h"
#include "sweep/shown_text.h"

namespace velmor::sweep {

FieldValue ConvertFieldValue(const FieldInfo& field, const std::string& text) {
  switch (KindOf(field)) {
    case ValueKind::Integer:
      return FileValueToInt(text);
    case ValueKind::Real:
      return FileValueToReal(text);
    case ValueKind::String:
      break;
  }
  return FileValueToString(text, field.capacity);
}

void CheckStoredString(const FieldInfo& field, const std::string& stored) {
  // Inside a stored string a CR or LF would end its line in the file and a Ctrl-Z the whole
  // file, so the file would read back as something else than was set; a NUL ends the string
  // for Trenova.
  if (stored.find_first_of(std::string_view("\r\n\x1a\0", 4)) != std::string::npos) {
    throw RequestError(std::string(field.keyword) +
                       " takes no CR, LF, NUL or Ctrl-Z inside its VALUE");
  }
}

void CheckKeywordFree(std::string_view keyword, std::string_view value) {
  // Rebuilds the line with keyword and value so that the scan for other keywords sees both
  // together. The field's own keyword is skipped, as it is meant to be found there.
  const std::string line = std::string(keyword) + ' ' + std::string(value);
  for (const TrenovaKeyword& other : TrenovaKeywords()) {
    if (other.keyword == keyword || !ScanLine(line, other.keyword)) continue;
    throw RequestError(std::string(keyword) + "'s VALUE '" + ShownValue(value) +
                       "' holds the keyword " + std::string(other.keyword) +
                       ", which Trenova would read from its line too");
  }
}

void ApplyFieldValue(TRunParameters& params, const FieldInfo& field, const FieldValue& value) {
  std::visit(
      [&](auto member) {
        using Member = std::remove_cvref_t<decltype(params.*member)>;
        // std::get throws bad_variant_access when the value holds another type than the member, so
        // the value must have been converted for a field of the same kind.
        params.*member = std::get<Member>(value);
      },
      field.member);
}

FieldValue FieldValueOf(const TRunParameters& params, const FieldInfo& field) {
  return std::visit([&](auto member) { return FieldValue(params.*member); }, field.member);
}

std::string FieldValueText(const FieldValue& value) {
  // The point is fixed here and does not follow the user's separator, so the text is the same for
  // each user.
  if (const auto* real = std::get_if<double>(&value)) return RealToFieldText(*real, '.');
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return IntToFileText(*integer);
  return std::get<std::string>(value);
}

std::string FieldText(const TRunParameters& params, const FieldInfo& field) {
  return FieldValueText(FieldValueOf(params, field));
}

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes beyond ASCII can be.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The keyword or field name nearest to a misspelt one, as the field table writes it.
std::optional<std::string> NearestName(const std::string& name) {
  const std::string upper = Upper(name);
  // One edit is allowed for names of up to 7 characters and two from 8 on, so that a short name is
  // not matched to an unrelated one.
  const std::size_t limit = std::clamp<std::size_t>(name.size() / 4, 1, 2);
  std::optional<std::string> nearest;
  // Starting one above the limit means that a name further away is never suggested.
  std::size_t nearestEdits = limit + 1;
  // Keywords go first and a later name must be strictly nearer, so a keyword wins a tie with a
  // field name.
  for (const bool keywords : {true, false}) {
    for (const FieldInfo& field : DeclaredFields()) {
      const std::string_view candidate = keywords ? field.keyword : field.name;
      const std::size_t edits = EditDistance(upper, Upper(candidate), limit);
      if (edits < nearestEdits) {
        nearest = std::string(candidate);
        nearestEdits = edits;
      }
    }
  }
  return nearest;
}

}  // namespace

const FieldInfo* FieldByName(const std::string& name) {
  // A keyword takes precedence over a field name that reads the same. The field name has to match
  // exactly, case included.
  if (const FieldInfo* field = FieldByKeyword(name)) return field;
  for (const FieldInfo& field : DeclaredFields()) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

const FieldInfo& KnownField(const std::string& name) {
  const FieldInfo* field = FieldByName(name);
  if (field == nullptr) {
    std::string message = "unknown keyword '" + ShownValue(name) + "'";
    // The suggestion is left out when no name is near enough, and the message then ends after the
    // unknown name.
    if (const std::optional<std::string> meant = NearestName(name))
      message += ": did you mean " + *meant + "?";
    throw RequestError(message);
  }
  return *field;
}

}  // namespace velmor::sweep
