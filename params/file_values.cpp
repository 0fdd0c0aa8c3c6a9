#include "params/file_values.h"

#include "params/decimal_separator.h"
#include "params/failures.h"
#include "params/value_text.h"

namespace velmor {

std::int32_t FileValueToInt(std::string_view valuePart) {
  return TextToInt(valuePart);
}

double FileValueToReal(std::string_view valuePart) {
  const char separator = DecimalSeparator();
  if (separator == '.') return TextToReal(valuePart, '.');
  try {
    return TextToReal(valuePart, separator);
  } catch (const ConversionError&) {
    // A file the writers produced carries '.'; keep the user's message when that fails too.
    try {
      return TextToReal(valuePart, '.');
    } catch (const OverflowError&) {
      throw;  // a number written with '.' that is too large is reported as such
    } catch (const ConversionError&) {
    }
    throw;
  }
}

std::string FileValueToString(std::string_view valuePart, std::size_t capacity) {
  std::size_t begin = 0;
  std::size_t end = valuePart.size();
  while (begin < end && static_cast<unsigned char>(valuePart[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(valuePart[end - 1]) <= 32) --end;
  return FitToCapacity(valuePart.substr(begin, end - begin), capacity);
}

}  // namespace velmor
