/*
 * Holds the checks on the three values a save can refuse and finds the one for a field by its
 * member pointer. An empty optional means the value passes.
 */
#include "params/save_checks.h"

namespace velmor {

std::optional<std::string> CheckBoundaryModifier(double blm) {
  // Written as a test for what passes, so a NaN, which fails each comparison, is refused too.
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

SavedValueCheck SaveCheckOf(const FieldInfo& field) {
  using P = TRunParameters;
  const struct {
    FieldMember member;
    SavedValueCheck check;
  } checks[] = {
      {&P::blm, [](const P& set) { return CheckBoundaryModifier(set.blm); }},
      {&P::iterations, [](const P& set) { return CheckIterations(set.iterations); }},
      {&P::repeats, [](const P& set) { return CheckRepeats(set.repeats); }},
  };
  for (const auto& row : checks) {
    // Variants compare equal only when they hold the same alternative and the same member, so an
    // integer field cannot match a real one.
    if (row.member == field.member) return row.check;
  }
  return nullptr;
}

std::string ErrorCountMessage(int errors) {
  return std::to_string(errors) + " errors must be corrected before saving.";
}

}  // namespace velmor
