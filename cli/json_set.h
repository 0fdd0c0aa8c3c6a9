#pragma once

#include <string>
#include <vector>

#include "cli/field_values.h"

namespace velmor::cli {

struct FieldAssignment {
  const FieldInfo* field;
  FieldValue value;
};

// The text of JSON_FILE, or of the standard input for "-". Throws FileAccessError.
std::string ReadJsonInput(const std::string& path);

// The "parameters" of a `show --json` object as assignments in declared order, converted as
// `set` converts its values. Throws UsageError for text that is no such object, an unknown
// keyword or a value of the wrong JSON type, ConversionError for an integer out of range.
std::vector<FieldAssignment> JsonParameters(const std::string& json, const std::string& source);

}  // namespace velmor::cli
