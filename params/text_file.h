#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// The whole content of a parameter file up to (not including) the first Ctrl-Z.
// Throws FileAccessError when it cannot be opened or read.
std::string ReadTextFile(const std::string& path);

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
