#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "params/parameter_fields.h"
#include "params/run_parameters.h"

namespace velmor::sweep {

// One field's value, of the field's own kind.
using FieldValue = std::variant<std::int32_t, double, std::string>;

// A VALUE text converted for `field` as the freeform reader converts a value part.
// Throws ConversionError.
FieldValue ConvertFieldValue(const FieldInfo& field, const std::string& text);

// Throws RequestError when a stored string would not read back from the file as it was set:
// inside it a CR ends its line, a Ctrl-Z the whole file and a NUL the string.
void CheckStoredString(const FieldInfo& field, const std::string& stored);

// Throws RequestError naming the keyword when Trenova, scanning the line "KEYWORD value" for
// each keyword it reads, would find another one in `value`: it would read that line for it
// too ("PENALTYNAME x BLM 99" sets BLM), or stop at a value that is no number. `set` refuses
// such a value.
void CheckKeywordFree(std::string_view keyword, std::string_view value);

void ApplyFieldValue(TRunParameters& params, const FieldInfo& field, const FieldValue& value);
FieldValue FieldValueOf(const TRunParameters& params, const FieldInfo& field);

// A value as `show` prints it: reals in the field form with '.', whatever the separator.
std::string FieldValueText(const FieldValue& value);
std::string FieldText(const TRunParameters& params, const FieldInfo& field);

// The field that `name` names as `show` prints it: its file keyword (BLM) or its field name
// (blm); nullptr for another name.
const FieldInfo* FieldByName(const std::string& name);
// The same; throws RequestError for an unknown name.
const FieldInfo& KnownField(const std::string& name);

}  // namespace velmor::sweep
