#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "params/parameter_fields.h"
#include "params/run_parameters.h"

namespace velmor {

// The three values a save refuses, each with its message; nothing when the value passes.
std::optional<std::string> CheckBoundaryModifier(double blm);
std::optional<std::string> CheckIterations(std::int32_t iterations);
std::optional<std::string> CheckRepeats(std::int32_t repeats);

// The check a save makes of `field`'s value in a set, or nullptr for a field a save takes as
// it is. The window runs these for its fields, in the order it reads them.
using SavedValueCheck = std::optional<std::string> (*)(const TRunParameters& set);
SavedValueCheck SaveCheckOf(const FieldInfo& field);

// "N errors must be corrected before saving."
std::string ErrorCountMessage(int errors);

}  // namespace velmor
