/*
 * Reads parameter files into strings, splits and joins their lines, and hands replacement content
 * to the file system layer. TextFileReader delivers blocks from a file or from memory, and
 * ReadWhole gathers them into one string, with or without stopping at a Ctrl-Z. The line functions
 * work on text already in memory, and SplitLines returns views into its argument, which must
 * outlive them.
 */
#include "params/text_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include "params/file_system.h"
#include "params/file_write_fault.h"
#include "params/line_ends_p.h"
#include "params/text_file_reader_p.h"

namespace velmor {

namespace {

constexpr char kCtrlZ = 26;

}  // namespace

// ---- reading ----

TextFileReader::TextFileReader(const std::string& path, bool stopAtCtrlZ)
    : path_(path), file_(file_system::OpenForReading(path)), stopAtCtrlZ_(stopAtCtrlZ) {}

// No handle is opened here, so Close and the destructor have nothing to close. Only a view is
// kept: the bytes must outlive the reader.
TextFileReader::TextFileReader(InMemory memory, bool stopAtCtrlZ)
    : stopAtCtrlZ_(stopAtCtrlZ), memory_(memory.bytes) {}

TextFileReader::~TextFileReader() {
  if (file_ != file_system::kNoHandle) file_system::CloseQuietly(file_);
}

std::size_t TextFileReader::Read(char* destination, std::size_t capacity) {
  // The end is sticky, while a zero capacity returns 0 without marking it.
  if (atEnd_ || capacity == 0) return 0;
  std::size_t size = 0;
  if (memory_) {
    size = std::min(capacity, memory_->size());
    std::memcpy(destination, memory_->data(), size);
    memory_->remove_prefix(size);
  } else {
    size = file_system::ReadSome(file_, destination, capacity, path_);
  }
  if (size == 0) {
    atEnd_ = true;
    return 0;
  }
  if (!stopAtCtrlZ_) return size;
  if (const void* stop = std::memchr(destination, kCtrlZ, size)) {
    // Bytes after the Ctrl-Z are already in the destination, but the count leaves them out: a
    // block of "ab", Ctrl-Z, "cd" returns 2, and the next call returns 0.
    atEnd_ = true;
    return static_cast<std::size_t>(static_cast<const char*>(stop) - destination);
  }
  return size;
}

std::size_t TextFileReader::SizeHint() const {
  if (memory_) return memory_->size();
  return file_system::SizeHint(file_);
}

void TextFileReader::Close() {
  const file_system::Handle file = file_;
  // The handle is cleared before closing, so that if the close throws, the destructor does not
  // close it a second time.
  file_ = file_system::kNoHandle;
  if (file != file_system::kNoHandle) file_system::Close(file, path_);
}

namespace {

std::string ReadWhole(const std::string& path, bool stopAtCtrlZ) {
  TextFileReader file(path, stopAtCtrlZ);
  std::string content;
  // One block more than the size, so that the end is seen without growing.
  std::size_t room = file.SizeHint() + TextFileReader::kBlockSize;
  content.resize(room);
  std::size_t used = 0;
  for (;;) {
    // A full buffer must grow first: Read returns 0 for zero capacity, which the loop would take
    // for the end of the file.
    if (used == content.size()) content.resize(content.size() * 2);
    const std::size_t count = file.Read(content.data() + used, content.size() - used);
    if (count == 0) break;
    used += count;
  }
  file.Close();
  content.resize(used);
  return content;
}

}  // namespace

std::string ReadTextFile(const std::string& path) {
  return ReadWhole(path, true);
}

std::string ReadFileBytes(const std::string& path) {
  return ReadWhole(path, false);
}

TextAndTail ReadTextAndTail(const std::string& path) {
  return SplitAtCtrlZ(ReadFileBytes(path));
}

TextAndTail SplitAtCtrlZ(std::string content) {
  TextAndTail split;
  const std::size_t at = content.find(kCtrlZ);
  if (at != std::string::npos) {
    // The tail is copied out before the resize discards it.
    split.tail = content.substr(at);
    content.resize(at);
  }
  split.text = std::move(content);
  return split;
}

std::size_t LinesBefore(std::string_view text) {
  if (text.empty()) return 0;
  // "a\nb" splits into two lines and gives 1; "a\n" splits into one, already ended, and gives 1 as
  // well.
  return SplitLines(text).size() - (IsLineEnd(text.back()) ? 0 : 1);
}

std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  const char* at = content.data();
  const char* const end = at + content.size();
  while (at != end) {
    const char* const stop = FindLineEnd(at, end);
    lines.emplace_back(at, static_cast<std::size_t>(stop - at));
    if (stop == end) break;
    at = stop + 1;
    // CR LF counts as one end, so "a\r\nb" gives two lines, not three.
    if (*stop == '\r' && at != end && *at == '\n') ++at;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string JoinKeptLines(const std::vector<std::string>& lines) {
  std::string text = JoinLines(lines);
  // Drops the last CR LF. No lines at all and a single empty line both give empty text.
  if (!text.empty()) text.resize(text.size() - 2);
  return text;
}

// ---- replacing ----

namespace file_write_fault {

namespace {
Hook& Installed() {
  static Hook hook;
  return hook;
}
}  // namespace

void Set(Hook hook) {
  Installed() = std::move(hook);
}

int InjectedAt(Step step) {
  const Hook& hook = Installed();
  return hook ? hook(step) : 0;
}

}  // namespace file_write_fault

std::string file_system::RandomSuffix() {
  std::random_device device;
  // Two 32-bit draws fill 64 bits, printed as 16 zero-padded hex digits plus the terminator.
  const auto value = (static_cast<unsigned long long>(device()) << 32) | device();
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", value);
  return text;
}

void ReplaceFileContent(const std::string& path, std::string_view content) {
  file_system::ReplaceContent(path, content);
}

}  // namespace velmor
