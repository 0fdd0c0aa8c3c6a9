#include "check/block_file_p.h"

#include "params/failures.h"

namespace velmor::check {

BlockFile::BlockFile(const std::string& path) : path_(path) {
  try {
    file_ = file_system::OpenForReading(path_);
  } catch (const FileAccessError& error) {
    failure_ = error.code();
  }
}

BlockFile::~BlockFile() {
  if (IsOpen()) file_system::CloseQuietly(file_);
}

bool BlockFile::Seek(std::uint64_t offset) {
  if (!IsOpen() || Failed()) return false;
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
    return 0;
  }
  return count;
}

}  // namespace velmor::check
