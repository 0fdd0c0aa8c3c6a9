#include <windows.h>

#include "cli/locale_separator.h"

namespace velmor::cli {

// The user's regional settings, as the Control Panel sets them.
char LocaleDecimalSeparator() {
  wchar_t point[8] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, point, 8);
  // The length counts the terminating null: one character and its null.
  if (length == 2 && point[0] > 0 && point[0] < 0x80) return static_cast<char>(point[0]);
  return '.';
}

}  // namespace velmor::cli
