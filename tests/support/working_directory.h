#pragma once

#include <filesystem>

namespace velmor::test {

// For one scope, the working directory moves into `directory` when it is on another drive than
// `directory` (on Windows: no relative path leads from one drive to another, and the scratch
// directories are on C: while the tests run from the build's drive). Elsewhere it stays.
class WorkingDirectoryOnDriveOf {
 public:
  explicit WorkingDirectoryOnDriveOf(const std::filesystem::path& directory);
  ~WorkingDirectoryOnDriveOf();
  WorkingDirectoryOnDriveOf(const WorkingDirectoryOnDriveOf&) = delete;
  WorkingDirectoryOnDriveOf& operator=(const WorkingDirectoryOnDriveOf&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace velmor::test
