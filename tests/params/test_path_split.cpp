/*
 * Checks splitting a path into directory and name, and joining them again, under Windows and POSIX
 * rules. The style is an argument, so both sets of rules are tested on either platform; only the
 * last test depends on the platform it is built for. Each case runs on narrow and on UTF-16 text,
 * and both must agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "params/path_split.h"

namespace velmor {
namespace {

struct SplitCase {
  const char* path;
  const char* directory;
  const char* name;
};

// A split is two offsets into the path, and the separator between them may belong to neither part.
// For "in\spec.dat" the directory ends at 2 and the name begins at 3. For "C:\spec.dat" both are
// 3, because the root keeps its separator.
void ExpectSplits(PathStyle style, const std::vector<SplitCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = c.path;
    const PathSplit split = SplitPath(path, style);
    EXPECT_EQ(path.substr(0, split.directoryEnd), c.directory);
    EXPECT_EQ(path.substr(split.nameBegin), c.name);
    // The same split for the window's UTF-16 text.
    const std::u16string wide(path.begin(), path.end());
    // The paths are plain ASCII, so each char becomes one UTF-16 unit and the offsets can be
    // compared directly.
    const PathSplit wideSplit = SplitPath(wide, style);
    EXPECT_EQ(wideSplit.directoryEnd, split.directoryEnd);
    EXPECT_EQ(wideSplit.nameBegin, split.nameBegin);
  }
}

// A separator is dropped from the directory only when it stands alone and isn't a root. In
// "C:\in\\spec.dat" the doubled one stays, and "C:spec.dat" splits after the colon with nothing
// dropped.
TEST(SplitPath, WindowsSplitsAtEitherSeparatorAndAfterADrive) {
  ExpectSplits(PathStyle::Windows,
               {
                   {"C:\\data\\in\\spec.dat", "C:\\data\\in", "spec.dat"},
                   {"C:\\spec.dat", "C:\\", "spec.dat"},  // a drive's root keeps its separator
                   {"C:spec.dat", "C:", "spec.dat"},      // the drive's current directory
                   {"C:/data/spec.dat", "C:/data", "spec.dat"},
                   {"C:/spec.dat", "C:/", "spec.dat"},
                   {"C:\\data/in\\spec.dat", "C:\\data/in", "spec.dat"},
                   {"C:\\data\\in/spec.dat", "C:\\data\\in", "spec.dat"},
                   {"\\\\server\\share\\spec.dat", "\\\\server\\share", "spec.dat"},
                   {"\\\\server\\share\\in\\spec.dat", "\\\\server\\share\\in", "spec.dat"},
                   {"//server/share/spec.dat", "//server/share", "spec.dat"},
                   {"\\spec.dat", "\\", "spec.dat"},  // the current drive's root
                   {"in\\spec.dat", "in", "spec.dat"},
                   {"C:\\data\\", "C:\\data", ""},
                   {"C:\\in\\\\spec.dat", "C:\\in\\\\", "spec.dat"},
                   {"spec.dat", "", "spec.dat"},
                   {"", "", ""},
               });
}

// Backslash and colon are ordinary name characters here, so "C:spec.dat" is all name and has an
// empty directory.
TEST(SplitPath, PosixSplitsAtSlashesOnly) {
  ExpectSplits(PathStyle::Posix, {
                                     {"/home/planner/in/spec.dat", "/home/planner/in", "spec.dat"},
                                     {"/spec.dat", "/", "spec.dat"},
                                     {"in/spec.dat", "in", "spec.dat"},
                                     {"in\\spec.dat", "", "in\\spec.dat"},
                                     {"C:spec.dat", "", "C:spec.dat"},
                                     {"//spec.dat", "//", "spec.dat"},
                                     {"/in/", "/in", ""},
                                 });
}

// An empty directory gives the bare name, with no separator that would turn it into a root path.
// Under POSIX a trailing backslash doesn't end a directory, so "C:\" still gets a slash.
TEST(JoinPath, JoinsWithTheStylesSeparatorUnlessOneEndsTheDirectory) {
  const struct {
    PathStyle style;
    const char* directory;
    const char* joined;
  } cases[] = {
      {PathStyle::Windows, "C:\\Users\\planner", "C:\\Users\\planner\\input.dat"},
      {PathStyle::Windows, "C:\\", "C:\\input.dat"},
      {PathStyle::Windows, "C:/data/", "C:/data/input.dat"},
      {PathStyle::Windows, "\\\\server\\share", "\\\\server\\share\\input.dat"},
      {PathStyle::Windows, "", "input.dat"},
      {PathStyle::Posix, "/home/planner", "/home/planner/input.dat"},
      {PathStyle::Posix, "/", "/input.dat"},
      {PathStyle::Posix, "C:\\", "C:\\/input.dat"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinPath(c.directory, "input.dat", c.style), c.joined) << c.directory;
    const std::string directory = c.directory;
    const std::u16string joined =
        JoinPath(std::u16string(directory.begin(), directory.end()), u"input.dat", c.style);
    // Narrowing back to char loses nothing, as the joined text is ASCII.
    EXPECT_EQ(std::string(joined.begin(), joined.end()), c.joined) << c.directory;
  }
}

// Leaving out the style argument must give the same result as the platform's own style.
TEST(NativePathStyle, IsThePlatforms) {
#ifdef _WIN32
  EXPECT_EQ(kNativePathStyle, PathStyle::Windows);
  EXPECT_EQ(JoinPath("C:\\Users\\planner", "input.dat"), "C:\\Users\\planner\\input.dat");
#else
  EXPECT_EQ(kNativePathStyle, PathStyle::Posix);
  EXPECT_EQ(JoinPath("/home/planner", "input.dat"), "/home/planner/input.dat");
#endif
}

}  // namespace
}  // namespace velmor
