#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// A run's files in the sweep's logs/ folder are named after the sweep's id and the run's tag
// (its file name without ".dat"), so that a later sweep's logs go beside an earlier one's:
// ID_TAG.log (the screen output) and ID_TAG.status (how it ended). An older sweep has no id.
std::string RunLogStem(std::string_view sweepId, std::string_view tag);
inline constexpr const char* kLogSuffix = ".log";
inline constexpr const char* kStatusSuffix = ".status";

// How a run ended, as its status file says: "exit N", or "signal N" when a signal ended it, or
// "cancelled" when the editor ended it on request (such a run counts as not run).
struct RunStatus {
  bool signalled = false;
  int number = 0;
  bool cancelled = false;

  bool Succeeded() const { return !cancelled && !signalled && number == 0; }
};

// Whether a status file holds nothing yet: made, and not yet written.
bool StatusPending(std::string_view text);
// Empty when `text` says neither.
std::optional<RunStatus> ParseRunStatus(std::string_view text);
std::string RunStatusText(const RunStatus& status);

// The last line of a screen output that is not blank, for a reason to show; at most `most`
// characters of it, escaped.
std::string LastLogLine(std::string_view log, std::size_t most = 200);
// The last `count` lines of it that are not blank, in order, each as LastLogLine gives it.
std::vector<std::string> LastLogLines(std::string_view log, std::size_t count,
                                      std::size_t most = 200);

}  // namespace velmor::sweep
