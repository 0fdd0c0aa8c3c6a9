#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "params/run_parameters.h"

namespace velmor {

enum class ValueKind { Integer, Real, String };

using IntMember = std::int32_t TRunParameters::*;
using RealMember = double TRunParameters::*;
using StringMember = std::string TRunParameters::*;
using FieldMember = std::variant<IntMember, RealMember, StringMember>;

// One field of the set: its name, its freeform keyword, and where it lives.
struct FieldInfo {
  const char* name;
  const char* keyword;
  FieldMember member;
  std::size_t capacity;  // strings only; 0 for numbers
};

ValueKind KindOf(const FieldInfo& field);

// The 37 fields in declared order.
const std::array<FieldInfo, 37>& DeclaredFields();

// The field whose freeform keyword is exactly `keyword`, or nullptr.
const FieldInfo* FieldByKeyword(const std::string& keyword);

}  // namespace velmor
