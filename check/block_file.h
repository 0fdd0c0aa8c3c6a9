#pragma once

// Inside the check: an input file read block by block from any position, and the loop that
// hands out its lines. The loop is inline: it runs for every line of the largest files.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stop_token>
#include <string_view>
#include <vector>

namespace velmor::check {

class BlockFile {
 public:
  // A read asks for this much at a time.
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  // A line longer than this is no record; it is reported and passed over.
  static constexpr std::size_t kLongLine = std::size_t{64} << 10;

  explicit BlockFile(const std::filesystem::path& path);
  BlockFile(const BlockFile&) = delete;
  BlockFile& operator=(const BlockFile&) = delete;

  bool IsOpen() const { return open_; }
  bool Seek(std::uint64_t offset);
  // Up to `capacity` bytes; 0 at the end or on a failure, which Failed() tells apart.
  std::size_t Read(char* destination, std::size_t capacity);
  bool Failed() const { return failed_; }

 private:
  std::ifstream in_;
  bool open_ = false;
  bool failed_ = false;
};

enum class RangeEnd {
  Complete,
  Cancelled,
  ReadFailed,
  EndedEarly,  // the file ended before the range: it shrank during the check
};

// A buffer for ReadLines: one block and the longest line carried over.
inline std::vector<char> LineBuffer() {
  return std::vector<char>(BlockFile::kBlock + BlockFile::kLongLine);
}

// Reads bytes [begin, end) of `file`, where `begin` starts a line and `end` starts one or is
// the file's end, and calls onLine(line, tooLong) for each line without its LF, the last one
// also without; a line beyond kLongLine comes once, cut, with tooLong set. Adds each block's
// size to `bytes` and calls onBlock() after it.
template <class OnLine, class OnBlock>
RangeEnd ReadLines(BlockFile& file, std::uint64_t begin, std::uint64_t end,
                   std::vector<char>& buffer, const std::stop_token& stop,
                   std::atomic<std::uint64_t>& bytes, OnLine&& onLine, OnBlock&& onBlock) {
  if (begin >= end) return RangeEnd::Complete;
  if (!file.Seek(begin)) return RangeEnd::ReadFailed;
  char* const base = buffer.data();
  std::size_t carry = 0;  // bytes of an unfinished line at the buffer's start
  bool skipping = false;  // inside a line already reported as too long
  std::uint64_t position = begin;
  while (position < end) {
    if (stop.stop_requested()) return RangeEnd::Cancelled;
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(BlockFile::kBlock, end - position));
    const std::size_t got = file.Read(base + carry, want);
    if (got == 0) return file.Failed() ? RangeEnd::ReadFailed : RangeEnd::EndedEarly;
    position += got;
    const std::size_t size = carry + got;
    std::size_t start = 0;
    if (skipping) {
      const void* lf = std::memchr(base, '\n', size);
      if (lf == nullptr) {
        carry = 0;
        bytes.fetch_add(got, std::memory_order_relaxed);
        onBlock();
        continue;
      }
      skipping = false;
      start = static_cast<std::size_t>(static_cast<const char*>(lf) - base) + 1;
    }
    for (;;) {
      const void* lf = std::memchr(base + start, '\n', size - start);
      if (lf == nullptr) break;
      const std::size_t lineEnd = static_cast<std::size_t>(static_cast<const char*>(lf) - base);
      onLine(std::string_view(base + start, lineEnd - start), false);
      start = lineEnd + 1;
    }
    carry = size - start;
    if (carry > BlockFile::kLongLine) {
      onLine(std::string_view(base + start, 64), true);
      skipping = true;
      carry = 0;
    } else if (carry > 0) {
      std::memmove(base, base + start, carry);
    }
    bytes.fetch_add(got, std::memory_order_relaxed);
    onBlock();
  }
  if (carry > 0) onLine(std::string_view(base, carry), false);
  return RangeEnd::Complete;
}

}  // namespace velmor::check
