/*
 * Prepares what the writers put into a file: defaults for empty strings, converted thresholds, and
 * each field's value as text.
 */
#include "params/written_values_p.h"

#include "params/value_text.h"

namespace velmor {

void ApplyWriterDefaults(TRunParameters& params, std::span<const FieldInfo* const> carried) {
  for (const FieldInfo* field : carried) {
    if (!field->writerDefault) continue;
    // The reference reaches into the caller's set. A default may stand only on a string field,
    // since std::get throws for another member type.
    std::string& text = params.*std::get<StringMember>(field->member);
    if (text.empty()) text = field->writerDefault;
  }
}

TRunParameters WrittenValues(const TRunParameters& params, const ThresholdValues& threshold) {
  TRunParameters written = params;
  written.costthresh = threshold.costthresh;
  written.tpf1 = threshold.tpf1;
  written.tpf2 = threshold.tpf2;
  return written;
}

std::string FieldFileText(const TRunParameters& values, const FieldInfo& field) {
  switch (KindOf(field)) {
    case ValueKind::Integer:
      return IntToFileText(values.*std::get<IntMember>(field.member));
    case ValueKind::Real:
      return RealToFileText(values.*std::get<RealMember>(field.member));
    case ValueKind::String:
      break;
  }
  return values.*std::get<StringMember>(field.member);
}

bool IsVersion(const FieldInfo& field) {
  // Compares the member pointer, not the keyword, so renaming the keyword does not affect it.
  return field.member == FieldMember(&TRunParameters::version);
}

}  // namespace velmor
