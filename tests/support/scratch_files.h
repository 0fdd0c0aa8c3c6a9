#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_write_fault.h"

namespace velmor::test {

// A fresh directory for one test, removed with everything in it at the end. Files in it go by
// the core's names (bytes on POSIX systems, UTF-8 on Windows): `dir / "input/pu.dat"` is such a
// name; for the standard library's file system calls take file_system::NativePath of it, or
// path().
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The core's name of `relative`, which may name subdirectories ("input/pu.dat").
  std::string operator/(std::string_view relative) const;
  // The names in the directory, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

// The core's names of the entries of `dir`, sorted.
std::vector<std::string> EntryNames(const std::filesystem::path& dir);

// The whole of a file by the core's name (of a std::filesystem::path: CoreName); a file that
// cannot be written or read fails the test with an exception.
void WriteBytes(const std::string& name, std::string_view bytes);
std::string ReadBytes(const std::string& name);

// Sets the decimal separator for one scope and restores the previous one.
class DecimalSeparatorScope {
 public:
  explicit DecimalSeparatorScope(char separator);
  ~DecimalSeparatorScope();

 private:
  char saved_;
};

// Installs a write fault for one scope.
class WriteFaultScope {
 public:
  explicit WriteFaultScope(file_write_fault::Hook hook) { file_write_fault::Set(std::move(hook)); }
  ~WriteFaultScope() { file_write_fault::Set(nullptr); }
};

}  // namespace velmor::test
