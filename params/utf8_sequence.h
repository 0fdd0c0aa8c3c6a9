#pragma once

#include <cstddef>
#include <string_view>

namespace velmor {

// The length of the well-formed UTF-8 sequence that starts at `at` (1 for ASCII), or 0 when
// none starts there: no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace velmor
