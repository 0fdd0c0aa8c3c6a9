#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

namespace velmor::check {

// How far the check has read one input file.
struct Progress {
  std::string file;         // as the findings name it
  std::uint64_t done = 0;   // bytes
  std::uint64_t total = 0;  // bytes
};

// What the caller gives a check besides its inputs. Every callback runs on the calling thread.
struct CheckControl {
  // Ends the check early; it is asked for often, also inside long files.
  std::stop_token stop;
  // Called at the start and end of each input file and every few hundredths of a second in
  // between.
  std::function<void(const Progress&)> progress;
  // Worker threads for a large file: 0 takes every core of the machine; 1 reads in the caller
  // alone.
  unsigned threads = 0;
  // The least a worker thread gets to read: a smaller file is read by fewer threads.
  std::uint64_t segmentBytes = std::uint64_t{1} << 20;
  // false reads the segments one after another on the calling thread, each as a worker would:
  // for a fuzzer that compares them with one segment, without starting threads.
  bool sideBySide = true;
  // Takes each large table (ids, pairs, the records kept while a file was read) once the check
  // is done with it, instead of freeing it there: a caller about to end takes the time of
  // freeing off the check, and a serial step off the file after it. Unset, the check frees
  // them itself.
  std::function<void(std::shared_ptr<void>)> keep;
  // Called just before each input file is opened, with its path: a seam for tests of files
  // that change while they are checked.
  std::function<void(const std::filesystem::path&)> beforeOpen;
};

}  // namespace velmor::check
