/*
 * Turns field values and raw bytes into JSON text. Strings are tested for valid UTF-8 before they
 * reach the JSON library, which adds quotes and escapes but throws on other bytes. Numbers are
 * formatted here without it.
 */
#include "cli/json_text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "params/utf8_sequence.h"

namespace velmor::cli {

namespace {

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // Two bytes for each one from 0x80 on: E9 gives C0 | 3 and 80 | 29, that is C3 A9. Bytes in
      // json_set reverses this.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length = Utf8SequenceLength(bytes, at);
    // Zero means that no valid sequence starts here; going on with it would also keep the loop in
    // place for ever.
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string JsonString(std::string_view bytes) {
  const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Latin1ToUtf8(bytes);
  return nlohmann::json(text).dump();
}

std::string JsonBytes(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return nlohmann::json(std::string(bytes)).dump();
  return "{\"bytes\": " + nlohmann::json(Latin1ToUtf8(bytes)).dump() + "}";
}

std::string JsonReal(double value) {
  if (!std::isfinite(value)) return "null";
  // "-0" would read back as the integer 0.
  if (value == 0 && std::signbit(value)) return "-0.0";
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string JsonFieldValue(const FieldValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return JsonReal(*real);
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  return JsonBytes(std::get<std::string>(value));
}

}  // namespace velmor::cli
