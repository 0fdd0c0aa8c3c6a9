/*
 * Builds the table of keywords Trenova reads and answers lookups in it. The set's keywords come
 * first, with types taken from their Velmor fields; the others follow with types written out by
 * hand and no field. The table is made on the first call to Table() and is not changed afterwards,
 * so pointers and spans into it stay valid and an entry's place can serve as its index.
 */
#include "check/trenova_keywords.h"

#include <array>
#include <vector>

namespace velmor::check {

namespace {

// The set's keywords in the reader's order; Trenova reads each as the type Velmor does.
constexpr std::array<std::string_view, 36> kSetKeywords = {
    "VERSION",           "BLM",           "PROP",
    "NUMITNS",           "STARTTEMP",     "COOLFAC",
    "NUMTEMP",           "RANDSEED",      "NUMREPS",
    "COSTTHRESH",        "THRESHPEN1",    "THRESHPEN2",
    "SAVERUN",           "SAVEBEST",      "SAVESUMMARY",
    "SAVESCEN",          "SAVETARGMET",   "SAVESUMSOLN",
    "SAVELOG",           "SAVESNAPSTEPS", "SAVESNAPCHANGES",
    "SAVESNAPFREQUENCY", "SCENNAME",      "INPUTDIR",
    "OUTPUTDIR",         "SPECNAME",      "PUNAME",
    "PUVSPRNAME",        "BOUNDNAME",     "BLOCKDEFNAME",
    "RUNMODE",           "ITIMPTYPE",     "MISSLEVEL",
    "HEURTYPE",          "CLUMPTYPE",     "VERBOSITY",
};

// A keyword with no Velmor field to take a type from, so the type is given by hand.
struct OtherKeyword {
  std::string_view keyword;
  TrenovaType type;
};

constexpr auto I = TrenovaType::Integer;
constexpr auto R = TrenovaType::Real;
constexpr auto S = TrenovaType::String;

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

TrenovaType TypeOf(const FieldInfo& field) {
  switch (KindOf(field)) {
    case ValueKind::Integer:
      return TrenovaType::Integer;
    case ValueKind::Real:
      return TrenovaType::Real;
    case ValueKind::String:
      break;
  }
  return TrenovaType::String;
}

// The lambda fills the vector once, on first use. Later calls return the same object, which keeps
// the addresses handed out by FindTrenovaKeyword valid.
const std::vector<TrenovaKeyword>& Table() {
  static const std::vector<TrenovaKeyword> table = [] {
    std::vector<TrenovaKeyword> keywords;
    keywords.reserve(kSetKeywords.size() + kOtherKeywords.size());
    for (std::string_view keyword : kSetKeywords) {
      const FieldInfo* field = FieldByKeyword(std::string(keyword));
      // TypeOf takes the field by reference, so a name added to kSetKeywords needs a field that
      // FieldByKeyword finds.
      keywords.push_back({keyword, TypeOf(*field), field});
    }
    for (const OtherKeyword& other : kOtherKeywords) {
      // The null field marks a keyword outside Velmor's set; ValueInSet and ValueOnLine test for
      // it.
      keywords.push_back({other.keyword, other.type, nullptr});
    }
    return keywords;
  }();
  return table;
}

}  // namespace

std::span<const TrenovaKeyword> TrenovaKeywords() {
  return Table();
}

// Compares the whole text exactly, so case counts: "blm" does not find BLM and gives null.
const TrenovaKeyword* FindTrenovaKeyword(std::string_view keyword) {
  for (const TrenovaKeyword& entry : Table()) {
    if (entry.keyword == keyword) return &entry;
  }
  return nullptr;
}

// Subtracts addresses, so the argument must be an entry of the table itself and not a copy. With
// the 36 set keywords in front, BLM gives 1 and CM gives 36.
std::size_t IndexOf(const TrenovaKeyword& keyword) {
  return static_cast<std::size_t>(&keyword - Table().data());
}

}  // namespace velmor::check
