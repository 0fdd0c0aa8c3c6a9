#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "params/failures.h"
#include "params/text_file.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

struct SplitCase {
  std::string content;
  std::vector<std::string> lines;
};

TEST(SplitLines, EndsLinesAtCrLfCrOrLf) {
  const SplitCase cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"\r\n", {""}},
      {"\n", {""}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},              // a LF then a CR are two line ends
      {"a\r\n\nb", {"a", "", "b"}},            // only the LF right after a CR belongs to it
      {"a\r\r\n\n\r\n", {"a", "", "", ""}},    // empty lines in between stay
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},  // mixed line ends
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases) {
    const auto views = SplitLines(c.content);
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.lines)
        << testing::PrintToString(c.content);
  }
}

// Lines of every length up to a few times the width the scan takes at once, each line end
// at every position, and every other byte value inside a line.
TEST(SplitLines, FindsEachLineEndWhereverItFalls) {
  std::string bytes;
  for (int c = 0; c < 256; ++c) {
    if (c != '\r' && c != '\n') bytes += static_cast<char>(c);
  }
  for (const std::string end : {"\r\n", "\r", "\n"}) {
    for (std::size_t length = 0; length <= 50; ++length) {
      const std::string line = bytes.substr(length, length);
      const std::string content = line + end + line + end + "last";
      const auto views = SplitLines(content);
      EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()),
                (std::vector<std::string>{line, line, "last"}))
          << length << " " << testing::PrintToString(end);
    }
  }
}

TEST(JoinLines, EndsEveryLineWithCrLf) {
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(JoinLines({}), "");
}

TEST(ReadTextFile, ReadsEveryByteUpToTheFirstCtrlZ) {
  ScratchDir dir;
  // Larger than one read block, every byte value but Ctrl-Z.
  std::string big;
  for (int i = 0; big.size() < 300000; ++i) {
    const char c = static_cast<char>(i * 7 % 256);
    if (c != 26) big += c;
  }
  WriteBytes(dir / "big", big);
  EXPECT_EQ(ReadTextFile(dir / "big"), big);

  WriteBytes(dir / "stop", big + "\x1a" + "after");
  EXPECT_EQ(ReadTextFile(dir / "stop"), big);
  WriteBytes(dir / "empty", "");
  EXPECT_EQ(ReadTextFile(dir / "empty"), "");
}

TEST(ReadTextFile, FailsWithTheCodeOfTheFailure) {
  ScratchDir dir;
  WriteBytes(dir / "plain", "x");
  const std::pair<std::string, std::string> cases[] = {
      {dir / "missing.dat", "File not found"},
      {dir / "nodir/missing.dat", "Invalid filename"},
      {dir / "plain/below.dat", "Invalid filename"},
      {dir.path().string(), "Is a directory, not a file"},
#ifndef _WIN32
      // Read, they would never end, or block the open.
      {"/dev/zero", "Not a regular file"},
      {dir / "pipe", "Not a regular file"},
#endif
  };
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
#endif
  for (const auto& [path, message] : cases) {
    try {
      ReadTextFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const FileAccessError& error) {
      EXPECT_STREQ(error.what(), message.c_str()) << path;
    }
  }
}

TEST(ReplaceFileContent, CreatesOrReplacesWithTheExactBytesAndLeavesNothingElse) {
  ScratchDir dir;
  const std::string content = "Caf\xc3\xa9 \xff\xfe\r\nline\n\r\n";
  ReplaceFileContent(dir / "new.dat", content);
  EXPECT_EQ(ReadBytes(dir / "new.dat"), content);

  WriteBytes(dir / "old.dat", std::string(100000, 'x'));
  ReplaceFileContent(dir / "old.dat", "short");
  EXPECT_EQ(ReadBytes(dir / "old.dat"), "short");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"new.dat", "old.dat"}));
}

TEST(ReplaceFileContent, KeepsTheTargetsPermissionBits) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows files have attributes, not permission bits: see the Windows save tests";
#else
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ReplaceFileContent(path, "new");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  // A new file gets the usual mode of a new file: 0666 less the umask.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ReplaceFileContent(dir / "fresh.dat", "x");
  ASSERT_EQ(::stat((dir / "fresh.dat").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
#endif
}

TEST(ReplaceFileContent, WritesThroughSymbolicLinksToTheFileTheyName) {
#ifdef _WIN32
  GTEST_SKIP() << "a link to a file not there yet cannot be followed on Windows: see the Windows "
                  "save tests";
#endif
  ScratchDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.path() / "real");
  WriteBytes(dir / "real/input.dat", "old");
  fs::create_symlink("real/input.dat", dir.path() / "hop");     // relative
  fs::create_symlink(dir.path() / "hop", dir.path() / "link");  // absolute, to a link
  ReplaceFileContent(dir / "link", "new");
  EXPECT_EQ(ReadBytes(dir / "real/input.dat"), "new");
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "hop"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"hop", "link", "real"}));

  // A link to a file not there yet creates that file.
  fs::create_symlink("real/later.dat", dir.path() / "dangling");
  ReplaceFileContent(dir / "dangling", "made");
  EXPECT_EQ(ReadBytes(dir / "real/later.dat"), "made");
}

}  // namespace
}  // namespace velmor
