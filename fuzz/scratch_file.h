// The one file a reader fuzz target writes each input to before reading it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "params/decimal_separator.h"
#include "params/failures.h"

namespace fuzz {

inline std::string& ScratchPath() {
  static std::string path;
  return path;
}

// Makes the file, in memory where the system has such a place: the reads are the work measured.
inline void CreateScratch(const char* stem) {
  std::string name = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  name += std::string("/velmor-fuzz-") + stem + "-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) std::abort();
  ::close(fd);
  ScratchPath() = name;
  std::atexit([] { std::remove(ScratchPath().c_str()); });
}

inline void WriteScratch(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(ScratchPath().c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}

// Writes the input to the scratch file and runs `read` on it, under ',' for an input of odd
// size and '.' otherwise: one separator per input keeps the runs quick. Either failure type is
// an outcome a read may have; anything else escapes and ends the run as a crash.
template <typename Read>
void ReadAsFile(const std::uint8_t* data, std::size_t size, Read read) {
  WriteScratch(data, size);
  velmor::SetDecimalSeparator(size % 2 ? ',' : '.');
  try {
    read(ScratchPath());
  } catch (const velmor::ConversionError&) {
  } catch (const velmor::FileAccessError&) {
  }
}

}  // namespace fuzz
