#include "cli/check_input.h"

#include "params/failures.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/parameter_fields.h"
#include "params/text_file.h"
#include "params/value_text.h"

namespace velmor::cli {

namespace {

// Each keyword read on its own, as the freeform reader does; a refused value is skipped.
void ReadEachValue(TRunParameters& params, const std::string& path) {
  for (const FieldInfo& field : DeclaredFields()) {
    try {
      std::visit(
          [&](auto member) {
            using Member = decltype(member);
            if constexpr (std::is_same_v<Member, StringMember>) {
              std::string value;
              FindVar(&value, path, field.keyword, KindOf(field), false, nullptr);
              params.*member = FitToCapacity(value, field.capacity);
            } else {
              FindVar(&(params.*member), path, field.keyword, KindOf(field), false, nullptr);
            }
          },
          field.member);
    } catch (const ConversionError&) {
      // The check reports the value; the field keeps its initial value.
    }
  }
}

}  // namespace

check::CheckRequest ReadCheckInput(const std::string& path, bool formatted) {
  check::CheckRequest request;
  request.parameterFile = path;
  request.lines = check::ParameterFileLines(ReadTextFile(path));
  if (formatted) {
    request.style = check::FileStyle::Formatted;
    ReadFormattedFile(request.params, path);
  } else {
    ReadEachValue(request.params, path);
  }
  return request;
}

}  // namespace velmor::cli
