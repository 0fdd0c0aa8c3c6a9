#pragma once

#include <array>
#include <cstdint>
#include <span>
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

// The values Trenova can use as meant, for the run check, and why; a value outside is an
// error, or a warning where Trenova still runs with it as the file says. No `why`: no range.
struct TrenovaRange {
  double low = 0;
  double high = 0;  // infinity for a range with no top
  const char* why = nullptr;
  bool warningOnly = false;
};

// The lowest value a save takes, and what it says of a lower one. No `refusal`: a save takes
// any value.
struct SaveFloor {
  double low = 0;
  const char* refusal = nullptr;
};

// One field of the set: its name, its freeform keyword, where it lives, how the two file
// styles carry it, what Trenova makes of it and what a save checks. parameter_fields.cpp holds
// the one table of them.
struct FieldInfo {
  const char* name;
  const char* keyword;
  FieldMember member;
  std::size_t capacity;  // strings only; 0 for numbers
  bool warns = false;    // the freeform reader reports the keyword when no line has it
  FreeformPlace freeform{};
  bool formatted = false;               // the formatted style has a line for it
  const char* writerDefault = nullptr;  // what a writer stores and writes for an empty string
  bool trenovaReads = true;             // Trenova reads the keyword at all
  bool required = false;                // Trenova stops the run where no line has it
  bool wide = false;  // an integer Trenova holds in 64 bits, where the field has 32
  TrenovaRange range{};
  SaveFloor saveFloor{};
};

ValueKind KindOf(const FieldInfo& field);

// Whether a file of `style` has a line for `field`.
inline bool StyleHolds(const FieldInfo& field, FileStyle style) {
  return style == FileStyle::Freeform || field.formatted;
}

// Every field, in declared order.
std::span<const FieldInfo> DeclaredFields();

// The field whose freeform keyword is exactly `keyword`, or nullptr.
const FieldInfo* FieldByKeyword(const std::string& keyword);

// Every field, in the order the freeform reader looks its keyword up (Trenova's order).
std::span<const FieldInfo* const> FieldsInLookupOrder();

// The 26 fields of the formatted style, one a line, in file order.
const std::array<const FieldInfo*, 26>& FormattedLines();

// Every field, in the freeform writer's order, heading by heading.
std::span<const FieldInfo* const> FreeformWriterOrder();

}  // namespace velmor
