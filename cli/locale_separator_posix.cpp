#include "cli/locale_separator.h"

#include <clocale>
#include <string>

namespace velmor::cli {

char LocaleDecimalSeparator() {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  char separator = '.';
  if (std::setlocale(LC_NUMERIC, "") != nullptr) {
    const std::string point = std::localeconv()->decimal_point;
    if (point.size() == 1) separator = point[0];
  }
  // Leave the process in the locale it had, so nothing else changes behaviour.
  std::setlocale(LC_NUMERIC, saved.c_str());
  return separator;
}

}  // namespace velmor::cli
