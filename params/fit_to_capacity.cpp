#include "params/utf8_sequence.h"
#include "params/value_text.h"

namespace velmor {

namespace {

// A byte that starts no well-formed UTF-8 sequence is one character of its own, so single-byte
// code pages cut byte-wise.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
  const std::size_t length = Utf8SequenceLength(text, i);
  return length == 0 ? 1 : length;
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
