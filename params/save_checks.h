#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "params/parameter_fields.h"
#include "params/run_parameters.h"

namespace velmor {

// The check a save makes of `field`'s value in a set (the field's save floor): its message
// for a value below the floor, nothing for one that passes. Empty for a field a save takes as
// it is. The window runs these for its fields, in the order it reads them.
using SavedValueCheck = std::function<std::optional<std::string>(const TRunParameters& set)>;
SavedValueCheck SaveCheckOf(const FieldInfo& field);

// What a save refuses in `set`, field by field in declared order.
std::vector<std::string> SaveRefusals(const TRunParameters& set);

// "N errors must be corrected before saving."
std::string ErrorCountMessage(int errors);

}  // namespace velmor
