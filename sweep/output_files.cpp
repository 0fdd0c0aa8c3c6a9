/*
 * Reads files whole or in part within a size limit, and builds and recognises the names of a run's
 * output files. The readers share WithFile, which owns the handle from opening to closing.
 * RunFileNumbers takes names apart by the same rules with which OutputPath and RunPart put them
 * together, so a change to one side needs the other.
 */
#include "sweep/output_files.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/text_file.h"
#include "params/trenova_paths.h"
#include "sweep/sweep_failure.h"

namespace velmor::sweep {

namespace {

// Up to `most` bytes from where the file stands; one more tells a larger file.
std::string ReadUpTo(file_system::Handle file, std::size_t most, const std::string& path) {
  std::string text;
  char buffer[65536];
  while (text.size() < most) {
    // A read may return fewer bytes than asked for, so the loop goes on until `most` is reached or
    // a read gives 0.
    const std::size_t count =
        file_system::ReadSome(file, buffer, std::min(sizeof buffer, most - text.size()), path);
    if (count == 0) break;
    text.append(buffer, count);
  }
  return text;
}

// Opens the file, hands it to `read` and closes it on every way out. Nothing is returned only when
// the file is not found and may be missing; other failures to open are thrown.
template <class Read>
std::optional<std::string> WithFile(const std::string& path, bool mayBeMissing, Read read) {
  file_system::Handle file;
  try {
    file = file_system::OpenForReading(path);
  } catch (const FileAccessError& error) {
    if (mayBeMissing && error.code() == kFileNotFound) return std::nullopt;
    throw;
  }
  std::string text;
  try {
    text = read(file);
  } catch (...) {
    // The quiet close lets the first exception go on. After a good read, Close may report a
    // failure of its own.
    file_system::CloseQuietly(file);
    throw;
  }
  file_system::Close(file, path);
  return text;
}

std::optional<std::string> ReadBounded(const std::string& path, bool mayBeMissing) {
  return WithFile(path, mayBeMissing, [&path](file_system::Handle file) {
    const auto larger = [] {
      return SweepFormatError("it is larger than " +
                              std::to_string(kLargestWholeFile / (1024 * 1024)) + " MiB");
    };
    // A file that says it is larger is refused unread; one that grows as it is read, too.
    if (file_system::SizeHint(file) > kLargestWholeFile) throw larger();
    // Asking for one byte past the limit tells a file of exactly the limit, which passes, from a
    // larger one.
    std::string text = ReadUpTo(file, kLargestWholeFile + 1, path);
    if (text.size() > kLargestWholeFile) throw larger();
    return text;
  });
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  // With false a missing file throws, so there is always a text to take here.
  return *ReadBounded(path, false);
}

std::optional<std::string> ReadFileIfAny(const std::string& path) {
  return ReadBounded(path, true);
}

std::optional<std::string> ReadFilePart(const std::string& path, FilePart part, std::size_t most) {
  return WithFile(path, true, [&](file_system::Handle file) {
    const std::size_t size = file_system::SizeHint(file);
    // With 1000 bytes and `most` at 100, reading starts at byte 900. A file no longer than `most`
    // is read from its start.
    if (part == FilePart::End && size > most) file_system::Seek(file, size - most, path);
    return ReadUpTo(file, most, path);
  });
}

std::optional<std::string> OutputSuffix(int mode) {
  switch (mode) {
    case 1:
      return ".dat";
    case 2:
      return ".txt";
    case 3:
      return ".csv";
    default:
      return std::nullopt;
  }
}

std::string OutputPath(const std::string& runDirectory, std::string_view outputDir,
                       std::string_view scenname, std::string_view part, std::string_view suffix) {
  std::string name(scenname);
  name += part;
  name += suffix;
  return PathFromRunDirectory(file_system::NativePath(runDirectory), TrenovaPath(outputDir, name));
}

std::string RunPart(std::string_view prefix, long run) {
  char digits[24];
  // Pads to at least five digits: 12 becomes 00012, and 123456 keeps its six.
  std::snprintf(digits, sizeof digits, "%05ld", run);
  return std::string(prefix) + digits;
}

}  // namespace velmor::sweep

namespace velmor::sweep {

std::vector<long> RunFileNumbers(const std::string& runDirectory, std::string_view outputDir,
                                 std::string_view scenname, std::string_view prefix,
                                 std::string_view suffix, std::size_t most) {
  // With an empty suffix this is the path up to the run's number, so its last part is what
  // matching names begin with.
  const std::filesystem::path stem =
      file_system::NativePath(OutputPath(runDirectory, outputDir, scenname, prefix, ""));
  const std::string start = file_system::CoreName(stem.filename());
  std::vector<long> numbers;
  std::error_code error;
  for (std::filesystem::directory_iterator it(stem.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = file_system::CoreName(it->path().filename());
    if (!name.starts_with(start) || !name.ends_with(suffix)) continue;
    // In a short name the start and the suffix may overlap. The min then makes the length 0 where
    // the subtraction would wrap around, and the empty text fails to parse.
    const std::string_view digits = std::string_view(name).substr(
        start.size(), name.size() - std::min(name.size(), start.size() + suffix.size()));
    long number = 0;
    const auto [stop, failed] =
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Writing the number out again lets through only names as RunPart makes them: 00012 passes, 12
    // and 000012 do not. Testing for below 1 first keeps a negative number from the unsigned cast.
    if (failed != std::errc() || stop != digits.data() + digits.size() || number < 1 ||
        static_cast<std::size_t>(number) > most || RunPart("", number) != digits)
      continue;
    numbers.push_back(number);
  }
  // A directory is listed in no set order.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace velmor::sweep
