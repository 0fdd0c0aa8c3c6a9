#pragma once

namespace velmor::cli {

// The decimal separator of the user's locale, '.' when it gives none of one byte.
char LocaleDecimalSeparator();

}  // namespace velmor::cli
