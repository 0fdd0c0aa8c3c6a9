#include "check/velmor_set.h"

#include <type_traits>

#include "params/failures.h"
#include "params/freeform_file.h"
#include "params/parameter_fields.h"
#include "params/value_text.h"

namespace velmor::check {

TRunParameters ReadVelmorSet(const std::string& path) {
  TRunParameters params;
  for (const FieldInfo& field : DeclaredFields()) {
    try {
      std::visit(
          [&](auto member) {
            if constexpr (std::is_same_v<decltype(member), StringMember>) {
              std::string value;
              FindVar(&value, path, field.keyword, KindOf(field), false, nullptr);
              params.*member = FitToCapacity(value, field.capacity);
            } else {
              FindVar(&(params.*member), path, field.keyword, KindOf(field), false, nullptr);
            }
          },
          field.member);
    } catch (const ConversionError&) {
      // The check reports the value.
    }
  }
  return params;
}

}  // namespace velmor::check
