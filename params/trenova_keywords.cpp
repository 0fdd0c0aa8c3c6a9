/*
 * Builds one keyword table, the set's fields first and the fixed list of other keywords after
 * them, and answers lookups through an index of table positions by first character. Both are made
 * on first use, the index from the table, and do not change afterwards, so positions, pointers and
 * spans handed out stay good while the program runs.
 */
#include "params/trenova_keywords.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmor {

namespace {

struct OtherKeyword {
  std::string_view keyword;
  ValueKind kind;
};

constexpr auto I = ValueKind::Integer;
constexpr auto R = ValueKind::Real;
constexpr auto S = ValueKind::String;

// The keywords Trenova 4 reads that Velmor's set does not carry.
constexpr std::array<OtherKeyword, 40> kOtherKeywords = {{
    {"CM", R},
    {"CONNECTIONNAME", S},
    {"PENALTYNAME", S},
    {"MATRIXSPORDERNAME", S},
    {"CONNECTIONFILESNAME", S},
    {"BESTFIELDNAME", S},
    {"RBINARYPATHNAME", S},
    {"SAVESPEC", I},
    {"SAVEPU", I},
    {"SAVEMATRIXPUORDER", I},
    {"SAVEMATRIXSPORDER", I},
    {"SAVEPENALTY", I},
    {"SAVETOTALAREAS", I},
    {"SAVEDEBUGTRACEFILE", I},
    {"SAVERICHNESS", I},
    {"SAVESOLUTIONSMATRIX", I},
    {"SOLUTIONSMATRIXHEADERS", I},
    {"SAVEANNEALINGTRACE", I},
    {"ANNEALINGTRACEROWS", I},
    {"SAVEITIMPTRACE", I},
    {"ITIMPTRACEROWS", I},
    {"RIMAGETYPE", I},
    {"REXECUTESCRIPT", I},
    {"RCLUSTERCOUNT", I},
    {"RIMAGEWIDTH", I},
    {"RIMAGEHEIGHT", I},
    {"RIMAGEFONTSIZE", I},
    {"ASYMMETRICCONNECTIVITY", I},
    {"CONNECTIVITYIN", R},
    {"PROBABILITYWEIGHTING", R},
    {"STARTDECTHRESH", R},
    {"ENDDECTHRESH", R},
    {"STARTDECMULT", R},
    {"ENDDECMULT", R},
    {"CALCPENALTIES", I},
    {"THERMALANNEALING", I},
    {"HEURISTIC", I},
    {"HILLCLIMBING", I},
    {"TWOSTEPHILLCLIMBING", I},
    {"ITERATIVEIMPROVEMENT", I},
}};

const std::vector<TrenovaKeyword>& Table() {
  static const std::vector<TrenovaKeyword> table = [] {
    std::vector<TrenovaKeyword> keywords;
    // The set's rows come from the field table, in its lookup order, which is Trenova's.
    for (const FieldInfo* field : FieldsInLookupOrder()) {
      // A field Trenova does not read gets no row, so a position here can differ from the one in
      // FieldsInLookupOrder().
      if (field->trenovaReads)
        keywords.push_back({field->keyword, KindOf(*field), field->wide, field});
    }
    for (const OtherKeyword& other : kOtherKeywords) {
      keywords.push_back({other.keyword, other.kind, false, nullptr});
    }
    return keywords;
  }();
  return table;
}

}  // namespace

std::span<const TrenovaKeyword> TrenovaKeywords() {
  return Table();
}

const TrenovaKeyword* FindTrenovaKeyword(std::string_view keyword) {
  // front() on an empty view is undefined, so an empty keyword is turned away first.
  if (keyword.empty()) return nullptr;
  for (const std::size_t i : TrenovaKeywordsStartingWith(keyword.front())) {
    if (Table()[i].keyword == keyword) return &Table()[i];
  }
  return nullptr;
}

std::size_t IndexOf(const TrenovaKeyword& keyword) {
  // Pointer distance gives the position, so `keyword` must be an element of the table itself; a
  // copy of an entry has no defined result.
  return static_cast<std::size_t>(&keyword - Table().data());
}

const KeywordsByFirstCharacter& TrenovaKeywordsByFirstCharacter() {
  static const KeywordsByFirstCharacter index = [] {
    KeywordsByFirstCharacter byFirst;
    for (std::size_t i = 0; i < Table().size(); ++i) {
      // Where char is signed, a byte above 127 would give a negative index without the cast.
      byFirst[static_cast<unsigned char>(Table()[i].keyword.front())].push_back(i);
    }
    return byFirst;
  }();
  return index;
}

}  // namespace velmor
