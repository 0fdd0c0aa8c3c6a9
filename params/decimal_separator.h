#pragma once

namespace velmor {

// The user's decimal separator, used by TextToReal and RealToFieldText. '.' until set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

}  // namespace velmor
