#include "cli/json_set.h"

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/file_values.h"
#include "params/freeform_file.h"

namespace velmor::cli {

namespace {

// Adds a block read from `source`; refuses input beyond kLargestJsonInput, read no further.
void Append(std::string& text, const char* block, std::size_t count, const std::string& source) {
  if (count > kLargestJsonInput - text.size()) {
    throw UsageError(Escaped(source) + " is larger than " +
                     std::to_string(kLargestJsonInput / (1024 * 1024)) +
                     " MiB, the most JSON that set reads");
  }
  text.append(block, count);
}

// The standard input, a C stream: its failure is the C library's errno on every platform.
std::string ReadStandardInput() {
  std::string text;
  char buffer[65536];
  errno = 0;
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
    Append(text, buffer, count, "-");
  if (std::ferror(stdin)) {
    const int error = errno != 0 ? errno : EIO;
    throw FileSystemFailure(std::error_code(error, std::generic_category()), "-");
  }
  return text;
}

// The whole file, every byte of it: JSON knows no end-of-file character. A pipe will do, as
// from a shell's process substitution.
std::string ReadWholeFile(const std::string& path) {
  const file_system::Handle file = file_system::OpenAnyForReading(path);
  std::string text;
  try {
    char buffer[65536];
    while (const std::size_t count = file_system::ReadSome(file, buffer, sizeof buffer, path)) {
      Append(text, buffer, count, path);
    }
  } catch (...) {
    file_system::CloseQuietly(file);
    throw;
  }
  file_system::Close(file, path);
  return text;
}

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string LibraryMessage(const nlohmann::json::exception& error) {
  const std::string message = error.what();
  const auto end = message.find("] ");
  // Skips the two characters of "] " as well; a message without them is passed on whole.
  return end == std::string::npos ? message : message.substr(end + 2);
}

// Bytes in the form JsonBytes writes: a string of UTF-8, or {"bytes": S} with one byte a
// character.
std::string Bytes(const nlohmann::json& value, const std::string& what) {
  if (value.is_string()) return value.get<std::string>();
  // An object with any other member beside "bytes" is refused rather than having that member
  // ignored.
  if (value.is_object() && value.size() == 1 && value.contains("bytes") &&
      value["bytes"].is_string()) {
    const std::string text = value["bytes"].get<std::string>();
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at]);
      // The parser has already rejected invalid UTF-8, so a lead byte of C2 or C3 is followed by a
      // continuation byte. These two leads cover exactly U+0080 to U+00FF.
      if (lead < 0x80) {
        bytes += text[at++];
      } else if ((lead == 0xC2 || lead == 0xC3) && at + 1 < text.size()) {
        // The lead gives the top two bits and the second byte the lower six: C3 A9 becomes C0 |
        // 29, the byte E9.
        bytes += static_cast<char>(((lead & 0x03) << 6) |
                                   (static_cast<unsigned char>(text[at + 1]) & 0x3F));
        at += 2;
      } else {
        throw UsageError(what + ": \"bytes\" holds a character beyond U+00FF");
      }
    }
    return bytes;
  }
  throw UsageError(what + " takes a string or {\"bytes\": ...}");
}

// Returns the error instead of throwing it, so that the throw stays visible where the value is
// checked.
UsageError WrongType(const FieldInfo& field, const char* wanted, const nlohmann::json& value) {
  return UsageError("JSON parameter " + std::string(field.keyword) + " takes " + wanted + ", got " +
                    ShownValue(value.dump()));
}

FieldValue Converted(const FieldInfo& field, const nlohmann::json& value) {
  switch (KindOf(field)) {
    case ValueKind::Integer:
      if (!value.is_number_integer()) throw WrongType(field, "an integer", value);
      // Out of range, it fails as the same digits given to `set` fail.
      return FileValueToInt(value.dump());
    case ValueKind::Real:
      if (!value.is_number()) throw WrongType(field, "a number", value);
      return value.get<double>();
    case ValueKind::String:
      break;
  }
  if (!value.is_string() && !value.is_object()) throw WrongType(field, "a string", value);
  std::string stored = FileValueToString(
      Bytes(value, "JSON parameter " + std::string(field.keyword)), field.capacity);
  CheckStoredString(field, stored);
  CheckKeywordFree(field.keyword, stored);
  return stored;
}

