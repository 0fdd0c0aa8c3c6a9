#pragma once

// Inside the parameter core only: block-wise reading of a parameter file, shared by the
// freeform lookups, the formatted reader and ReadTextFile.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "params/file_system.h"

namespace velmor {

class TextFileReader {
 public:
  // Large enough that a typical parameter file comes in one read.
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // Opens `path` for reading; with `stopAtCtrlZ` the file ends at its first Ctrl-Z.
  // Throws FileAccessError.
  explicit TextFileReader(const std::string& path, bool stopAtCtrlZ = true);
  // Reads a file's bytes from memory instead, where no file is opened (a seam for fuzzing).
  struct InMemory {
    std::string_view bytes;
  };
  explicit TextFileReader(InMemory memory, bool stopAtCtrlZ = true);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // Reads up to `capacity` bytes; 0 once the physical end or a Ctrl-Z has been reached.
  // Throws FileAccessError.
  std::size_t Read(char* destination, std::size_t capacity);
  bool AtEnd() const { return atEnd_; }
  // The size the file reports, as a hint for buffers; 0 when unknown.
  std::size_t SizeHint() const;

  // Closes and reports a failure; the destructor closes quietly on the other paths.
  void Close();

 private:
  std::string path_;
  file_system::Handle file_ = file_system::kNoHandle;
  bool stopAtCtrlZ_ = true;
  bool atEnd_ = false;
  std::optional<std::string_view> memory_;  // the bytes not yet read, without a file
};

}  // namespace velmor
