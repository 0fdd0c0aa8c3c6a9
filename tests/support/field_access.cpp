/*
 * Reads, compares and fills parameter sets by walking the field table instead of naming members.
 * Each table entry holds a variant of member pointers, and std::visit picks the one with the
 * field's type. ValueOf does the lookup for one keyword, and FirstDifference builds on it.
 */
#include "tests/support/field_access.h"

#include <bit>
#include <sstream>
#include <stdexcept>

#include "params/parameter_fields.h"

namespace velmor::test {

FieldValue ValueOf(const TRunParameters& params, const std::string& keyword) {
  const FieldInfo* field = FieldByKeyword(keyword);
  if (!field) throw std::invalid_argument("no field " + keyword);
  return std::visit([&](auto member) -> FieldValue { return params.*member; }, field->member);
}

std::string FirstDifference(const TRunParameters& expected, const TRunParameters& actual) {
  for (const FieldInfo& field : DeclaredFields()) {
    const FieldValue a = ValueOf(expected, field.keyword);
    const FieldValue b = ValueOf(actual, field.keyword);
    // Index 1 is the double. Compared with ==, 0.0 and -0.0 would pass as equal and a NaN would
    // differ from itself.
    const bool same = a.index() == 1 ? std::bit_cast<std::uint64_t>(std::get<double>(a)) ==
                                           std::bit_cast<std::uint64_t>(std::get<double>(b))
                                     : a == b;
    if (same) continue;
    std::ostringstream text;
    // 17 significant digits tell any two different doubles apart.
    text.precision(17);
    text << field.name << ": expected ";
    std::visit([&](const auto& v) { text << v; }, a);
    text << ", got ";
    std::visit([&](const auto& v) { text << v; }, b);
    return text.str();
  }
  return {};
}

TRunParameters NonInitialSet() {
  TRunParameters params;
  int n = 0;
  for (const FieldInfo& field : DeclaredFields()) {
    // The count runs over all types, so no two fields share a number: the third field gets "old3"
    // or 103, and a mix-up between fields shows.
    ++n;
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(params.*member)>;
          if constexpr (std::is_same_v<T, std::string>) {
            params.*member = "old" + std::to_string(n);
          } else {
            params.*member = static_cast<T>(100 + n);
          }
        },
        field.member);
  }
  return params;
}

}  // namespace velmor::test
