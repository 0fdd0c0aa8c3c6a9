#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmor::sweep {

// The whole of a file, or nothing when it does not exist (yet). Throws FileAccessError naming
// it for any other failure.
std::optional<std::string> ReadFileIfAny(const std::string& path);

// The suffix of an output file whose SAVE switch is `mode`: 1 ".dat", 2 ".txt", 3 ".csv";
// nothing for 0 (no file) or another value.
std::optional<std::string> OutputSuffix(int mode);

// The name Trenova gives a run's output: OUTPUTDIR (with its '/'), SCENNAME, the part (such as
// "_sum" or "_mv00001") and the suffix, relative to the run directory unless absolute.
std::string OutputPath(const std::string& runDirectory, std::string_view outputDir,
                       std::string_view scenname, std::string_view part, std::string_view suffix);

// The part of a repeat run's own file: `prefix` and the run number in five digits.
std::string RunPart(std::string_view prefix, long run);

}  // namespace velmor::sweep
