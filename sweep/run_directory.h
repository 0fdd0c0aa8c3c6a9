#pragma once

#include <optional>
#include <string>

#include "sweep/sweep_manifest.h"

namespace velmor::sweep {

// Where the runs of a sweep run: `runDirOption` when given (a sweep copied back from a
// cluster, say), else the directory its manifest records, else (an older manifest) the base's
// directory.
std::string SweepRunDirectory(const SweepManifest& manifest,
                              const std::optional<std::string>& runDirOption);

// The run directory of a parameter file: `runDirOption` when given; else, when the file is one
// of a sweep's (the manifest beside it lists it), that sweep's; else nothing, and the caller
// takes its own default.
std::optional<std::string> RunDirectoryOfFile(const std::string& parameterFile,
                                              const std::optional<std::string>& runDirOption);

}  // namespace velmor::sweep
