#include "tests/support/text_lines.h"

namespace velmor::test {

namespace {

// The pieces between the line ends; a text that ends in a line end has no empty last line.
std::vector<std::string> SplitAt(std::string_view text, std::string_view lineEnd) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find(lineEnd, begin);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(begin));
      break;
    }
    lines.emplace_back(text.substr(begin, end - begin));
    begin = end + lineEnd.size();
  }
  return lines;
}

}  // namespace

std::vector<std::string> CrLfLines(std::string_view text) {
  return SplitAt(text, "\r\n");
}

std::vector<std::string> LfLines(std::string_view text) {
  return SplitAt(text, "\n");
}

std::string Slashed(std::string text) {
#ifdef _WIN32
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
#endif
  return text;
}

}  // namespace velmor::test
