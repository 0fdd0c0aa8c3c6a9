#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::test {

// Lines of `text` split at CR LF, for readable comparisons of written files: a lone CR or LF
// stays in its line.
std::vector<std::string> CrLfLines(std::string_view text);
// Lines of `text` split at LF, for what the companion prints.
std::vector<std::string> LfLines(std::string_view text);

// `text` with each '\' made '/' on Windows, where both separate a path's parts, so that paths
// joined in different ways compare; as it is elsewhere.
std::string Slashed(std::string text);

}  // namespace velmor::test
