#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmor {

// The three values a save refuses, each with its message; nothing when the value passes.
std::optional<std::string> CheckBoundaryModifier(double blm);
std::optional<std::string> CheckIterations(std::int32_t iterations);
std::optional<std::string> CheckRepeats(std::int32_t repeats);

// "N errors must be corrected before saving."
std::string ErrorCountMessage(int errors);

}  // namespace velmor
