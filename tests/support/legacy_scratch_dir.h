#pragma once

// The scratch directory as tests/cli/test_check_command.cpp still spells it: operator/ gives a
// path. A thin adapter over velmor::test::ScratchDir, to go when that file takes the shared one.

#include <filesystem>
#include <string>

#include "params/file_system.h"
#include "tests/support/scratch_files.h"

class ScratchDir {
 public:
  std::filesystem::path operator/(const std::string& name) const { return dir_.path() / name; }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  velmor::test::ScratchDir dir_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  return velmor::test::ReadBytes(velmor::file_system::CoreName(path));
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  velmor::test::WriteBytes(velmor::file_system::CoreName(path), bytes);
}
