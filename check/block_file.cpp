/*
 * Serves reads at any position from an open file or from bytes in memory. The first failure stays
 * in failure_, and later seeks and reads then refuse at once, so a caller that gets 0 can ask
 * Failed() whether it met the end.
 */
#include "check/block_file_p.h"

#include <algorithm>
#include <cstring>

#include "params/failures.h"

namespace velmor::check {

BlockFile::BlockFile(const FileSource& source) : path_(source.path), memory_(source.memory) {
  if (memory_) return;
  try {
    file_ = file_system::OpenForReading(path_);
  } catch (const FileAccessError& error) {
    failure_ = error.code();
  }
}

BlockFile::~BlockFile() {
  if (file_ != file_system::kNoHandle) file_system::CloseQuietly(file_);
}

bool BlockFile::Seek(std::uint64_t offset) {
  if (!IsOpen() || Failed()) return false;
  if (memory_) {
    // Capped at the size, so that the subtraction in Read cannot wrap below zero: a seek to 12 in
    // 10 bytes leaves offset 10, and Read then gives 0.
    offset_ = static_cast<std::size_t>(std::min<std::uint64_t>(offset, memory_->size()));
    return true;
  }
  try {
    file_system::Seek(file_, offset, path_);
    return true;
  } catch (const FileAccessError& error) {
    failure_ = error.code();
    return false;
  }
}

std::size_t BlockFile::Read(char* destination, std::size_t capacity) {
  if (!IsOpen() || Failed()) return 0;
  if (memory_) {
    const std::size_t count = std::min(capacity, memory_->size() - offset_);
    std::memcpy(destination, memory_->data() + offset_, count);
    offset_ += count;
    return count;
  }
  // The system hands out less than asked near the end, or from a pipe: read on to fill.
  std::size_t count = 0;
  try {
    while (count < capacity) {
      const std::size_t got =
          file_system::ReadSome(file_, destination + count, capacity - count, path_);
      if (got == 0) break;
      count += got;
    }
  } catch (const FileAccessError& error) {
    failure_ = error.code();
    // Bytes already gathered are dropped, since 0 is what sends the caller to Failed().
    return 0;
  }
  return count;
}

}  // namespace velmor::check
