/*
 * Turns integers into plain decimal text, identical for files and fields.
 */
#include <string>

#include "params/value_text.h"

namespace velmor {

std::string IntToFileText(std::int32_t value) {
  return std::to_string(value);
}

std::string IntToFieldText(std::int32_t value) {
  return IntToFileText(value);
}

}  // namespace velmor
