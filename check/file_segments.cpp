#include "check/file_segments_p.h"

#include <algorithm>

namespace velmor::check {

ProgressPacer::ProgressPacer(const CheckControl& control, std::string file, std::uint64_t total)
    : control_(control) {
  progress_.file = std::move(file);
  progress_.total = total;
}

void ProgressPacer::Report(std::uint64_t done, bool force) {
  if (!control_.progress) return;
  const auto now = std::chrono::steady_clock::now();
  if (!force && now - last_ < std::chrono::milliseconds(40)) return;
  last_ = now;
  progress_.done = std::min(done, progress_.total);
  control_.progress(progress_);
}

unsigned ThreadCount(unsigned threads) {
  return threads == 0 ? std::max(std::thread::hardware_concurrency(), 1u) : threads;
}

unsigned SegmentCount(std::uint64_t bytes, unsigned threads, std::uint64_t least,
                      unsigned perThread) {
  // One thread reads the file in one piece: there is nothing to share out.
  const unsigned count = ThreadCount(threads);
  const std::uint64_t most = count == 1 ? 1 : std::uint64_t{count} * std::max(perThread, 1u);
  return static_cast<unsigned>(
      std::clamp<std::uint64_t>(bytes / std::max<std::uint64_t>(least, 1), 1, most));
}

namespace {

// Small at first: a line end is mostly a few bytes on, and what is read here is read again.
constexpr std::size_t kFirstWindow = std::size_t{4} << 10;
constexpr std::size_t kLastWindow = std::size_t{4} << 20;

// The first line start at or after `nominal`, looked for within a bounded window.
std::optional<std::uint64_t> SplitNear(BlockFile& file, std::uint64_t nominal, std::uint64_t end,
                                       std::vector<char>& buffer) {
  const std::uint64_t from = nominal - 1;  // a line start when the byte before is a LF
  // Without a LF the read starts over from the same place with twice the window, from 64 KiB up to
  // 4 MiB; after that this split is given up.
  for (std::size_t window = kFirstWindow;; window *= 2) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(window, end - from));
    buffer.resize(want);
    if (!file.Seek(from)) return std::nullopt;
    std::size_t got = 0;
    while (got < want) {
      const std::size_t n = file.Read(buffer.data() + got, want - got);
      if (n == 0) break;
      got += n;
    }
    const std::string_view text(buffer.data(), got);
    const std::size_t lf = text.find('\n');
    if (lf != std::string_view::npos) return from + lf + 1;
    if (from + got >= end || window >= kLastWindow) return std::nullopt;
  }
}

}  // namespace

std::vector<std::uint64_t> SegmentBounds(const FileSource& source, std::uint64_t begin,
                                         std::uint64_t end, unsigned parts) {
  std::vector<std::uint64_t> bounds{begin};
  if (parts > 1 && end > begin) {
    BlockFile file(source);
    std::vector<char> buffer;
    for (unsigned k = 1; file.IsOpen() && k < parts; ++k) {
      // Dividing before multiplying keeps the product within the range's size, and the last
      // segment takes the remainder: 0 to 100 in 3 parts aims at 33 and 66.
      const std::uint64_t nominal = begin + (end - begin) / parts * k;
      if (nominal <= bounds.back()) continue;
      const std::optional<std::uint64_t> split = SplitNear(file, nominal, end, buffer);
      // Bounds must rise strictly: two splits inside one long line find the same LF, and the
      // second is dropped.
      if (split && *split > bounds.back() && *split < end) bounds.push_back(*split);
    }
  }
  bounds.push_back(end);
  return bounds;
}

}  // namespace velmor::check
