#pragma once

// Inside the check: an input file read block by block from any position, and the loop that
// hands out its lines. The loop is inline: it runs for every line of the largest files.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_system.h"

namespace velmor::check {

// Where an input file's bytes come from: the file by its name of the core, or its bytes held
// in memory (a seam for fuzzing: then no file is opened).
struct FileSource {
  std::string path;
  std::optional<std::string_view> memory;
};

class BlockFile {
 public:
  // A read asks for this much at a time.
  static constexpr std::size_t kBlock = std::size_t{1} << 20;
  // A line that does not fit into the buffer beside a block (longer than this, at least) is no
  // record; it is reported and passed over.
  static constexpr std::size_t kLongLine = std::size_t{64} << 10;

  // Opens `path`, a name of the core, through the core's platform layer: other programs may
  // go on using the file.
  explicit BlockFile(const FileSource& source);
  ~BlockFile();
  BlockFile(const BlockFile&) = delete;
  BlockFile& operator=(const BlockFile&) = delete;

  bool IsOpen() const { return memory_ || file_ != file_system::kNoHandle; }
  bool Seek(std::uint64_t offset);
  // Up to `capacity` bytes; 0 at the end or on a failure, which Failed() tells apart.
  std::size_t Read(char* destination, std::size_t capacity);
  bool Failed() const { return failure_ != 0; }
  // The failure code of the failed open or read (FileAccessError's), 0 for none.
  int FailureCode() const { return failure_; }

 private:
  std::string path_;
  file_system::Handle file_ = file_system::kNoHandle;
  int failure_ = 0;
  std::optional<std::string_view> memory_;
  std::size_t offset_ = 0;  // in memory_
};

enum class RangeEnd {
  Complete,
  Cancelled,
  ReadFailed,
  EndedEarly,  // the file ended before the range: it shrank during the check
};

// A buffer for ReadBlocks of `bytes`: one block, the longest line carried over and a LF, or
// the bytes and a LF where they are fewer. Left uninitialised: the reads fill it.
class LineBuffer {
 public:
  static constexpr std::size_t kSize = BlockFile::kBlock + BlockFile::kLongLine + 1;
  explicit LineBuffer(std::uint64_t bytes)
      : bytes_(new char[static_cast<std::size_t>(std::min<std::uint64_t>(bytes + 1, kSize))]) {}
  char* data() { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;
};

// Reads bytes [begin, end) of `file`, where `begin` starts a line and `end` starts one or is
// the file's end. Hands the lines out a block at a time: onLines(first, last) for text that
// holds whole lines, each ending in a LF (a last line of the file without one gets one in
// the buffer), so that a reader may scan each line up to its LF unchecked; a line too long
// for the buffer is passed over with onLongLine(). Adds each block's size to `bytes` and
// calls onBlock() after it.
template <class OnLines, class OnLongLine, class OnBlock>
RangeEnd ReadBlocks(BlockFile& file, std::uint64_t begin, std::uint64_t end, LineBuffer& buffer,
                    const std::stop_token& stop, std::atomic<std::uint64_t>& bytes,
                    OnLines&& onLines, OnLongLine&& onLongLine, OnBlock&& onBlock) {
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
      if (lf != nullptr) {
        skipping = false;
        start = static_cast<std::size_t>(static_cast<const char*>(lf) - base) + 1;
      } else {
        start = size;
      }
    }
    // The whole lines end at the block's last LF.
    std::size_t last = size;
    while (last > start && base[last - 1] != '\n') --last;
    if (last > start) onLines(base + start, base + last);
    carry = size - std::max(start, last);
    if (carry > BlockFile::kLongLine) {
      onLongLine();
      skipping = true;
      carry = 0;
    } else if (carry > 0) {
      std::memmove(base, base + size - carry, carry);
    }
    bytes.fetch_add(got, std::memory_order_relaxed);
    onBlock();
  }
  if (carry > 0) {
    base[carry] = '\n';
    onLines(base, base + carry + 1);
  }
  return RangeEnd::Complete;
}

// Calls onLine(line) for each line of text from ReadBlocks, without its LF.
template <class OnLine>
inline void ForEachLine(const char* first, const char* last, OnLine&& onLine) {
  while (first < last) {
    const char* end =
        static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(last - first)));
    onLine(std::string_view(first, static_cast<std::size_t>(end - first)));
    first = end + 1;
  }
}

}  // namespace velmor::check
