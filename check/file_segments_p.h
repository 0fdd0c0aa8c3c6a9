#pragma once

// Inside the check: one input file read in segments side by side, each ending at a line end,
// with their results kept in file order.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "check/block_file_p.h"
#include "check/check_control.h"

namespace velmor::check {

// Reports a file's progress through the control at most every few hundredths of a second.
class ProgressPacer {
 public:
  ProgressPacer(const CheckControl& control, std::string file, std::uint64_t total);
  // From the calling thread only.
  void Report(std::uint64_t done, bool force = false);

 private:
  const CheckControl& control_;
  Progress progress_;
  std::chrono::steady_clock::time_point last_;
};

// The threads a check reads on: `threads`, or for 0 as many as the machine has cores.
unsigned ThreadCount(unsigned threads);

// How many segments a file of `bytes` is worth: several only where each gets `least` bytes; up
// to `perThread` a thread of ThreadCount(threads). The threads take the segments one after
// another from a queue, so that a thread the machine holds up leaves the rest to the others.
unsigned SegmentCount(std::uint64_t bytes, unsigned threads, std::uint64_t least,
                      unsigned perThread = 1);

// The segment bounds of bytes [begin, end): `parts` + 1 offsets or fewer, each a line start,
// the first `begin` and the last `end`.
std::vector<std::uint64_t> SegmentBounds(const FileSource& source, std::uint64_t begin,
                                         std::uint64_t end, unsigned parts);

struct SegmentRun {
  RangeEnd end = RangeEnd::Complete;
  bool opened = true;
  int failure = 0;  // the file's failure code when it could not be opened or read
  std::uint64_t lines = 0;
};

// Runs worker i over segment [bounds[i], bounds[i + 1]): worker.Lines(first, last) for each
// piece of whole lines, worker.LongLine() for a line too long to read; worker.LineCount()
// then tells how many lines it saw. One segment runs on the calling thread; several on up to
// ThreadCount(control.threads) threads of their own, each taking the next segment not yet taken,
// while the calling thread reports progress (unless the control says otherwise). Rethrows what
// a worker threw.
template <class Worker>
std::vector<SegmentRun> RunSegments(const FileSource& source,
                                    const std::vector<std::uint64_t>& bounds,
                                    std::vector<Worker>& workers, const CheckControl& control,
                                    ProgressPacer& pacer, std::uint64_t doneBefore) {
  const std::size_t count = bounds.size() - 1;
  std::vector<SegmentRun> runs(count);
  std::atomic<std::uint64_t> bytes{0};
  std::uint64_t longest = 0;
  for (std::size_t i = 0; i < count; ++i) longest = std::max(longest, bounds[i + 1] - bounds[i]);
  const auto runOne = [&](std::size_t i, LineBuffer& buffer, auto&& onBlock) {
    BlockFile file(source);
    if (!file.IsOpen()) {
      runs[i].opened = false;
      runs[i].failure = file.FailureCode();
      runs[i].end = RangeEnd::ReadFailed;
      return;
    }
    Worker& worker = workers[i];
    runs[i].end = ReadBlocks(
        file, bounds[i], bounds[i + 1], buffer, control.stop, bytes,
        [&worker](const char* first, const char* last) { worker.Lines(first, last); },
        [&worker] { worker.LongLine(); }, onBlock);
    runs[i].lines = worker.LineCount();
    runs[i].failure = file.FailureCode();
  };
  const std::size_t threadCount = std::min<std::size_t>(ThreadCount(control.threads), count);
  if (threadCount <= 1 || !control.sideBySide) {
    LineBuffer buffer(longest);
    for (std::size_t i = 0; i < count; ++i) {
      runOne(i, buffer, [&] { pacer.Report(doneBefore + bytes.load(std::memory_order_relaxed)); });
    }
    return runs;
  }
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t remaining = threadCount;
  std::atomic<std::size_t> next{0};
  std::vector<std::exception_ptr> failures(threadCount);
  std::vector<std::thread> threads;
  threads.reserve(threadCount);
  // The workers begin once all are started: a thread's start waits for the memory map, which
  // workers already faulting in their pages hold up. A flag under the mutex, not std::latch,
  // whose wait can miss its wake-up where the C++ library has no futex (MinGW under Wine).
  bool go = false;
  std::condition_variable begin;
  for (std::size_t t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      {
        std::unique_lock<std::mutex> lock(mutex);
        begin.wait(lock, [&] { return go; });
      }
      try {
        LineBuffer buffer(longest);
        for (std::size_t i = next++; i < count; i = next++) runOne(i, buffer, [] {});
      } catch (...) {
        failures[t] = std::current_exception();
      }
      std::lock_guard<std::mutex> lock(mutex);
      --remaining;
      finished.notify_one();
    });
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    go = true;
  }
  begin.notify_all();
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (remaining > 0) {
      finished.wait_for(lock, std::chrono::milliseconds(20));
      lock.unlock();
      pacer.Report(doneBefore + bytes.load(std::memory_order_relaxed));
      lock.lock();
    }
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return runs;
}

}  // namespace velmor::check
