/*
 * Checks how a failed file operation becomes a code, a message and the text shown.
 * FileSystemFailure takes an errno value and the path concerned and gives a FileAccessError, whose
 * what() is the message of its code; FailureText then ends a message with a full stop where
 * needed. The path matters because ENOENT covers both a missing file and a missing directory. The
 * fixture therefore makes a real directory with one plain file in it, for paths of each kind.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "params/failures.h"

namespace velmor {
namespace {

// The named codes have texts of their own. Other numbers, 0 and negative ones included, fall back
// to "I/O error" and the number.
TEST(FileAccessError, CarriesTheMessageOfItsCode) {
  const std::pair<int, const char*> cases[] = {{kFileNotFound, "File not found"},
                                               {kInvalidFilename, "Invalid filename"},
                                               {kTooManyOpenFiles, "Too many open files"},
                                               {kFileAccessDenied, "File access denied"},
                                               {kInvalidNumericInput, "Invalid numeric input"},
                                               {kIsDirectory, "Is a directory, not a file"},
                                               {kNotRegularFile, "Not a regular file"},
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
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    dir_ =
        std::filesystem::temp_directory_path() / ("velmor-failures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test starts. It serves as a file standing where a path needs a directory.
    std::ofstream(dir_ / "plain.txt") << "x";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // An empty tail gives the directory itself with a trailing separator, which the EISDIR case
  // uses.
  std::string Path(const std::string& tail) const { return (dir_ / tail).string(); }

  std::filesystem::path dir_;
};

TEST_F(FileAccessCodeTest, MapsTheSystemsErrorNumbers) {
#ifdef _WIN32
  GTEST_SKIP() << "errno values are not the system's numbers on Windows: see the Windows tests";
#endif
  // The errno values are passed in, not provoked, so running out of file handles can be tested
  // without doing so. ENOENT appears with both outcomes: "File not found" if the parent directory
  // exists, "Invalid filename" if it does not or the path is empty. EISDIR keeps the system's
  // number and does not become kIsDirectory.
  const struct {
    int errnoValue;
    std::string path;
    int code;
  } cases[] = {
      {ENOENT, Path("missing.dat"), kFileNotFound},
      {ENOENT, Path("nodir/missing.dat"), kInvalidFilename},
      {ENOENT, Path("plain.txt/missing.dat"), kInvalidFilename},  // a file where a directory is
      {ENOTDIR, Path("plain.txt/missing.dat"), kInvalidFilename},
      {ENOENT, "", kInvalidFilename},
      {EMFILE, Path("a"), kTooManyOpenFiles},
      {ENFILE, Path("a"), kTooManyOpenFiles},
      {EACCES, Path("a"), kFileAccessDenied},
      {EPERM, Path("a"), kFileAccessDenied},
      {EROFS, Path("a"), kFileAccessDenied},
      {ENOSPC, "/dev/full", ENOSPC},  // no failure of its own: the system's number
      {EISDIR, Path(""), EISDIR},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileSystemFailure(c.errnoValue, c.path).code(), c.code)
        << c.errnoValue << " " << c.path;
  }
  EXPECT_EQ(std::string(FileSystemFailure(ENOSPC, "/dev/full").what()),
            "I/O error " + std::to_string(ENOSPC));
}

// A bare name has no directory part, and that must not count as a missing directory. For the
// second name the parent is the root, which exists.
TEST_F(FileAccessCodeTest, ABareNameIsLookedForInTheWorkingDirectory) {
  EXPECT_EQ(FileSystemFailure(ENOENT, "velmor-surely-missing.dat").code(), kFileNotFound);
  EXPECT_EQ(FileSystemFailure(ENOENT, "/velmor-surely-missing.dat").code(), kFileNotFound);
}

TEST_F(FileAccessCodeTest, AgreesWithARealFailedOpen) {
#ifdef _WIN32
  GTEST_SKIP() << "errno values are not the system's numbers on Windows: see the Windows tests";
#endif
  const std::string paths[] = {Path("missing.dat"), Path("nodir/x.dat"), Path("plain.txt/x.dat")};
  const int expected[] = {kFileNotFound, kInvalidFilename, kInvalidFilename};
  for (int i = 0; i < 3; ++i) {
    // fopen sets errno only when it fails, so clearing it first keeps an earlier call's value out
    // of the check.
    errno = 0;
    std::FILE* file = std::fopen(paths[i].c_str(), "rb");
    ASSERT_EQ(file, nullptr);
    EXPECT_EQ(FileSystemFailure(errno, paths[i]).code(), expected[i]) << paths[i];
  }
}

TEST(FailureText, AppendsAFullStopAfterALetterOrDigit) {
  // The last byte decides: one that sorts after '.' (46) gets a full stop, so '/' (47) and '?'
  // (63) do, while '-' (45) and '!' (33) do not. Bytes must compare as unsigned: 0xA9 is 169, but
  // -87 as a signed char, and would then get none. An empty message stays empty.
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
  for (const auto& [message, shown] : cases) EXPECT_EQ(FailureText(message), shown);
}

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
  // The same errno value gives two messages, as /tmp exists and /velmor-no-dir does not.
  EXPECT_STREQ(FileSystemFailure(ENOENT, "/tmp/velmor-no-such-file").what(), "File not found");
  EXPECT_STREQ(FileSystemFailure(ENOENT, "/velmor-no-dir/x").what(), "Invalid filename");
}

}  // namespace
}  // namespace velmor
