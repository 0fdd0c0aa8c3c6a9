/*
 * Turns the JSON that show --json writes back into field assignments, kept lines and a tail.
 * ReadJsonInput fetches the text, and JsonParameters parses it, checks its shape and converts each
 * part. String values, kept lines and the tail all go through Bytes, which undoes the encoding of
 * JsonBytes. The result is returned only when everything has converted, so a failure leaves the
 * caller with no half-filled JsonFile.
 */
#include "cli/json_set.h"

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/file_values.h"
#include "params/freeform_file.h"

namespace velmor::cli {

namespace {

// The standard input, a C stream: its failure is the C library's errno on every platform.
std::string ReadStandardInput() {
  std::string text;
  char buffer[65536];
  // Cleared so that an error code left by an earlier call is not reported as the cause of a failed
  // read.
  errno = 0;
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, count);
  // fread returns 0 at the end of input and on an error alike; only ferror tells them apart. EIO
  // stands in where the library set no errno.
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
      text.append(buffer, count);
    }
  } catch (...) {
    // Releases the handle on the way out, while the read failure itself goes on to the caller.
    file_system::CloseQuietly(file);
    throw;
  }
  // Outside the try block, so that a failure thrown here does not reach the handler and close the
  // same handle again.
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
      // Goes by how the number is written: 1.0 and 1e3 parse as floating-point values and are
      // refused.
      if (!value.is_number_integer()) throw WrongType(field, "an integer", value);
      // Out of range, it fails as the same digits given to `set` fail.
      return FileValueToInt(value.dump());
    case ValueKind::Real:
      // An integer such as 5 is accepted and becomes 5.0, which matters because JsonReal writes a
      // whole double without a fraction. The null it writes for an infinity or NaN is refused.
      if (!value.is_number()) throw WrongType(field, "a number", value);
      return value.get<double>();
    case ValueKind::String:
      break;
  }
  // Objects pass this test because Bytes takes {"bytes": ...}; one of another shape fails there
  // with its own message.
  if (!value.is_string() && !value.is_object()) throw WrongType(field, "a string", value);
  std::string stored = FileValueToString(
      Bytes(value, "JSON parameter " + std::string(field.keyword)), field.capacity);
  // Checks the text after the conversion, in the form that is to be stored, not the one the JSON
  // gave.
  CheckStoredString(field, stored);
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
constexpr int kDeepestNesting = 64;

}  // namespace

std::string ReadJsonInput(const std::string& path) {
  return path == "-" ? ReadStandardInput() : ReadWholeFile(path);
}

JsonFile JsonParameters(const std::string& json, const std::string& source) {
  nlohmann::json document;
  try {
    // The callback checks the depth while parsing, so a document nested too deep is given up
    // before dump could recurse through it for an error message.
    document = nlohmann::json::parse(
        json, [&source](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
          if (depth > kDeepestNesting) {
            throw UsageError(source + " nests deeper than " + std::to_string(kDeepestNesting) +
                             " levels");
          }
          return true;
        });
  } catch (const nlohmann::json::exception& error) {
    throw UsageError(Escaped(source) + " is no JSON: " + Escaped(LibraryMessage(error)));
  }
  // The order of the tests matters: operator[] throws on a document that is no object and would
  // insert a null for a missing key.
  if (!document.is_object() || !document.contains("parameters") ||
      !document["parameters"].is_object()) {
    throw UsageError(Escaped(source) + " holds no object with \"parameters\"");
  }
  const nlohmann::json& parameters = document["parameters"];
  // Done before any conversion, so a misspelt keyword is reported ahead of a bad value and is
  // never silently skipped by the loop below.
  for (const auto& item : parameters.items()) {
    if (FieldByKeyword(item.key()) == nullptr) {
      throw UsageError("unknown keyword '" + ShownValue(item.key()) + "' in the JSON parameters");
    }
  }
  JsonFile file;
  // Walks the declared fields, not the JSON object, whose members the library sorts by key. Fields
  // the object does not name get no assignment.
  for (const FieldInfo& field : DeclaredFields()) {
    const auto found = parameters.find(field.keyword);
    if (found != parameters.end()) file.parameters.push_back({&field, Converted(field, *found)});
  }
  if (const auto extra = document.find("extra"); extra != document.end()) {
    if (!extra->is_array()) throw UsageError("JSON extra takes an array of lines");
    // Set even for an empty array, which keeps "no extra lines" distinct from an object without
    // "extra".
    file.extra.emplace();
    for (std::size_t i = 0; i < extra->size(); ++i) file.extra->push_back(KeptLine((*extra)[i], i));
  }
  if (const auto tail = document.find("tail"); tail != document.end()) {
    // Null sets the optional to an empty text, while a missing key leaves it unset.
    file.tail = tail->is_null() ? std::string() : Bytes(*tail, "JSON tail");
    if (!file.tail->empty() && file.tail->front() != '\x1a') {
      throw UsageError("JSON tail must start with its Ctrl-Z");
    }
  }
  return file;
}

}  // namespace velmor::cli
