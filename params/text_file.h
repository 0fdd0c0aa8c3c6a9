#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// The whole content of a parameter file up to (not including) the first Ctrl-Z.
// Throws FileAccessError when it cannot be opened or read.
std::string ReadTextFile(const std::string& path);

// A parameter file's bytes split at its first Ctrl-Z: the text before it, and the tail from
// the Ctrl-Z on (the Ctrl-Z included; empty when the file has none).
struct TextAndTail {
  std::string text;
  std::string tail;
};
// Throws FileAccessError.
TextAndTail ReadTextAndTail(const std::string& path);
// Every byte of the file, a Ctrl-Z and what follows it included. Throws FileAccessError.
std::string ReadFileBytes(const std::string& path);
TextAndTail SplitAtCtrlZ(std::string content);

// How many lines of `text` end before its last character: the 0-based number of the line a
// byte appended to `text` falls on.
std::size_t LinesBefore(std::string_view text);

// Splits content into lines: a line ends at CR LF, at a CR alone or at a LF alone. Empty
// content yields one empty line; content that ends with a line end yields no trailing empty
// line.
std::vector<std::string_view> SplitLines(std::string_view content);

// Joins lines, each followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
// Joins lines with CR LF between them and none after the last: kept lines as the freeform
// writer takes them.
std::string JoinKeptLines(const std::vector<std::string>& lines);

// Replaces `path` with `content` only after a complete, flushed write of a file beside it;
// on any failure the previous file is whole and no partial file is left. Writes through a
// symbolic link to the file it names and keeps the target's permissions.
// Throws FileAccessError.
void ReplaceFileContent(const std::string& path, std::string_view content);

}  // namespace velmor
