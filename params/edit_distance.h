#pragma once

#include <cstddef>
#include <string_view>

namespace velmor {

// Edits (insert, delete, replace) between two short words, or exactly `limit` + 1 once beyond it:
// how near a misspelt keyword is to one that exists.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit);

}  // namespace velmor
