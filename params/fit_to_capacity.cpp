#include "params/value_text.h"

namespace velmor {

namespace {

// Length of the well-formed UTF-8 sequence that starts at `i`, or 1 when the byte there
// starts none: such a byte is one character of its own, so single-byte code pages cut
// byte-wise.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 1;
  }
  if (i + length > text.size()) return 1;
  if (byte(i + 1) < low || byte(i + 1) > high) return 1;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 1;
  }
  return length;
}

}  // namespace

std::string FitToCapacity(std::string_view text, std::size_t capacity) {
  std::size_t end = 0;
  for (std::size_t count = 0; count < capacity && end < text.size(); ++count) {
    end += CharacterLength(text, end);
  }
  return std::string(text.substr(0, end));
}

}  // namespace velmor
