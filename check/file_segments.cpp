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

unsigned SegmentCount(std::uint64_t bytes, unsigned threads, std::uint64_t least) {
  if (threads == 0) threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  return static_cast<unsigned>(
      std::clamp<std::uint64_t>(bytes / std::max<std::uint64_t>(least, 1), 1, threads));
}

namespace {

constexpr std::size_t kFirstWindow = std::size_t{64} << 10;
constexpr std::size_t kLastWindow = std::size_t{4} << 20;

// The first line start at or after `nominal` (and with a key, the first start of a line whose
// key differs from the line before it), looked for within a bounded window.
std::optional<std::uint64_t> SplitNear(BlockFile& file, std::uint64_t nominal, std::uint64_t end,
                                       const RunKey* runKey, std::vector<char>& buffer) {
  const std::uint64_t from = nominal - 1;  // a line start when the byte before is a LF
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
    const bool toEnd = from + got >= end;
    std::size_t lineStart = text.find('\n');
    if (lineStart == std::string_view::npos) {
      if (toEnd || window >= kLastWindow) return std::nullopt;
      continue;
    }
    ++lineStart;
    if (runKey == nullptr) return from + lineStart;
    std::optional<std::optional<std::int64_t>> previous;
    for (std::size_t at = lineStart; at < text.size();) {
      const std::size_t lf = text.find('\n', at);
      if (lf == std::string_view::npos) break;  // an unfinished line: a larger window
      const auto key = runKey->key(text.substr(at, lf - at), runKey->delimiter, runKey->column);
      // A line without a key belongs to the run it is in.
      if (key) {
        if (previous && *previous != key) return from + at;
        previous = key;
      }
      at = lf + 1;
    }
    if (toEnd || window >= kLastWindow) return std::nullopt;
  }
}

}  // namespace

std::vector<std::uint64_t> SegmentBounds(const std::string& path, std::uint64_t begin,
                                         std::uint64_t end, unsigned parts, const RunKey* runKey) {
  std::vector<std::uint64_t> bounds{begin};
  if (parts > 1 && end > begin) {
    BlockFile file(path);
    std::vector<char> buffer;
    for (unsigned k = 1; file.IsOpen() && k < parts; ++k) {
      const std::uint64_t nominal = begin + (end - begin) / parts * k;
      if (nominal <= bounds.back()) continue;
      const std::optional<std::uint64_t> split = SplitNear(file, nominal, end, runKey, buffer);
      if (split && *split > bounds.back() && *split < end) bounds.push_back(*split);
    }
  }
  bounds.push_back(end);
  return bounds;
}

}  // namespace velmor::check
