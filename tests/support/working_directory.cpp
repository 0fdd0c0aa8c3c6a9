/*
 * Compares the root names of both paths and moves the process only when they differ; an empty
 * previous_ tells the destructor that there is nothing to restore.
 */
#include "tests/support/working_directory.h"

namespace velmor::test {

WorkingDirectoryOnDriveOf::WorkingDirectoryOnDriveOf(const std::filesystem::path& directory) {
  const std::filesystem::path current = std::filesystem::current_path();
  if (current.root_name() == std::filesystem::absolute(directory).root_name()) return;
  previous_ = current;
  std::filesystem::current_path(directory);
}

WorkingDirectoryOnDriveOf::~WorkingDirectoryOnDriveOf() {
  std::error_code ignored;
  if (!previous_.empty()) std::filesystem::current_path(previous_, ignored);
}

}  // namespace velmor::test
