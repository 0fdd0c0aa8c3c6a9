#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_style.h"

namespace velmor::sweep {

// What a sweep directory's manifest records. A manifest of format 1 holds only the base and the
// files; format 2 adds the id, the run directory and the style; format 3 the program, the layer
// and the species files' copies. A text field that a manifest does not hold is empty.
struct SweepManifest {
  std::string base;                         // the base file, an absolute path
  std::string id;                           // the sweep's id in its runs' SCENNAME; may be empty
  std::optional<std::string> runDirectory;  // where the runs run, an absolute path
  FileStyle style = FileStyle::Freeform;    // the runs' files' style
  std::string program;                      // the Trenova program the runs were started with
  std::string layer;                        // a planning unit layer's path, for the map
  std::vector<std::string> files;           // the files the sweep wrote beside the manifest
  // The copies of the species file with other spf values that runs name as SPECNAME; beside
  // the manifest too.
  std::vector<std::string> speciesCopies;
};

std::string ManifestText(const SweepManifest& manifest);
// Empty when `text` is no manifest (its first line names no format). Throws SweepFormatError
// ("line N: ...") for a damaged one: a line cut short, a key the format lacks or held twice, an
// empty value, no base.
std::optional<SweepManifest> ParseManifest(std::string_view text);

// The manifest of the sweep in `dir`. Throws FileAccessError when it cannot be read (naming
// the manifest), SweepFormatError naming it when it is no manifest or a damaged one.
SweepManifest ReadSweepManifest(const std::string& dir);

}  // namespace velmor::sweep
