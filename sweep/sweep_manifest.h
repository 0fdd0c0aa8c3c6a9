#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_style.h"

namespace velmor::sweep {

// What a sweep directory's manifest records. A manifest of an earlier release holds only the
// base and the files.
struct SweepManifest {
  std::string base;                         // the base file, an absolute path
  std::string id;                           // the sweep's id in its runs' SCENNAME; may be empty
  std::optional<std::string> runDirectory;  // where the runs run, an absolute path
  FileStyle style = FileStyle::Freeform;    // the runs' files' style
  std::vector<std::string> files;           // the files the sweep wrote beside the manifest
};

std::string ManifestText(const SweepManifest& manifest);
// Empty when `text` is no manifest.
std::optional<SweepManifest> ParseManifest(std::string_view text);

// The manifest of the sweep in `dir`. Throws FileAccessError when it cannot be read (naming
// the manifest), SweepFormatError when it is no manifest.
SweepManifest ReadSweepManifest(const std::string& dir);

}  // namespace velmor::sweep
