#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sweep/sweep_manifest.h"

namespace velmor::sweep {

// Where a sweep goes: DIR as an absolute path whose parent is canonical, so that paths
// relative to the run directory hold once DIR is in place; a symbolic link stands for the
// directory it names. Throws RequestError for a DIR that names no directory of its own (the
// root).
std::filesystem::path SweepDirectoryPath(const std::string& dir);

// Whether a sweep of `base` (canonical) may take `dir`: yes when it does not exist, is empty,
// or holds only an earlier sweep of the same base (the files its manifest lists, and the
// runs' logs/ folder). Throws SweepRefusal naming what is in the way. Returns the earlier
// sweep's manifest when there is one.
std::optional<sweep::SweepManifest> CheckSweepDirectory(const std::filesystem::path& dir,
                                                        const std::string& shownDir,
                                                        const std::string& base);

// The directories a sweep of DIR makes beside it: DIR.new-XXXXXXXX, the new sweep as it is
// written (staging), and DIR.old-XXXXXXXX, the earlier sweep moved aside while it is replaced.
inline constexpr const char* kStagingKind = "new";
inline constexpr const char* kEarlierKind = "old";
// Whether `name` is that of such a directory of `dirName` (eight hexadecimal digits).
bool IsSiblingName(const std::string& name, const std::string& dirName, const char* kind);

// A new directory beside the sweep's, filled file by file and then put in the sweep's place
// whole; removed with what it holds unless it was put in place. It has an empty logs/ folder
// from the start.
class SweepStaging {
 public:
  // Throws FileAccessError.
  explicit SweepStaging(const std::filesystem::path& dir);
  ~SweepStaging();
  SweepStaging(const SweepStaging&) = delete;
  SweepStaging& operator=(const SweepStaging&) = delete;

  // Throws FileAccessError.
  void Write(const std::string& name, std::string_view content);
  // Replaces the sweep's directory with this one. What is there is checked again first, as
  // CheckSweepDirectory checks it, and an earlier sweep's logs/ folder comes along. Throws
  // SweepRefusal or FileAccessError; then the earlier state stands, or the message says where
  // the earlier sweep was left. Returns where the earlier sweep's files stay when they could not
  // be removed once the new sweep was in place.
  std::optional<std::filesystem::path> PutInPlace(const std::string& shownDir,
                                                  const std::string& base);

 private:
  std::filesystem::path dir_;
  std::filesystem::path staging_;
  bool placed_ = false;
};

}  // namespace velmor::sweep
