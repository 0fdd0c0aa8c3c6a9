// The one file a reader fuzz target writes each input to before reading it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace fuzz
