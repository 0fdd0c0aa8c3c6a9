#include "params/save_checks.h"

namespace velmor {

std::optional<std::string> CheckBoundaryModifier(double blm) {
  if (blm >= 0) return std::nullopt;
  return "Boundary modifier must be greater than or equal to 0";
}

std::optional<std::string> CheckIterations(std::int32_t iterations) {
  if (iterations >= 0) return std::nullopt;
  return "Number of Iterations must be an integer 0 or greater";
}

std::optional<std::string> CheckRepeats(std::int32_t repeats) {
  if (repeats >= 0) return std::nullopt;
  return "repeat runs should be at least 0";
}

std::string ErrorCountMessage(int errors) {
  return std::to_string(errors) + " errors must be corrected before saving.";
}

}  // namespace velmor
