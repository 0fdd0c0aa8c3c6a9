/*
 * Writes a loaded file as JSON by laying out the text itself, which keeps the fields in declared
 * order, and leaves strings and numbers to the helpers of json_text. JsonParameters reads the
 * parameters, extra and tail back; it passes over style and missing.
 */
#include "cli/json_show.h"

#include "cli/field_values.h"
#include "cli/json_text.h"

namespace velmor::cli {

namespace {

// Laid out as a pretty-printing JSON writer lays it out, two blanks a level.
std::string Array(const std::vector<std::string>& items, std::string (*item)(std::string_view)) {
  // Without this an empty list would come out with a line break between its brackets.
  if (items.empty()) return "[]";
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += i == 0 ? "\n    " : ",\n    ";
    text += item(items[i]);
  }
  return text + "\n  ]";
}

}  // namespace

std::string ParametersJson(const LoadedFile& file, FileStyle style) {
  std::string text = "{\n  \"style\": ";
  text += style == FileStyle::Formatted ? "\"formatted\"" : "\"freeform\"";
  text += ",\n  \"parameters\": {";
  bool first = true;
  for (const FieldInfo& field : DeclaredFields()) {
    // Skipped before the separator is written, so a field the style lacks leaves no stray comma,
    // even at the start.
    if (!StyleHolds(field, style)) continue;
    text += first ? "\n    " : ",\n    ";
    first = false;
    text += JsonString(field.keyword);
    text += ": ";
    text += JsonFieldValue(FieldValueOf(file.params, field));
  }
  text += "\n  },\n  \"missing\": ";
  text += Array(file.missing, JsonString);
  text += ",\n  \"extra\": ";
  text += Array(file.kept, JsonBytes);
  text += ",\n  \"tail\": ";
  text += file.tail.empty() ? "null" : JsonBytes(file.tail);
  text += "\n}\n";
  return text;
}

}  // namespace velmor::cli
