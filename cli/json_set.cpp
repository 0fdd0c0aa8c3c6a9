#include "cli/json_set.h"

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "cli/usage_error.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/file_values.h"

namespace velmor::cli {

namespace {

// The standard input, a C stream: its failure is the C library's errno on every platform.
std::string ReadStandardInput() {
  std::string text;
  char buffer[65536];
  errno = 0;
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, count);
  if (std::ferror(stdin)) {
    const int error = errno != 0 ? errno : EIO;
    throw FileSystemFailure(std::error_code(error, std::generic_category()), "-");
  }
  return text;
}

// The whole file, every byte of it: JSON knows no end-of-file character.
std::string ReadWholeFile(const std::string& path) {
  const file_system::Handle file = file_system::OpenForReading(path);
  std::string text;
  try {
    char buffer[65536];
    while (const std::size_t count = file_system::ReadSome(file, buffer, sizeof buffer, path)) {
      text.append(buffer, count);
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
  return path == "-" ? ReadStandardInput() : ReadWholeFile(path);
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
