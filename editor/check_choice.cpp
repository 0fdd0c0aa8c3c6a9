#include "params/value_text.h"
#include "tmain.h"

namespace velmor {

// The three values a save must not go without. Each wrong one gets its own box, in this order,
// then the count; a text that does not convert ends the check with its ConversionError.
bool Tmain::CheckChoice() {
  int errors = 0;
  if (!(TextToReal(Edit3.textUtf8()) >= 0)) {
    interaction_.messageBox(QStringLiteral("Boundary modifier must be greater than or equal to 0"));
    ++errors;
  }
  if (TextToInt(Edit5.textUtf8()) < 0) {
    interaction_.messageBox(QStringLiteral("Number of Iterations must be an integer 0 or greater"));
    ++errors;
  }
  if (TextToInt(Edit11.textUtf8()) < 0) {
    interaction_.messageBox(QStringLiteral("repeat runs should be at least 0"));
    ++errors;
  }
  if (errors > 0) {
    interaction_.messageBox(QString::number(errors) +
                            QStringLiteral(" errors must be corrected before saving."));
    return false;
  }
  return true;
}

}  // namespace velmor
