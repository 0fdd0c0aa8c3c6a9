/*
 * Reads a file or bytes into a fresh TRunParameters with BadValue::Skip, so one refused value does
 * not end the reading.
 */
#include "check/velmor_set.h"

#include "params/freeform_file.h"

namespace velmor::check {

TRunParameters ReadVelmorSet(const std::string& path) {
  TRunParameters params;
  ReadFreeformFile(params, path, nullptr, BadValue::Skip);
  return params;
}

TRunParameters VelmorSetOf(std::string_view bytes) {
  TRunParameters params;
  ReadFreeformBytes(params, bytes, nullptr, BadValue::Skip);
  return params;
}

}  // namespace velmor::check
