#include "cli/json_set.h"

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/command_line.h"
#include "params/failures.h"
#include "params/file_values.h"

namespace velmor::cli {

namespace {

std::string ReadStream(std::FILE* in, const std::string& path) {
  std::string text;
  char buffer[65536];
  errno = 0;
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, count);
  if (std::ferror(in)) throw FileSystemFailure(errno != 0 ? errno : EIO, path);
  return text;
}

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string LibraryMessage(const nlohmann::json::exception& error) {
  const std::string message = error.what();
  const auto end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

UsageError WrongType(const FieldInfo& field, const char* wanted, const nlohmann::json& value) {
  return UsageError("JSON parameter " + std::string(field.keyword) + " takes " + wanted + ", got " +
                    value.dump());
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
  if (!value.is_string()) throw WrongType(field, "a string", value);
  std::string stored = FileValueToString(value.get<std::string>(), field.capacity);
  CheckStoredString(field, stored);
  return stored;
}

}  // namespace

std::string ReadJsonInput(const std::string& path) {
  if (path == "-") return ReadStream(stdin, path);
  errno = 0;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) throw FileSystemFailure(errno != 0 ? errno : EIO, path);
  try {
    std::string text = ReadStream(in, path);
    std::fclose(in);
    return text;
  } catch (...) {
    std::fclose(in);
    throw;
  }
}

std::vector<FieldAssignment> JsonParameters(const std::string& json, const std::string& source) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw UsageError(source + " is no JSON: " + LibraryMessage(error));
  }
  if (!document.is_object() || !document.contains("parameters") ||
      !document["parameters"].is_object()) {
    throw UsageError(source + " holds no object with \"parameters\"");
  }
  const nlohmann::json& parameters = document["parameters"];
  for (const auto& item : parameters.items()) {
    if (FieldByKeyword(item.key()) == nullptr) {
      throw UsageError("unknown keyword '" + item.key() + "' in the JSON parameters");
    }
  }
  std::vector<FieldAssignment> assignments;
  for (const FieldInfo& field : DeclaredFields()) {
    const auto found = parameters.find(field.keyword);
    if (found != parameters.end()) assignments.push_back({&field, Converted(field, *found)});
  }
  return assignments;
}

}  // namespace velmor::cli
