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

// What Velmor's reader makes of `line` as the line of `keyword`, or nothing where it refuses
// the value. A set written and read back holds this, not the digits beyond those written.
std::optional<VelmorValue> ValueOnLine(const TrenovaKeyword& keyword, std::string_view line);

// Whether Trenova's reading of a value equals Velmor's.
bool SameValue(ValueKind type, const TrenovaRead& trenova, const VelmorValue& velmor);

// A value as the messages show it: a number plainly, a string in quotes.
std::string Shown(ValueKind type, const TrenovaRead& read);
std::string Shown(ValueKind type, const VelmorValue& value);

// The failure message when Velmor's reader refuses the value part of its keyword line.
std::optional<std::string> VelmorRefusal(const TrenovaKeyword& keyword, std::string_view line);

}  // namespace velmor::check
