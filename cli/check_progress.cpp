/*
 * Draws a check's progress on one terminal line and redraws it in place with carriage returns.
 * Update takes the running byte counts, stays silent during the initial delay and limits how often
 * it redraws; Clear blanks what is shown. Both rely on shownWidth_, the widest text since the last
 * Clear, where 0 means nothing is on screen.
 */
#include "cli/check_progress.h"

#include <algorithm>
#include <cstdio>

namespace velmor::cli {

CheckProgressLine::CheckProgressLine(std::ostream& terminal, std::chrono::milliseconds delay,
                                     std::function<Clock::time_point()> now)
    : terminal_(terminal), delay_(delay), now_(std::move(now)), started_(now_()) {}

void CheckProgressLine::Update(const check::Progress& progress) {
  const Clock::time_point now = now_();
  if (progress.file != file_) {
    file_ = progress.file;
    fileStarted_ = now;
    fileStartBytes_ = progress.done;
  }
  // The file's start is noted above even while nothing is shown, so the first rate drawn also
  // covers the hidden time.
  if (now - started_ < delay_) return;
  const bool last = progress.done >= progress.total;
  if (!last && shownWidth_ > 0 && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
  lastDrawn_ = now;
  const double percent = progress.total == 0 ? 100.0
                                             : 100.0 * static_cast<double>(progress.done) /
                                                   static_cast<double>(progress.total);
  const double seconds = std::chrono::duration<double>(now - fileStarted_).count();
  // With 10,000,000 bytes done at the file's start and 50,000,000 two seconds later, the rate is
  // 20 MB/s.
  const double rate =
      seconds > 0 ? static_cast<double>(progress.done - fileStartBytes_) / seconds / 1e6 : 0;
  char figures[64];
  std::snprintf(figures, sizeof figures, "  %3.0f%%  %.0f MB/s", percent, rate);
  std::string text = "checking " + progress.file + figures;
  const std::size_t width = text.size();
  // A 34-character text after one of 40 gets six blanks, or the old tail would stay visible.
  if (width < shownWidth_) text.append(shownWidth_ - width, ' ');
  terminal_ << '\r' << text << std::flush;
  shownWidth_ = std::max(shownWidth_, width);
}

void CheckProgressLine::Clear() {
  if (shownWidth_ == 0) return;
  terminal_ << '\r' << std::string(shownWidth_, ' ') << '\r' << std::flush;
  shownWidth_ = 0;
}

}  // namespace velmor::cli