// A kept line goes back as one line that the reader keeps again.
std::string KeptLine(const nlohmann::json& value, std::size_t index) {
  const std::string what = "JSON extra line " + std::to_string(index + 1);
  std::string line = Bytes(value, what);
  // A CR or LF would break the line in two, and a Ctrl-Z would start the tail in the middle of the
  // kept lines.
  if (line.find_first_of("\r\n\x1a") != std::string::npos) {
    throw UsageError(what + " holds a CR, LF or Ctrl-Z");
  }
  // Asks the reader itself: if it keeps nothing of the line, the line would be lost at the next
  // read. An empty line is let through without the question.
  if (!line.empty() && KeptLinesOf(line).empty()) {
    throw UsageError(what + " is a line Velmor writes itself; give its value in \"parameters\"");
  }
  return line;
}

// Deep enough for any object `show --json` writes and far from what the serializer's
// recursion can take.
constexpr std::size_t kDeepestNesting = 64;

// "the key 'BLM'", or the document itself for a value outside any object.
std::string KeyText(const std::string& key) {
  return key.empty() ? std::string("the JSON") : "JSON key " + ShownValue(key);
}

// Whether a number's digits before its exponent hold one that is not 0.
bool NonZeroDigits(std::string_view text) {
  for (const char c : text) {
    if (c == 'e' || c == 'E') return false;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// A first reading of the JSON for what the library takes in silence: a key given twice in
// one object (it keeps the last), a number a double cannot hold (1e-999 becomes 0), and
// nesting deeper than kDeepestNesting. Each is a usage error naming the key.
class StrictJson : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit StrictJson(const std::string& source) : source_(source) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t value, const string_t& text) override {
    if (value == 0 && NonZeroDigits(text)) {
      throw UsageError(KeyText(Key()) + ": " + ShownValue(text) +
                       " is too small for a double and would read as 0");
    }
    return Value();
  }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(string_t& key) override {
    if (!open_.back().keys.insert(key).second) {
      throw UsageError(KeyText(key) + " is given twice in one object of " + Escaped(source_));
    }
    open_.back().key = key;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    if (error.id == 406) {  // a number beyond a double's range
      throw UsageError(KeyText(Key()) + ": " + Escaped(LibraryMessage(error)) +
                       ", which is too large for a double");
    }
    throw UsageError(Escaped(source_) + " is no JSON: " + Escaped(LibraryMessage(error)));
  }

 private:
  struct Level {
    bool object;
    std::set<std::string> keys;
    std::string key;  // the latest, for a value in an object
  };

  // The key the value being read belongs to: the innermost object's latest.
  std::string Key() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      if (it->object) return it->key;
    }
    return {};
  }
  bool Value() { return true; }
  bool Open(bool object) {
    if (open_.size() >= kDeepestNesting) {
      throw UsageError(Escaped(source_) + " nests deeper than " + std::to_string(kDeepestNesting) +
                       " levels");
    }
    open_.push_back({object, {}, {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  const std::string& source_;
  std::vector<Level> open_;
};

}  // namespace

std::string ReadJsonInput(const std::string& path) {
  return path == "-" ? ReadStandardInput() : ReadWholeFile(path);
}

JsonFile JsonParameters(const std::string& json, const std::string& source) {
  StrictJson strict(source);
  nlohmann::json::sax_parse(json, &strict);
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw UsageError(Escaped(source) + " is no JSON: " + Escaped(LibraryMessage(error)));
  }
  if (!document.is_object() || !document.contains("parameters") ||
      !document["parameters"].is_object()) {
    throw UsageError(Escaped(source) + " holds no object with \"parameters\"");
  }
  const nlohmann::json& parameters = document["parameters"];
  for (const auto& item : parameters.items()) {
    if (FieldByKeyword(item.key()) == nullptr) {
      throw UsageError("unknown keyword '" + ShownValue(item.key()) + "' in the JSON parameters");
    }
  }
  JsonFile file;
  for (const FieldInfo& field : DeclaredFields()) {
    const auto found = parameters.find(field.keyword);
    if (found != parameters.end()) file.parameters.push_back({&field, Converted(field, *found)});
  }
  if (const auto extra = document.find("extra"); extra != document.end()) {
    if (!extra->is_array()) throw UsageError("JSON extra takes an array of lines");
    file.extra.emplace();
    for (std::size_t i = 0; i < extra->size(); ++i) file.extra->push_back(KeptLine((*extra)[i], i));
  }
  if (const auto tail = document.find("tail"); tail != document.end()) {
    file.tail = tail->is_null() ? std::string() : Bytes(*tail, "JSON tail");
    if (!file.tail->empty() && file.tail->front() != '\x1a') {
      throw UsageError("JSON tail must start with its Ctrl-Z");
    }
  }
  return file;
}

}  // namespace velmor::cli
