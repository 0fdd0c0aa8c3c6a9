/*
 * Turns a field's save floor into a check on a set, and runs those checks over the declared fields
 * to gather the refusal messages.
 */
#include "params/save_checks.h"

namespace velmor {

namespace {

double NumberIn(const TRunParameters& set, const FieldInfo& field) {
  if (const auto* member = std::get_if<IntMember>(&field.member)) return set.*(*member);
  return set.*std::get<RealMember>(field.member);
}

}  // namespace

SavedValueCheck SaveCheckOf(const FieldInfo& field) {
  if (field.saveFloor.refusal == nullptr) return nullptr;
  // Holds `field` by reference, so the FieldInfo must outlive the check.
  return [&field](const TRunParameters& set) -> std::optional<std::string> {
    // A value equal to the floor passes; a NaN compares false and is refused.
    if (NumberIn(set, field) >= field.saveFloor.low) return std::nullopt;
    return field.saveFloor.refusal;
  };
}

std::vector<std::string> SaveRefusals(const TRunParameters& set) {
  std::vector<std::string> refusals;
  for (const FieldInfo& field : DeclaredFields()) {
    if (const SavedValueCheck check = SaveCheckOf(field)) {
      if (std::optional<std::string> refusal = check(set)) refusals.push_back(std::move(*refusal));
    }
  }
  return refusals;
}

std::string ErrorCountMessage(int errors) {
  return std::to_string(errors) + " errors must be corrected before saving.";
}

}  // namespace velmor
