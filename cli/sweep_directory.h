#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmor::cli {

// Where a sweep goes: DIR as an absolute path whose parent is canonical, so that paths
// relative to the run directory hold once DIR is in place. Throws UsageError for a DIR that
// names no directory of its own (the root).
std::filesystem::path SweepDirectoryPath(const std::string& dir);

// Whether a sweep of `base` (canonical) may take `dir`: yes when it does not exist, is empty,
// or holds only an earlier sweep of the same base as its manifest lists it. Throws
// SweepRefusal naming what is in the way. Returns whether `dir` holds an earlier sweep.
bool CheckSweepDirectory(const std::filesystem::path& dir, const std::string& shownDir,
                         const std::string& base);

// A new directory beside the sweep's, filled file by file and then put in the sweep's place
// whole; removed with what it holds unless it was put in place.
class SweepStaging {
 public:
  // Throws FileAccessError.
  explicit SweepStaging(const std::filesystem::path& dir);
  ~SweepStaging();
  SweepStaging(const SweepStaging&) = delete;
  SweepStaging& operator=(const SweepStaging&) = delete;

  // Throws FileAccessError.
  void Write(const std::string& name, std::string_view content);
  // Replaces the sweep's directory (and an earlier sweep in it) with this one. Throws
  // FileAccessError; then the earlier state stands.
  void PutInPlace();

 private:
  std::filesystem::path dir_;
  std::filesystem::path staging_;
  bool placed_ = false;
};

}  // namespace velmor::cli
