#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// How a platform separates the parts of a path: '/' on POSIX systems; '\' and '/' on Windows,
// where a ':' also ends a drive's name.
enum class PathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::Windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::Posix;
#endif

// Where a full path splits at its last separator: the directory is [0, directoryEnd), the bare
// file name [nameBegin, end). A directory separator is dropped from the directory unless it is
// the first character or follows another separator (a ':' included), so a file in a root gives
// the root with its separator and a deeper file its directory without one; a ':' stays. A path
// without a separator is a bare name in an empty directory.
struct PathSplit {
  std::size_t directoryEnd = 0;
  std::size_t nameBegin = 0;
};

PathSplit SplitPath(std::string_view path, PathStyle style = kNativePathStyle);
PathSplit SplitPath(std::u16string_view path, PathStyle style = kNativePathStyle);

// The directory part and the bare name of `path`, as SplitPath splits it.
std::string_view DirectoryOf(std::string_view path, PathStyle style = kNativePathStyle);
std::string_view NameOf(std::string_view path, PathStyle style = kNativePathStyle);

// `name` in `directory`, joined by the style's separator ('\' on Windows) unless the directory
// ends with a separator already; an empty directory gives the bare name.
std::string JoinPath(std::string_view directory, std::string_view name,
                     PathStyle style = kNativePathStyle);
std::u16string JoinPath(std::u16string_view directory, std::u16string_view name,
                        PathStyle style = kNativePathStyle);

}  // namespace velmor
