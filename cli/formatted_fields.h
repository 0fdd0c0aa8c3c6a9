#pragma once

#include "params/parameter_fields.h"

namespace velmor::cli {

// Whether the formatted (26-line) style holds `field`; the others stay as they were on a read.
bool FormattedStyleHolds(const FieldInfo& field);

}  // namespace velmor::cli
