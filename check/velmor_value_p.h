#pragma once

// Inside the check: the value Velmor holds for a keyword, to set beside Trenova's.

#include <optional>
#include <string>
#include <string_view>

#include "params/run_parameters.h"
#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"

namespace velmor::check {

struct VelmorValue {
  double number = 0;
  std::string text;  // a string's value
};

VelmorValue ValueInSet(const TRunParameters& params, const TrenovaKeyword& keyword);

// What Velmor's reader makes of `line` as the line of `keyword`, read once: the value, or
// nothing where it refuses it, and then the failure message for a number's refusal. A set
// written and read back holds the value, not the digits beyond those written.
struct VelmorLineReading {
  std::optional<VelmorValue> value;
  std::optional<std::string> refusal;
};
VelmorLineReading ReadOnLine(const TrenovaKeyword& keyword, std::string_view line);

// Whether Trenova's reading of a value equals Velmor's.
bool SameValue(ValueKind type, const TrenovaRead& trenova, const VelmorValue& velmor);

// A value as the messages show it: a number plainly, a string in quotes.
std::string Shown(ValueKind type, const TrenovaRead& read);
std::string Shown(ValueKind type, const VelmorValue& value);

}  // namespace velmor::check
