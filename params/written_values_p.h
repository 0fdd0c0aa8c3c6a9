#pragma once

// Inside the parameter core only: the values both writers put into a file.

#include <span>
#include <string>

#include "params/parameter_fields.h"
#include "params/run_parameters.h"

namespace velmor {

// Stores the writer's default into each empty string field among `carried`; the caller sees
// the set as it was written.
void ApplyWriterDefaults(TRunParameters& params, std::span<const FieldInfo* const> carried);

// The set as a save writes it: the threshold values it converted stand in for the set's own.
TRunParameters WrittenValues(const TRunParameters& params, const ThresholdValues& threshold);

// A field's value as the writers put it into a file; numbers always with '.'.
std::string FieldFileText(const TRunParameters& values, const FieldInfo& field);

// The version line carries the style's own version, whatever the set holds.
bool IsVersion(const FieldInfo& field);

}  // namespace velmor
