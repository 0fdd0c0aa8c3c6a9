#pragma once

#include <string>
#include <string_view>

#include "cli/field_values.h"

namespace velmor::cli {

bool IsValidUtf8(std::string_view bytes);

// Bytes as a JSON string: as they are when they are UTF-8, otherwise each byte read as
// Latin-1, since a parameter file carries no encoding of its own.
std::string JsonString(std::string_view bytes);

// Bytes that a file carries as they are (kept lines, the tail): a JSON string where they are
// UTF-8, otherwise {"bytes": S} where each character of S, U+0000 to U+00FF, is one byte.
std::string JsonBytes(std::string_view bytes);

// The shortest number text that reads back as the same double, never locale-dependent;
// -0 keeps its sign, a value JSON cannot hold is null.
std::string JsonReal(double value);

// A field value as a JSON value of its kind; a string byte for byte, as JsonBytes writes it.
std::string JsonFieldValue(const FieldValue& value);

}  // namespace velmor::cli
