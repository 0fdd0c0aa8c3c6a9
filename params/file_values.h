#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

// How the freeform reader turns the value part of a keyword line into a field value.
// Reals take the user's separator and, since both writers always write '.', '.' as well.
std::int32_t FileValueToInt(std::string_view valuePart);
double FileValueToReal(std::string_view valuePart);
// Characters of code 32 or less removed from both ends, then cut to the capacity.
std::string FileValueToString(std::string_view valuePart, std::size_t capacity);

}  // namespace velmor
