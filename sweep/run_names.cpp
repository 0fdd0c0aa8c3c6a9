/*
 * Gives each run of a sweep its SCENNAME, trying up to three forms for the whole sweep: tags with
 * full keywords, tags with short keywords, then row numbers. A tag form is taken only if EveryFits
 * accepts all its names, so one name that is too long, holds a keyword or repeats another moves
 * every run to the next form. The row form is the last resort: its numbers make the names differ,
 * and RowScennamePrefix shortens the base to make room for them.
 */
#include "sweep/run_names.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "params/run_parameters.h"
#include "params/trenova_line_scan.h"
#include "params/value_text.h"

namespace velmor::sweep {

namespace {

// In lower case, so that no two of them, and no name made of them, spell a keyword.
constexpr std::pair<std::string_view, std::string_view> kShortKeywords[] = {
    {"BLM", "b"},
    {"NUMITNS", "n"},
    {"RANDSEED", "s"},
    {"NUMREPS", "r"},
    {"SPF", "p"},
    {"PROP", "pr"},
    {"VERSION", "v"},
    {"BESTSCORE", "bs"},
    {"COSTTHRESH", "ct"},
    {"THRESHPEN1", "tp1"},
    {"THRESHPEN2", "tp2"},
    {"STARTTEMP", "t"},
    {"COOLFAC", "cf"},
    {"NUMTEMP", "nt"},
    {"RUNMODE", "m"},
    {"ITIMPTYPE", "it"},
    {"HEURTYPE", "h"},
    {"CLUMPTYPE", "c"},
    {"MISSLEVEL", "ml"},
    {"VERBOSITY", "vb"},
    {"SAVERUN", "svr"},
    {"SAVEBEST", "svb"},
    {"SAVESUMMARY", "svs"},
    {"SAVESCEN", "svc"},
    {"SAVETARGMET", "svt"},
    {"SAVESUMSOLN", "svo"},
    {"SAVELOG", "svl"},
    {"SAVESNAPSTEPS", "sss"},
    {"SAVESNAPCHANGES", "ssc"},
    {"SAVESNAPFREQUENCY", "ssf"},
    {"INPUTDIR", "in"},
    {"OUTPUTDIR", "out"},
    {"PUNAME", "pu"},
    {"SPECNAME", "spec"},
    {"PUVSPRNAME", "puv"},
    {"BOUNDNAME", "bnd"},
    {"BLOCKDEFNAME", "blk"},
};

// Changes A to Z alone, whatever the locale; other bytes, and the length, stay as they are.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool Fits(const std::string& name) {
  // A name fits when cutting it to the capacity leaves it unchanged.
  return FitToCapacity(name, kNameCapacity) == name && !HoldsTrenovaKeyword(name);
}

// The names of one form, when every one fits and no two are the same.
std::optional<std::vector<std::string>> EveryFits(std::vector<std::string> names) {
  std::unordered_set<std::string> seen;
  for (const std::string& name : names) {
    if (!Fits(name) || !seen.insert(name).second) return std::nullopt;
  }
  return names;
}

std::vector<std::string> TagNames(const std::string& prefix, const std::vector<RunTagParts>& runs,
                                  bool shortKeywords) {
  std::vector<std::string> names;
  names.reserve(runs.size());
  for (const RunTagParts& run : runs) {
    std::string name = prefix;
    for (std::size_t k = 0; k < run.keywords.size(); ++k) {
      if (k > 0) name += '_';
      name += shortKeywords ? std::string(ShortKeyword(run.keywords[k])) : run.keywords[k];
      name += '-' + run.values[k];
    }
    // Only the tag is put in lower case; the prefix keeps its spelling. Values that differ in case
    // alone thus give equal names, which EveryFits refuses.
    names.push_back(LowerCase(name.substr(prefix.size())).insert(0, prefix));
  }
  return names;
}

std::vector<std::string> RowNames(const std::string& baseScenname, const std::string& sweepId,
                                  std::size_t count) {
  // Numbers are padded to the width of the highest, so that names sort in run order: 12 runs go
  // from "01" to "12".
  const std::size_t width = std::to_string(count).size();
  const std::string prefix = RowScennamePrefix(baseScenname, sweepId, count);
  std::vector<std::string> names;
  names.reserve(count);
  for (std::size_t row = 1; row <= count; ++row) {
    const std::string number = std::to_string(row);
    names.push_back(prefix + std::string(width - number.size(), '0') + number);
  }
  return names;
}

}  // namespace

std::string ScennamePrefix(const std::string& baseScenname, const std::string& sweepId) {
  return (baseScenname.empty() ? sweepId : baseScenname + '_' + sweepId) + '_';
}

std::string RowScennamePrefix(const std::string& baseScenname, const std::string& sweepId,
                              std::size_t runs) {
  const std::size_t width = std::to_string(runs).size();
  const std::string base =
      HoldsTrenovaKeyword(baseScenname) ? LowerCase(baseScenname) : baseScenname;
  // The 2 stands for the underscores after the base and after the id. For 120 runs and an id of 6
  // characters the base may take kNameCapacity - 11. The id and the number must leave room for
  // this, as the subtraction is unsigned.
  return ScennamePrefix(FitToCapacity(base, kNameCapacity - sweepId.size() - width - 2), sweepId);
}

// Empty for a keyword the table does not list; the match is exact, in upper case.
std::string_view ShortKeyword(std::string_view keyword) {
  for (const auto& [full, shortName] : kShortKeywords) {
    if (full == keyword) return shortName;
  }
  return {};
}

std::vector<std::string> RunScennames(const std::string& baseScenname, const std::string& sweepId,
                                      const std::vector<RunTagParts>& runs) {
  const std::string prefix = ScennamePrefix(baseScenname, sweepId);
  for (const bool shortKeywords : {false, true}) {
    if (auto names = EveryFits(TagNames(prefix, runs, shortKeywords))) return std::move(*names);
  }
  return RowNames(baseScenname, sweepId, runs.size());
}

}  // namespace velmor::sweep
