#pragma once

#include <span>
#include <string_view>

#include "params/parameter_fields.h"

namespace velmor {

// A keyword Trenova 4 reads from the parameter file, the kind it reads the value as, and the
// field of Velmor's set that carries it (nullptr for the keywords Velmor does not know).
struct TrenovaKeyword {
  std::string_view keyword;
  ValueKind kind;
  bool wide;  // an integer Trenova holds in 64 bits, where Velmor's field has 32
  const FieldInfo* field;
};

// Trenova takes CM as the boundary modifier where no line holds BLM.
inline constexpr std::string_view kBoundaryModifierKeyword = "BLM";
inline constexpr std::string_view kBoundaryModifierOtherName = "CM";

// Every keyword Trenova reads: those of the set but BESTSCORE, in the reader's order, then
// the others it knows.
std::span<const TrenovaKeyword> TrenovaKeywords();

// The entry for `keyword`, or nullptr.
const TrenovaKeyword* FindTrenovaKeyword(std::string_view keyword);

// Its position in TrenovaKeywords().
std::size_t IndexOf(const TrenovaKeyword& keyword);

}  // namespace velmor
