#include "sweep/output_lines.h"

#include "params/failures.h"
#include "params/file_system.h"
#include "sweep/sweep_failure.h"

namespace velmor::sweep {

void OutputLines::Check(std::string_view line) const {
  // Trenova writes plain bytes and LF or CR LF: a text editor's forms would read as a first
  // column's name that is not there.
  if (lines_ == 0 && line.starts_with("\xEF\xBB\xBF")) {
    throw SweepFormatError("it starts with a byte-order mark, which Trenova never writes");
  }
  if (lines_ == 0 && (line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF"))) {
    throw SweepFormatError("it is UTF-16 text, which Trenova never writes");
  }
  if (lines_ == 0 && line.find('\r') != std::string_view::npos) {
    throw SweepFormatError("its lines end in CR alone, which Trenova never writes");
  }
  if (line.size() > kLongestOutputLine) {
    throw SweepFormatError("line " + std::to_string(lines_ + 1) + " is longer than " +
                           std::to_string(kLongestOutputLine) + " bytes");
  }
}

void OutputLines::Feed(std::string_view block) {
  for (;;) {
    const std::size_t end = block.find('\n');
    if (end == std::string_view::npos) break;
    std::string_view line = block.substr(0, end);
    if (!pending_.empty()) {
      pending_.append(line);
      line = pending_;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Check(line);
    take_(line, ++lines_);
    pending_.clear();
    block.remove_prefix(end + 1);
  }
  pending_.append(block);
  // A CR at the end of a block may have its LF in the next.
  std::string_view rest = pending_;
  if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
  Check(rest);
}

std::vector<std::string_view> OutputTextLines(std::string_view text) {
  std::vector<std::string_view> lines;
  OutputLines split([&lines](std::string_view line, std::size_t) {
    // Lines of one block are views into `text` itself.
    lines.push_back(line);
  });
  split.Feed(text);
  if (!split.Rest().empty()) lines.push_back(text.substr(text.size() - split.Rest().size()));
  return lines;
}

bool FeedFile(const std::string& path, OutputLines& lines) {
  file_system::Handle file;
  try {
    file = file_system::OpenForReading(path);
  } catch (const FileAccessError& error) {
    if (error.code() == kFileNotFound) return false;
    throw;
  }
  try {
    char buffer[65536];
    while (const std::size_t count = file_system::ReadSome(file, buffer, sizeof buffer, path)) {
      lines.Feed(std::string_view(buffer, count));
    }
  } catch (...) {
    file_system::CloseQuietly(file);
    throw;
  }
  file_system::Close(file, path);
  return true;
}

}  // namespace velmor::sweep
