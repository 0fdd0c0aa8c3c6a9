#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "params/file_style.h"
#include "params/run_parameters.h"

namespace velmor {

enum class ValueKind { Integer, Real, String };

using IntMember = std::int32_t TRunParameters::*;
using RealMember = double TRunParameters::*;
using StringMember = std::string TRunParameters::*;
using FieldMember = std::variant<IntMember, RealMember, StringMember>;

// The headings of the freeform writer's layout, in file order.
enum class FreeformHeading {
  General,
  Annealing,
  CostThreshold,
  InputFiles,
  SaveFiles,
  ProgramControl
};

// A freeform line written only when the save asks for the file it names.
enum class FreeformSwitch { None, Boundary, BlockDefinitions };

// Where the freeform writer puts a field: under which heading, at which place below it.
struct FreeformPlace {
  FreeformHeading heading = FreeformHeading::General;
  int place = 0;
  FreeformSwitch onlyWith = FreeformSwitch::None;
};

// One field of the set: its name, its freeform keyword, where it lives, and how the two file
// styles carry it. parameter_fields.cpp holds the one table of them.
struct FieldInfo {
  const char* name;
  const char* keyword;
  FieldMember member;
  std::size_t capacity;  // strings only; 0 for numbers
  bool warns = false;    // the freeform reader reports the keyword when no line has it
  FreeformPlace freeform{};
  bool formatted = false;               // the formatted style has a line for it
  const char* writerDefault = nullptr;  // what a writer stores and writes for an empty string
};

ValueKind KindOf(const FieldInfo& field);

// Whether a file of `style` has a line for `field`.
inline bool StyleHolds(const FieldInfo& field, FileStyle style) {
  return style == FileStyle::Freeform || field.formatted;
}

// The 37 fields in declared order.
const std::array<FieldInfo, 37>& DeclaredFields();

// The field whose freeform keyword is exactly `keyword`, or nullptr.
const FieldInfo* FieldByKeyword(const std::string& keyword);

// The 37 fields in the order the freeform reader looks their keywords up.
const std::array<const FieldInfo*, 37>& FieldsInLookupOrder();

// The 26 fields of the formatted style, one a line, in file order.
const std::array<const FieldInfo*, 26>& FormattedLines();

// The 37 fields in the freeform writer's order, heading by heading.
const std::array<const FieldInfo*, 37>& FreeformWriterOrder();

}  // namespace velmor
