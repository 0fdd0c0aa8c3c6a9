#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// The files of a sweep and of its runs that are read whole (the manifest, sweep.tsv, a target
// file) are refused beyond this size, so that memory stays bounded.
inline constexpr std::size_t kLargestWholeFile = 64 * 1024 * 1024;

// The whole of a file. Throws FileAccessError naming it when it does not read, and
// SweepFormatError ("it is larger than ...") beyond kLargestWholeFile.
std::string ReadWholeFile(const std::string& path);
// The same, or nothing when it does not exist (yet).
std::optional<std::string> ReadFileIfAny(const std::string& path);

// At most `most` bytes of a file: the first (a status file) or the last (a log, of which only
// the end is wanted); nothing when it does not exist. Throws FileAccessError naming it.
enum class FilePart { Start, End };
std::optional<std::string> ReadFilePart(const std::string& path, FilePart part, std::size_t most);

// The suffix of an output file whose SAVE switch is `mode`: 1 ".dat", 2 ".txt", 3 ".csv";
// nothing for 0 (no file) or another value.
std::optional<std::string> OutputSuffix(int mode);

// The name Trenova gives a run's output: OUTPUTDIR (with its '/'), SCENNAME, the part (such as
// "_sum" or "_mv00001") and the suffix, relative to the run directory unless absolute.
std::string OutputPath(const std::string& runDirectory, std::string_view outputDir,
                       std::string_view scenname, std::string_view part, std::string_view suffix);

// The part of a repeat run's own file: `prefix` and the run number in five digits.
std::string RunPart(std::string_view prefix, long run);

// The numbers, from 1 to `most` and in order, of the repeat runs whose own file (OutputPath
// with RunPart(prefix, number)) exists: found by listing its folder once, so that a NUMREPS
// far above the files there costs nothing.
std::vector<long> RunFileNumbers(const std::string& runDirectory, std::string_view outputDir,
                                 std::string_view scenname, std::string_view prefix,
                                 std::string_view suffix, std::size_t most);

}  // namespace velmor::sweep
