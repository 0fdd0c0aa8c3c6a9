#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "params/run_parameters.h"

namespace velmor::test {

using FieldValue = std::variant<std::int32_t, double, std::string>;

// The value of the field whose freeform keyword is `keyword`.
FieldValue ValueOf(const TRunParameters& params, const std::string& keyword);

// Describes the first field in which two sets differ, reals compared bit for bit (so that
// negative zero counts); empty when they are the same.
std::string FirstDifference(const TRunParameters& expected, const TRunParameters& actual);

// A set in which every number and string differs from the initial set.
TRunParameters NonInitialSet();

}  // namespace velmor::test
