/*
 * Names a run's log files, converts between a status file's text and RunStatus, and picks the last
 * lines of a screen output. ParseRunStatus reads the forms RunStatusText writes, so a change to
 * one needs the same change in the other. A blank text parses to nothing too; StatusPending tells
 * it from a malformed one.
 */
#include "sweep/run_log.h"

#include <charconv>

#include "sweep/shown_text.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

namespace {

constexpr const char* kCancelledText = "cancelled";

// Compared by hand, so the result does not depend on the locale and a negative char is no problem,
// as it would be for std::isspace.
bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string RunLogStem(std::string_view sweepId, std::string_view tag) {
  if (sweepId.empty()) return std::string(tag);
  return std::string(sweepId) + '_' + std::string(tag);
}

bool StatusPending(std::string_view text) {
  return Trimmed(text).empty();
}

std::optional<RunStatus> ParseRunStatus(std::string_view text) {
  text = Trimmed(text);
  RunStatus status;
  if (text == kCancelledText) {
    status.cancelled = true;
    return status;
  }
  std::string_view number;
  if (text.starts_with("exit ")) {
    number = text.substr(5);
  } else if (text.starts_with("signal ")) {
    status.signalled = true;
    number = text.substr(7);
  } else {
    return std::nullopt;
  }
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), status.number);
  // The number must fill the rest of the text: "exit 3" parses, while "exit 3x", "exit -1" and
  // "exit" followed by nothing do not.
  if (error != std::errc() || end != number.data() + number.size() || status.number < 0) {
    return std::nullopt;
  }
  return status;
}

std::string RunStatusText(const RunStatus& status) {
  if (status.cancelled) return kCancelledText;
  return (status.signalled ? "signal " : "exit ") + std::to_string(status.number);
}

std::string LastLogLine(std::string_view log, std::size_t most) {
  const std::vector<std::string> last = LastLogLines(log, 1, most);
  return last.empty() ? std::string() : last.front();
}

std::vector<std::string> LastLogLines(std::string_view log, std::size_t count, std::size_t most) {
  const std::vector<std::string_view> lines = TextLines(log);
  std::vector<std::string> last;
  for (auto it = lines.rbegin(); it != lines.rend() && last.size() < count; ++it) {
    const std::string_view line = Trimmed(*it);
    // Walking from the end and inserting at the front keeps the log's order. The cut comes before
    // the escaping, so `most` counts characters of the log, not of the result.
    if (!line.empty()) last.insert(last.begin(), Escaped(line.substr(0, most)));
  }
  return last;
}

}  // namespace velmor::sweep
