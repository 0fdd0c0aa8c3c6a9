#include "check/block_file.h"

namespace velmor::check {

BlockFile::BlockFile(const std::filesystem::path& path) {
  // Unbuffered: every read is one block straight into the caller's buffer.
  in_.rdbuf()->pubsetbuf(nullptr, 0);
  in_.open(path, std::ios::binary);
  open_ = in_.is_open();
}

bool BlockFile::Seek(std::uint64_t offset) {
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(offset));
  if (!in_) {
    failed_ = true;
    return false;
  }
  return true;
}

std::size_t BlockFile::Read(char* destination, std::size_t capacity) {
  if (!open_ || failed_) return 0;
  in_.read(destination, static_cast<std::streamsize>(capacity));
  const auto count = static_cast<std::size_t>(in_.gcount());
  if (in_.bad()) {
    failed_ = true;
    return 0;
  }
  if (count < capacity) in_.clear();  // the end of the file, for now
  return count;
}

}  // namespace velmor::check
