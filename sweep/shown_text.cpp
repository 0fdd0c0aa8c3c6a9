/*
 * Prepares text for one-line messages: Escaped writes control characters out, and ShownValue
 * shortens a long value first and then escapes what is left.
 */
#include "sweep/shown_text.h"

#include "params/utf8_sequence.h"

namespace velmor::sweep {

namespace {

constexpr std::size_t kMostShownCharacters = 80;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

}  // namespace

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned value matters: bytes of a UTF-8 sequence are 0x80 or more and must pass, not
    // count as negative control characters.
    if (byte >= 0x20 && byte != 0x7f) {
      shown += c;
      continue;
    }
    switch (c) {
      case '\0':
        shown += "\\0";
        break;
      case '\t':
        shown += "\\t";
        break;
      case '\n':
        shown += "\\n";
        break;
      case '\r':
        shown += "\\r";
        break;
      default:
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xf];
    }
  }
  return shown;
}

std::string ShownValue(std::string_view value) {
  // Characters, not bytes: a UTF-8 sequence is never cut; a byte of none counts as one.
  std::size_t at = 0;
  for (std::size_t count = 0; at < value.size() && count < kMostShownCharacters; ++count) {
    const std::size_t length = Utf8SequenceLength(value, at);
    at += length == 0 ? 1 : length;
  }
  // The limit counts characters before escaping, so 80 tabs are shown whole as 160 characters,
  // while an 81st character brings the ellipsis.
  if (at >= value.size()) return Escaped(value);
  return Escaped(value.substr(0, at)) + std::string(kEllipsis);
}

}  // namespace velmor::sweep
