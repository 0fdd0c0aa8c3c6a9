#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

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

// By a character (as unsigned char), the positions in TrenovaKeywords() of the keywords that
// begin with it, in the table's order.
using KeywordsByFirstCharacter = std::array<std::vector<std::size_t>, 256>;
const KeywordsByFirstCharacter& TrenovaKeywordsByFirstCharacter();

inline std::span<const std::size_t> TrenovaKeywordsStartingWith(char c) {
  return TrenovaKeywordsByFirstCharacter()[static_cast<unsigned char>(c)];
}

}  // namespace velmor
