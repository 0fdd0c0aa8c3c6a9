#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "failures.h"

namespace velmor {
namespace {

TEST(FileAccessError, CarriesTheMessageOfItsCode) {
  const std::pair<int, const char*> cases[] = {{2, "File not found"},
                                               {3, "Invalid filename"},
                                               {4, "Too many open files"},
                                               {5, "File access denied"},
                                               {106, "Invalid numeric input"},
                                               {28, "I/O error 28"},
                                               {0, "I/O error 0"},
                                               {-1, "I/O error -1"}};
  for (const auto& [code, message] : cases) {
    EXPECT_EQ(FileAccessMessage(code), message);
    const FileAccessError error(code);
    EXPECT_EQ(error.code(), code);
    EXPECT_STREQ(error.what(), message);
  }
}

class FileAccessCodeTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("velmor-failures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "plain.txt") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& tail) const { return (dir_ / tail).string(); }

  std::filesystem::path dir_;
};

TEST_F(FileAccessCodeTest, MapsTheSystemsErrorNumbers) {
#ifdef _WIN32
  GTEST_SKIP() << "errno values are not the system's numbers on Windows: see the Windows tests";
#endif
  EXPECT_EQ(FileAccessCode(ENOENT, Path("missing.dat")), 2);
  EXPECT_EQ(FileAccessCode(ENOENT, Path("nodir/missing.dat")), 3);
  // A regular file where a directory should be.
  EXPECT_EQ(FileAccessCode(ENOENT, Path("plain.txt/missing.dat")), 3);
  EXPECT_EQ(FileAccessCode(ENOTDIR, Path("plain.txt/missing.dat")), 3);
  EXPECT_EQ(FileAccessCode(ENOENT, ""), 3);
  EXPECT_EQ(FileAccessCode(EMFILE, Path("a")), 4);
  EXPECT_EQ(FileAccessCode(ENFILE, Path("a")), 4);
  EXPECT_EQ(FileAccessCode(EACCES, Path("a")), 5);
  EXPECT_EQ(FileAccessCode(EPERM, Path("a")), 5);
  EXPECT_EQ(FileAccessCode(EROFS, Path("a")), 5);
  EXPECT_EQ(FileAccessCode(ENOSPC, "/dev/full"), ENOSPC);
  EXPECT_EQ(FileAccessCode(EISDIR, Path("")), EISDIR);
  EXPECT_EQ(FileAccessMessage(FileAccessCode(ENOSPC, "/dev/full")),
            "I/O error " + std::to_string(ENOSPC));
}

TEST_F(FileAccessCodeTest, ABareNameIsLookedForInTheWorkingDirectory) {
  EXPECT_EQ(FileAccessCode(ENOENT, "velmor-surely-missing.dat"), 2);
  EXPECT_EQ(FileAccessCode(ENOENT, "/velmor-surely-missing.dat"), 2);
}

TEST_F(FileAccessCodeTest, AgreesWithARealFailedOpen) {
#ifdef _WIN32
  GTEST_SKIP() << "errno values are not the system's numbers on Windows: see the Windows tests";
#endif
  const std::string paths[] = {Path("missing.dat"), Path("nodir/x.dat"), Path("plain.txt/x.dat")};
  const int expected[] = {2, 3, 3};
  for (int i = 0; i < 3; ++i) {
    errno = 0;
    std::FILE* file = std::fopen(paths[i].c_str(), "rb");
    ASSERT_EQ(file, nullptr);
    EXPECT_EQ(FileAccessCode(errno, paths[i]), expected[i]) << paths[i];
  }
}

TEST(ErrorBoxText, AppendsAFullStopAfterALetterOrDigit) {
  const std::pair<const char*, const char*> cases[] = {
      {"File not found", "File not found."},
      {"I/O error 28", "I/O error 28."},
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"Done.", "Done."},
      {"Really?", "Really?."},  // '?' sorts after '.'
      {"Wait!", "Wait!"},       // '!' sorts before it
      {"dash-", "dash-"},
      {"slash/", "slash/."},
      {"", ""},
      {"caf\xC3\xA9", "caf\xC3\xA9."}};  // a byte above 127 sorts after '.'
  for (const auto& [message, shown] : cases) EXPECT_EQ(ErrorBoxText(message), shown);
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

TEST(FileSystemFailure, NamesTheFailureOrTheSystemsOwnNumber) {
#ifdef _WIN32
  GTEST_SKIP() << "errno values are not the system's numbers on Windows: see the Windows tests";
#endif
  const struct {
    int errnoValue;
    const char* message;
  } cases[] = {
      {EACCES, "File access denied"}, {EMFILE, "Too many open files"},
      {EIO, "I/O error 5"},  // EIO's number is the code of "access denied"; it must not read so
      {EINTR, "I/O error 4"},         {ENOSPC, "I/O error 28"},
      {EISDIR, "I/O error 21"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(FileSystemFailure(c.errnoValue, "/tmp/x").what(), c.message) << c.errnoValue;
  }
  EXPECT_STREQ(FileSystemFailure(ENOENT, "/tmp/velmor-no-such-file").what(), "File not found");
  EXPECT_STREQ(FileSystemFailure(ENOENT, "/velmor-no-dir/x").what(), "Invalid filename");
}

}  // namespace
}  // namespace velmor
