#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

// How both writers put numbers into files; always '.', 23 characters for a finite real.
std::string RealToFileText(double value);
std::string IntToFileText(std::int32_t value);

// Field or file text to a number. Throw ConversionError with the exact messages.
std::int32_t TextToInt(std::string_view text);
double TextToReal(std::string_view text);  // the user's separator
double TextToReal(std::string_view text, char separator);
// Same syntax into the extended type, for the annealing calculator: 1E400 converts here.
long double TextToExtended(std::string_view text);
long double TextToExtended(std::string_view text, char separator);

// What a field or label shows: the general form with 15 significant digits.
std::string IntToFieldText(std::int32_t value);
std::string RealToFieldText(long double value);  // the user's separator
std::string RealToFieldText(long double value, char separator);

// Cuts a stored string to its capacity in characters, never splitting a UTF-8 sequence.
std::string FitToCapacity(std::string_view text, std::size_t capacity);

}  // namespace velmor
