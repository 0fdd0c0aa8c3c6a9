/*
 * Gets Velmor's value for a keyword in two ways, from a filled parameter set or straight from one
 * line of text, and compares or prints it beside Trenova's. In both ways the value sits in number
 * or in text according to the keyword's kind, so callers must pass the matching ValueKind to
 * SameValue and Shown.
 */
#include "check/velmor_value_p.h"

#include <algorithm>
#include <type_traits>

#include "params/failures.h"
#include "params/file_values.h"

namespace velmor::check {

VelmorValue ValueInSet(const TRunParameters& params, const TrenovaKeyword& keyword) {
  VelmorValue value;
  // A keyword without a field in the set gives the default value, 0 and an empty text.
  if (keyword.field == nullptr) return value;
  std::visit(
      [&](auto member) {
        using Member = decltype(member);
        if constexpr (std::is_same_v<Member, StringMember>) {
          value.text = params.*member;
        } else {
          value.number = static_cast<double>(params.*member);
        }
      },
      keyword.field->member);
  return value;
}

// Numbers are compared exactly, without tolerance, so a difference in the last digit counts.
bool SameValue(ValueKind type, const TrenovaRead& trenova, const VelmorValue& velmor) {
  if (type == ValueKind::String) return trenova.text == velmor.text;
  return trenova.number == velmor.number;
}

std::string Shown(ValueKind type, const TrenovaRead& read) {
  if (type == ValueKind::String) return "'" + read.text + "'";
  return NumberText(read.number);
}

std::string Shown(ValueKind type, const VelmorValue& value) {
  if (type == ValueKind::String) return "'" + value.text + "'";
  return NumberText(value.number);
}

VelmorLineReading ReadOnLine(const TrenovaKeyword& keyword, std::string_view line) {
  VelmorLineReading reading;
  // The min keeps substr within bounds: a line shorter than the keyword gives an empty value part
  // and no exception.
  if (keyword.field == nullptr) return reading;
  // Velmor's reader takes what follows the keyword's length of characters.
  const std::string_view valuePart = line.substr(std::min(keyword.keyword.size(), line.size()));
  VelmorValue value;
  try {
    switch (keyword.kind) {
      case ValueKind::Integer:
        value.number = FileValueToInt(valuePart);
        break;
      case ValueKind::Real:
        value.number = FileValueToReal(valuePart);
        break;
      case ValueKind::String:
        value.text = FileValueToString(valuePart, keyword.field->capacity);
        break;
    }
  } catch (const ConversionError& error) {
    // A refused string leaves both members empty, so callers cannot count on refusal being set
    // whenever value is not.
    if (keyword.kind != ValueKind::String) reading.refusal = std::string(error.what());
    return reading;
  }
  reading.value = std::move(value);
  return reading;
}

}  // namespace velmor::check
