#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// A line of a file Trenova writes is never longer than this: a longer one (a sparse or runaway
// file) is refused once this much of it is read, so that memory stays bounded.
inline constexpr std::size_t kLongestOutputLine = 64 * 1024;

// The lines of a file Trenova wrote, split at LF (a CR before it removed), handed on one at a
// time as blocks of the file arrive: only the line being read is held. What follows the last
// LF is a line still being written (or cut short), kept apart as `Rest`.
class OutputLines {
 public:
  // `take` gets each whole line and its number from 1.
  using Take = std::function<void(std::string_view line, std::size_t number)>;
  explicit OutputLines(Take take) : take_(std::move(take)) {}

  // Throws SweepFormatError for a line longer than kLongestOutputLine, and for a first line
  // that starts with a byte-order mark, is UTF-16 or holds a CR (lines that end in CR alone):
  // forms Trenova never writes.
  void Feed(std::string_view block);
  std::string_view Rest() const { return pending_; }
  std::size_t Lines() const { return lines_; }  // the whole lines so far

 private:
  void Check(std::string_view line) const;
  Take take_;
  std::string pending_;
  std::size_t lines_ = 0;
};

// The lines of a whole text, the last without its line end included, checked as OutputLines
// checks them; views into `text`.
std::vector<std::string_view> OutputTextLines(std::string_view text);

// Feeds the file at `path` to `lines` a block at a time; false when the file does not exist.
// Throws FileAccessError naming it for any other failure.
bool FeedFile(const std::string& path, OutputLines& lines);

}  // namespace velmor::sweep
