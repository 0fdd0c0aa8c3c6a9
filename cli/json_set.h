#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/field_values.h"

namespace velmor::cli {

struct FieldAssignment {
  const FieldInfo* field;
  FieldValue value;
};

// The most JSON input `set --json` reads: a file `show --json` writes is far smaller.
inline constexpr std::size_t kLargestJsonInput = 16 * 1024 * 1024;

// The text of JSON_FILE, or of the standard input for "-". Throws FileAccessError, and
// UsageError for input larger than kLargestJsonInput (read no further).
std::string ReadJsonInput(const std::string& path);

// What a `show --json` object gives a file: the "parameters" as assignments in declared
// order, converted as `set` converts its values, and the kept lines and the tail where the
// object holds them.
struct JsonFile {
  std::vector<FieldAssignment> parameters;
  std::optional<std::vector<std::string>> extra;
  std::optional<std::string> tail;  // empty for null: no tail
};

// Throws UsageError for text that is no such object, nests too deep, holds an unknown keyword,
// a key twice in one object, a number a double cannot hold (1e-999, 1e999), a value of the
// wrong JSON type or a line that would not read back as it is;
// ConversionError for an integer out of range.
JsonFile JsonParameters(const std::string& json, const std::string& source);

}  // namespace velmor::cli
