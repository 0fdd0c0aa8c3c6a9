#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// What each run's SCENNAME in the first two forms below begins with: the base's, '_' and the
// id, then '_'.
std::string ScennamePrefix(const std::string& baseScenname, const std::string& sweepId);

// What each run's SCENNAME begins with in the last form below, of a sweep of `runs` runs.
std::string RowScennamePrefix(const std::string& baseScenname, const std::string& sweepId,
                              std::size_t runs);

// The short name of a keyword a sweep takes, for SCENNAMEs that would not fit with the full
// one: b for BLM, n for NUMITNS, s for RANDSEED, and so on; empty for another keyword.
std::string_view ShortKeyword(std::string_view keyword);

// One run's tag as its SCENNAME takes it: for each swept keyword its name and the value's text
// (TagText).
struct RunTagParts {
  std::vector<std::string_view> keywords;
  std::vector<std::string> values;
};

// Each run's SCENNAME, unique, within SCENNAME's capacity and holding no keyword Trenova reads,
// whatever the base's SCENNAME, the values and their number. The first form whose names all do:
// BASE_ID_TAG with the tag in lower case; the same with the short keyword names; BASE_ID_NNN,
// NNN the run's 1-based place zero-padded to the width of the number of runs, BASE cut to fit
// (and in lower case where it holds a keyword).
std::vector<std::string> RunScennames(const std::string& baseScenname, const std::string& sweepId,
                                      const std::vector<RunTagParts>& runs);

}  // namespace velmor::sweep
