/*
 * Checks that a failed save reports the expected message and leaves what was on disk untouched.
 * Some failures are real, such as missing directories, devices and permissions; others are
 * injected through WriteFaultScope, whose callback is asked with the Step at hand and returns an
 * errno value to fail it or 0 to let it pass. Most tests then compare the old bytes and the
 * directory listing, since a partial file left behind would show up as an extra name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "params/failures.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/text_file.h"
#include "tests/support/failure_message.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using file_write_fault::Step;
using test::FailureMessage;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;
using test::WriteFaultScope;

// The CR LF ends and the bytes that are not valid UTF-8 make any conversion of text or line ends
// show up in the byte comparison.
const std::string kPrevious = "previous content\r\n\xe9\xff\r\n";

TEST(WriteFailures, BadTargetsFailWithTheirCodeAndTouchNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows paths and codes: see the Windows save tests";
#endif
  ScratchDir dir;
  WriteBytes(dir / "plain", kPrevious);
  std::filesystem::create_directories(dir.path() / "folder");
  const std::pair<std::string, std::string> cases[] = {
      {dir / "nodir/input.dat", "Invalid filename"},
      {dir / "plain/input.dat", "Invalid filename"},  // a file where a directory should be
      {"", "Invalid filename"},
      // A directory where the file should be.
      {dir / "folder", "Is a directory, not a file"},
      {dir / "folder/", "Is a directory, not a file"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FailureMessage([&] { ReplaceFileContent(c.first, "new"); }), c.second) << c.first;
  }
  EXPECT_EQ(ReadBytes(dir / "plain"), kPrevious);
  // Names() lists the top level only, so a file left inside the folder would be missed without
  // this check.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "plain"}));
}

// One injected failure: the step that fails, the errno value it fails with and the message the
// save must report for it.
struct FaultCase {
  Step step;
  int error;
  std::string message;
};

// Every step of a save that can fail leaves the previous file whole and no partial file.
TEST(WriteFailures, AFaultAtAnyStepKeepsThePreviousFile) {
#ifdef _WIN32
  GTEST_SKIP() << "errno values and permission bits: the Windows save tests inject Windows codes";
#else
  // The numbers in the messages are the errno values of Linux: ENOSPC is 28, EDQUOT 122 and EXDEV
  // 18. Codes with a wording of their own, such as EACCES, show no number.
  const FaultCase cases[] = {
      {Step::Create, EACCES, "File access denied"}, {Step::Create, EMFILE, "Too many open files"},
      {Step::Write, ENOSPC, "I/O error 28"},        {Step::Sync, EDQUOT, "I/O error 122"},
      {Step::Close, ENOSPC, "I/O error 28"},        {Step::Rename, EXDEV, "I/O error 18"},
  };
  for (const auto& c : cases) {
    // A fresh directory for each case keeps the leftovers of one from being blamed on the next.
    ScratchDir dir;
    const std::string path = dir / "input.dat";
    WriteBytes(path, kPrevious);
    // 0604 is a mode that a newly created file would hardly get from a usual umask, so a file made
    // anew instead of kept would be noticed below.
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    WriteFaultScope fault([&](Step step) { return step == c.step ? c.error : 0; });
    EXPECT_EQ(FailureMessage([&] { ReplaceFileContent(path, "new content"); }), c.message)
        << static_cast<int>(c.step);
    EXPECT_EQ(ReadBytes(path), kPrevious);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 07777, 0604u);
  }
#endif
}

TEST(WriteFailures, DiskFullPartWayThroughALargeFile) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  WriteBytes(path, kPrevious);
  // Counts Write steps only: the callback tests the step first, so the other steps never reach the
  // increment.
  int writes = 0;
  // The first megabyte goes out, then the disk is full.
  WriteFaultScope fault(
      [&](Step step) { return step == Step::Write && ++writes == 2 ? ENOSPC : 0; });
  // 3 << 20 is 3145728 bytes, enough to need more than one write.
  EXPECT_EQ(FailureMessage([&] { ReplaceFileContent(path, std::string(3 << 20, 'x')); }),
            "I/O error 28");
  // Exactly two: the save must give up at the first failed write, neither retrying nor going on to
  // the rest.
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(ReadBytes(path), kPrevious);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
}

TEST(WriteFailures, BothWritersReportAndKeepThePreviousFile) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  WriteBytes(path, kPrevious);
  // Stays in force to the end of the test, so it covers both writers and the save to a new name as
  // well.
  WriteFaultScope fault([](Step step) { return step == Step::Write ? ENOSPC : 0; });
  TRunParameters params;
  EXPECT_EQ(FailureMessage([&] { WriteFreeformFile(params, {}, path, "note", true, true); }),
            "I/O error 28");
  EXPECT_EQ(FailureMessage([&] { WriteFormattedFile(params, {}, path); }), "I/O error 28");
  EXPECT_EQ(ReadBytes(path), kPrevious);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});

  // A save of a file that did not exist leaves no file at all.
  EXPECT_EQ(FailureMessage([&] { WriteFormattedFile(params, {}, dir / "new.dat"); }),
            "I/O error 28");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
}

#ifndef _WIN32
// A device or a pipe is neither replaced nor written into: that would be no save.
TEST(WriteFailures, DevicesAndPipesAreRefused) {
  // Writing to /dev/full fails with ENOSPC, so a save that wrote into the device would report "I/O
  // error 28" instead of the refusal expected below. Systems without that device skip the test.
  struct stat info {};
  if (::stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) {
    GTEST_SKIP() << "no /dev/full here";
  }
  ScratchDir dir;
  std::filesystem::create_symlink("/dev/full", dir.path() / "link");
  // Opening a pipe for writing blocks while nobody reads it, so a save that simply opened this one
  // would hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  TRunParameters params;
  for (const std::string& path : {std::string("/dev/full"), dir / "link", dir / "pipe"}) {
    EXPECT_EQ(FailureMessage([&] { WriteFreeformFile(params, {}, path, "", true, true); }),
              "Not a regular file")
        << path;
    EXPECT_EQ(FailureMessage([&] { WriteFormattedFile(params, {}, path); }), "Not a regular file")
        << path;
  }
  // A save that renamed a new file over the device or the link would have turned it into a regular
  // file, which the messages alone would not reveal.
  ASSERT_EQ(::stat("/dev/full", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link", "pipe"}));
}
#endif

// Only meaningful for a user that permissions bind; root writes anything.
TEST(WriteFailures, AReadOnlyFileIsNotReplaced) {
#ifndef _WIN32
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
#endif
  ScratchDir dir;
  const auto path = dir / "input.dat";
  WriteBytes(path, kPrevious);
  // Replaces all permission bits, leaving mode 0400. On POSIX a rename needs write permission on
  // the directory, not on the file it replaces, and this directory stays writable; the refusal
  // therefore has to come from looking at the file itself.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  TRunParameters params;
  EXPECT_EQ(FailureMessage([&] { WriteFormattedFile(params, {}, path); }), "File access denied");
  EXPECT_EQ(ReadBytes(path), kPrevious);
  // Windows removes no read-only file with its directory.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace velmor
