#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sweep/field_values.h"

namespace velmor::sweep {

// A sweep makes at most this many runs (the product of its lists' lengths).
inline constexpr int kMostSweepRuns = 1000000;

// The species penalty factor: a sweep keyword that is no field. Each of its values multiplies
// the features' spf in a copy of the species file that the run's SPECNAME names.
inline constexpr const char* kSpfKeyword = "SPF";
// The one field a sweep does not take: each run's SCENNAME is written from the sweep's.
inline constexpr const char* kRunNameKeyword = "SCENNAME";

// The keywords a sweep takes, as the Run Sweep dialog offers them: BLM, NUMITNS and SPF, then
// every other field's keyword but SCENNAME in the set's declared order.
std::vector<std::string_view> SweptKeywords();

// One KEYWORD=LIST of a sweep: the keyword, its field and its values in list order.
struct SweepAxis {
  const char* keyword;
  const FieldInfo* field;  // nullptr for SPF
  std::vector<FieldValue> values;
  // SPF: the features whose spf it multiplies (all when empty), and each value's SPECNAME once
  // its copy is planned.
  std::vector<std::int32_t> features;
  std::vector<std::string> specnames;
};

// Reads KEYWORD=LIST, where LIST is v1,v2,... (each value as `set` reads it), lin:START:STOP:N
// (N evenly spaced values, both ends included) or log:START:STOP:N (N values evenly spaced in
// log10, START and STOP above 0). SPF=LIST or SPF[ID,ID,...]=LIST takes factors above 0. An
// integer keyword takes the range's values rounded to the
// nearest integer. Uses the current decimal separator. Throws RequestError for a malformed list,
// N below 1, a log bound at or below 0, a range for a name; ConversionError for a value that
// does not convert.
SweepAxis ParseSweepAxis(const std::string& argument);

}  // namespace velmor::sweep
