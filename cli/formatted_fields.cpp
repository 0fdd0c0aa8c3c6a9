/*
 * Tells whether a field belongs to the fixed 26-line layout by looking its keyword up in a
 * constant table. The match is on the exact text, so a keyword spelled differently here and in the
 * field's description counts as not held.
 */
#include "cli/formatted_fields.h"

#include <array>
#include <string_view>

namespace velmor::cli {

namespace {

// The keywords of the fields on the formatted style's 26 lines.
constexpr std::array<std::string_view, 26> kFormattedKeywords = {
    "VERSION",   "BLM",         "PROP",      "NUMITNS",     "STARTTEMP",   "COOLFAC",    "NUMTEMP",
    "RANDSEED",  "BESTSCORE",   "NUMREPS",   "COSTTHRESH",  "THRESHPEN1",  "THRESHPEN2", "SAVERUN",
    "SAVEBEST",  "SAVESUMMARY", "SAVESCEN",  "SAVETARGMET", "SAVESUMSOLN", "SCENNAME",   "INPUTDIR",
    "OUTPUTDIR", "RUNMODE",     "MISSLEVEL", "HEURTYPE",    "VERBOSITY"};

}  // namespace

bool FormattedStyleHolds(const FieldInfo& field) {
  for (std::string_view keyword : kFormattedKeywords) {
    if (keyword == field.keyword) return true;
  }
  return false;
}

}  // namespace velmor::cli
