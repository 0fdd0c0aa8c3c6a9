#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_write_fault.h"

namespace velmor::test {

// A fresh directory for one test, removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view name) const { return (path_ / name).string(); }
  // The names in the directory, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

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

// Lines of `text` split at CR LF, for readable comparisons of written files.
std::vector<std::string> CrLfLines(std::string_view text);

}  // namespace velmor::test
