#include "editor/tmain.h"
#include "params/save_checks.h"

namespace velmor {

// The values a save must not go without, in the gather order. Each wrong one gets its own box,
// then the count; a text that does not convert ends the check with its ConversionError.
bool Tmain::CheckChoice() {
  int errors = 0;
  for (const FieldBinding* binding : gatherOrder_) {
    const SavedValueCheck check = SaveCheckOf(*binding->field);
    if (check == nullptr) continue;
    TRunParameters value;
    GatherValue(*binding, value, output_->savedFlagValue());
    if (const std::optional<std::string> refusal = check(value)) {
      interaction_.messageBox(QString::fromStdString(*refusal));
      ++errors;
    }
  }
  if (errors > 0) {
    interaction_.messageBox(QString::fromStdString(ErrorCountMessage(errors)));
    return false;
  }
  return true;
}

}  // namespace velmor
