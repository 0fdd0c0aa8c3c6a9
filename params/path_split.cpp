/*
 * Splits paths at their last separator and joins them again, with one template for both narrow and
 * UTF-16 text behind the public overloads. The style is a parameter, so Windows rules can be
 * applied on any platform.
 */
#include "params/path_split.h"

namespace velmor {
namespace {

template <class Char>
bool IsDirectorySeparator(Char c, PathStyle style) {
  return c == Char('/') || (style == PathStyle::Windows && c == Char('\\'));
}

template <class Char>
bool IsSeparator(Char c, PathStyle style) {
  return IsDirectorySeparator(c, style) || (style == PathStyle::Windows && c == Char(':'));
}

template <class Char>
PathSplit Split(std::basic_string_view<Char> path, PathStyle style) {
  // Walks back until the character before `last` is a separator, so `last` is where the name
  // begins; 0 means none was found.
  std::size_t last = path.size();
  while (last > 0 && !IsSeparator(path[last - 1], style)) --last;
  if (last == 0) return {0, 0};
  const std::size_t separator = last - 1;
  // On Windows "C:\a\b" gives "C:\a", but "C:\a" keeps its separator and gives "C:\", because a
  // ':' precedes it. The test for 0 comes first and guards the index separator - 1.
  const bool keep = !IsDirectorySeparator(path[separator], style) || separator == 0 ||
                    IsSeparator(path[separator - 1], style);
  return {keep ? last : separator, last};
}

template <class Char>
std::basic_string<Char> Join(std::basic_string_view<Char> directory,
                             std::basic_string_view<Char> name, PathStyle style) {
  std::basic_string<Char> joined(directory);
  if (!joined.empty() && !IsDirectorySeparator(joined.back(), style)) {
    joined += style == PathStyle::Windows ? Char('\\') : Char('/');
  }
  joined += name;
  return joined;
}

}  // namespace

PathSplit SplitPath(std::string_view path, PathStyle style) {
  return Split(path, style);
}

PathSplit SplitPath(std::u16string_view path, PathStyle style) {
  return Split(path, style);
}

std::string_view DirectoryOf(std::string_view path, PathStyle style) {
  // The result is a view into `path` and must not outlive its characters.
  return path.substr(0, SplitPath(path, style).directoryEnd);
}

std::string_view NameOf(std::string_view path, PathStyle style) {
  return path.substr(SplitPath(path, style).nameBegin);
}

std::string JoinPath(std::string_view directory, std::string_view name, PathStyle style) {
  return Join(directory, name, style);
}

std::u16string JoinPath(std::u16string_view directory, std::u16string_view name, PathStyle style) {
  return Join(directory, name, style);
}

}  // namespace velmor
