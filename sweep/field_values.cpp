#include "sweep/field_values.h"

#include <type_traits>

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
        params.*member = std::get<Member>(value);
      },
      field.member);
}

FieldValue FieldValueOf(const TRunParameters& params, const FieldInfo& field) {
  return std::visit([&](auto member) { return FieldValue(params.*member); }, field.member);
}

std::string FieldValueText(const FieldValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return RealToFieldText(*real, '.');
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return IntToFileText(*integer);
  return std::get<std::string>(value);
}

std::string FieldText(const TRunParameters& params, const FieldInfo& field) {
  return FieldValueText(FieldValueOf(params, field));
}

const FieldInfo* FieldByName(const std::string& name) {
  if (const FieldInfo* field = FieldByKeyword(name)) return field;
  for (const FieldInfo& field : DeclaredFields()) {
    if (name == field.name) return &field;
  }
  return nullptr;
}

const FieldInfo& KnownField(const std::string& name) {
  const FieldInfo* field = FieldByName(name);
  if (field == nullptr) throw RequestError("unknown keyword '" + ShownValue(name) + "'");
  return *field;
}

}  // namespace velmor::sweep
