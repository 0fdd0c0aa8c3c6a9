#include "editor/tmain.h"
#include "params/save_checks.h"
#include "params/value_text.h"

namespace velmor {

// The three values a save must not go without. Each wrong one gets its own box, in this order,
// then the count; a text that does not convert ends the check with its ConversionError.
bool Tmain::CheckChoice() {
  int errors = 0;
  const auto report = [&](const std::optional<std::string>& refusal) {
    if (!refusal) return;
    interaction_.messageBox(QString::fromStdString(*refusal));
    ++errors;
  };
  report(CheckBoundaryModifier(TextToReal(Edit3.textUtf8())));
  report(CheckIterations(TextToInt(Edit5.textUtf8())));
  report(CheckRepeats(TextToInt(Edit11.textUtf8())));
  if (errors > 0) {
    interaction_.messageBox(QString::fromStdString(ErrorCountMessage(errors)));
    return false;
  }
  return true;
}

}  // namespace velmor
