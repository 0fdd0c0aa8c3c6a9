#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "check/check_control.h"

namespace velmor::cli {

// The one-line progress display of a long check: file, percent of its bytes, rate. Shown
// only once the check has run for `delay`, redrawn in place, and cleared at the end.
class CheckProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  explicit CheckProgressLine(std::ostream& terminal,
                             std::chrono::milliseconds delay = std::chrono::milliseconds(500),
                             std::function<Clock::time_point()> now = &Clock::now);
  CheckProgressLine(const CheckProgressLine&) = delete;
  CheckProgressLine& operator=(const CheckProgressLine&) = delete;

  void Update(const check::Progress& progress);
  // Erases the line when it was shown.
  void Clear();

 private:
  std::ostream& terminal_;
  std::chrono::milliseconds delay_;
  std::function<Clock::time_point()> now_;
  Clock::time_point started_;
  Clock::time_point lastDrawn_{};
  std::string file_;
  Clock::time_point fileStarted_{};
  std::uint64_t fileStartBytes_ = 0;
  std::size_t shownWidth_ = 0;
};

}  // namespace velmor::cli
