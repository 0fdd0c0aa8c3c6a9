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

// The manifest of the sweep that `parameterFile` is a run of (the manifest beside it lists it),
// or nothing when it is no sweep's run file or that manifest does not read.
std::optional<SweepManifest> SweepOfRunFile(const std::string& parameterFile);

// The run directory of a parameter file: `runDirOption` when given; else, when the file is one
// of a sweep's (the manifest beside it lists it), that sweep's; else nothing, and the caller
// takes its own default.
std::optional<std::string> RunDirectoryOfFile(const std::string& parameterFile,
                                              const std::optional<std::string>& runDirOption);

}  // namespace velmor::sweep
