/*
 * Builds the one-line error text for a failure: program name, then the path unless it is empty,
 * then the message, with path and message escaped.
 */
#include "cli/failure_report.h"

#include "cli/shown_text.h"

namespace velmor::cli {

namespace {

std::string Line(const std::string& path, const std::string& message) {
  std::string line = "velmor-cli: ";
  if (!path.empty()) line += Escaped(path) + ": ";
  return line + FailureText(message);
}

}  // namespace

std::string FailureLine(const FileAccessError& failure) {
  return Line(failure.path(), Escaped(DetailedMessage(failure)));
}

std::string FailureLine(const ConversionError& failure) {
  std::string message = failure.message();
  const std::string& value = failure.value();
  // An empty value would be found at position 0 and put ShownValue's text at the front, so it is
  // skipped.
  const std::size_t at = value.empty() ? std::string::npos : message.find(value);
  if (at != std::string::npos) message.replace(at, value.size(), ShownValue(value));
  return Line(failure.path(), Escaped(message));
}

}  // namespace velmor::cli
