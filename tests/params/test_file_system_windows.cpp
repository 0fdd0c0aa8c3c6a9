// The core's file handling on Windows: UTF-16 names at the system calls, the system's error
// codes, and the save's replace while another program holds the file.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"
#include "params/text_file.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using file_write_fault::Step;
using test::ScratchDir;
using test::WriteFaultScope;

const std::string kPrevious = "previous content\r\n\xe9\xff\r\n";

std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FileAccessError& error) {
    return error.what();
  }
  return "no failure";
}

// A name of the core (UTF-8) for `name` in `dir`, joined with a back-slash.
std::string In(const ScratchDir& dir, const std::string& name) {
  return file_system::CoreName(dir.path()) + "\\" + name;
}

std::wstring Wide(const std::string& utf8) {
  return file_system::NativePath(utf8).native();
}

// What the file holds, read by its UTF-16 name past the core.
std::string ContentOf(const std::string& name) {
  const HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "<cannot open: " + std::to_string(GetLastError()) + ">";
  std::string content;
  char buffer[4096];
  DWORD count = 0;
  while (ReadFile(file, buffer, sizeof buffer, &count, nullptr) && count > 0) {
    content.append(buffer, count);
  }
  CloseHandle(file);
  return content;
}

void Put(const std::string& name, const std::string& content) {
  const HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
  DWORD count = 0;
  ASSERT_TRUE(WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &count, nullptr));
  CloseHandle(file);
}

// Another program's handle on a file, with the sharing it allows.
class HeldOpen {
 public:
  HeldOpen(const std::string& name, DWORD access, DWORD share)
      : handle_(
            CreateFileW(Wide(name).c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~HeldOpen() { CloseHandle(handle_); }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(WindowsFailures, TheNamedCodesAreTheSystemsOwn) {
  const std::pair<DWORD, const char*> cases[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "Invalid filename"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_SHARING_VIOLATION, "I/O error 32"},
      {ERROR_DISK_FULL, "I/O error 112"},
      {ERROR_INVALID_NAME, "I/O error 123"},
      // The system's 106 is no bad number in a formatted file.
      {ERROR_SEM_USER_LIMIT, "I/O error 106"},
  };
  for (const auto& [error, message] : cases) {
    EXPECT_STREQ(FileSystemFailure(static_cast<int>(error), "C:\\x").what(), message) << error;
    EXPECT_EQ(FileSystemFailure(static_cast<int>(error), "C:\\x").code(), static_cast<int>(error));
  }
}

TEST(WindowsFailures, ARealOpenFailsWithItsCode) {
  ScratchDir dir;
  Put(In(dir, "plain"), "x");
  const std::pair<std::string, std::string> cases[] = {
      {In(dir, "missing.dat"), "File not found"},
      {In(dir, "nodir\\missing.dat"), "Invalid filename"},
      {In(dir, "nodir/missing.dat"), "Invalid filename"},
      {In(dir, "plain\\below.dat"), "Invalid filename"},
      {file_system::CoreName(dir.path()), "Is a directory, not a file"},
      {"", "Invalid filename"},
      {In(dir, "a<b.dat"), "I/O error 123"},  // no character of a Windows name
      {"NUL", "Not a regular file"},          // a device
  };
  for (const auto& [path, message] : cases) {
    EXPECT_EQ(FailureOf([&] { ReadTextFile(path); }), message) << path;
  }
}

// The standard library's errors arrive in errno terms; they name the same failures.
TEST(WindowsFailures, StandardLibraryErrorsNameTheirFailure) {
  ScratchDir dir;
  std::error_code error;
  std::filesystem::directory_iterator(dir.path() / "missing", error);
  ASSERT_TRUE(error);
  EXPECT_STREQ(FileSystemFailure(error, In(dir, "missing")).what(), "File not found");
  std::filesystem::directory_iterator(dir.path() / "nodir" / "missing", error);
  ASSERT_TRUE(error);
  EXPECT_STREQ(FileSystemFailure(error, In(dir, "nodir\\missing")).what(), "Invalid filename");
}

TEST(WindowsNames, ANameOutsideTheCodePageIsWrittenAndReadBack) {
  ScratchDir dir;
  // é and ñ are in the ANSI code page of western Windows, the Greek and the Han are not.
  const std::string directory = In(dir, "R\xc3\xa9serve");
  ASSERT_TRUE(std::filesystem::create_directory(file_system::NativePath(directory)));
  for (const std::string name :
       {"\xc3\xb1"
        "and\xc3\xba.dat",
        "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1.dat", "\xe6\x95\xb0\xe6\x8d\xae.dat"}) {
    SCOPED_TRACE(name);
    const std::string path = directory + "/" + name;
    ReplaceFileContent(path, "first");
    ReplaceFileContent(path, kPrevious);
    EXPECT_EQ(ReadTextFile(path), kPrevious);
    EXPECT_EQ(ContentOf(path), kPrevious);
  }
  // The system lists exactly those names, not their bytes in another code page.
  EXPECT_EQ(test::EntryNames(file_system::NativePath(directory)),
            (std::vector<std::string>{"\xc3\xb1"
                                      "and\xc3\xba.dat",
                                      "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1.dat",
                                      "\xe6\x95\xb0\xe6\x8d\xae.dat"}));

  // Both writers and the freeform reader take such a name too.
  const std::string input = directory + "\\input.dat";
  TRunParameters params;
  params.repeats = 7;
  WriteFreeformFile(params, {}, input, "", false, false);
  TRunParameters read;
  ReadFreeformFile(read, input, nullptr);
  EXPECT_EQ(read.repeats, 7);
  WriteFormattedFile(params, {}, input);
  EXPECT_EQ(ContentOf(input).rfind("3.1\r\n", 0), 0u);
}

// A file that a program of the ANSI code page wrote names its files in that code page.
TEST(WindowsNames, ANameThatIsNoUtf8IsTakenInTheAnsiCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the test's name is in code page 1252";
  ScratchDir dir;
  Put(In(dir, "r\xc3\xa9serve.dat"), "saved");
  EXPECT_EQ(ReadTextFile(In(dir, "r\xe9serve.dat")), "saved");
}

TEST(WindowsPaths, ForwardSlashesAndDriveLettersOpenTheSameFile) {
  ScratchDir dir;
  const std::string back = In(dir, "input.dat");
  ASSERT_EQ(back[1], ':');  // the scratch directory is on a drive
  std::string forward = back;
  std::replace(forward.begin(), forward.end(), '\\', '/');
  ReplaceFileContent(forward, "through slashes");
  EXPECT_EQ(ReadTextFile(back), "through slashes");
  ReplaceFileContent("\\\\?\\" + back, "through the long form");
  EXPECT_EQ(ReadTextFile(forward), "through the long form");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
}

struct HoldCase {
  DWORD access;
  DWORD share;
  const char* what;
};

// Another program that holds the target open without letting others write it, or put another
// file in its place, makes the save fail before anything is written.
TEST(WindowsSave, ATargetHeldOpenByAnotherProgramIsNotTouched) {
  const HoldCase cases[] = {
      {GENERIC_READ, 0, "read, no sharing"},
      {GENERIC_READ, FILE_SHARE_READ, "read, sharing reads"},
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, "no delete sharing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const std::string path = In(dir, "input.dat");
    Put(path, kPrevious);
    {
      HeldOpen other(path, c.access, c.share);
      ASSERT_TRUE(other.held());
      TRunParameters params;
      EXPECT_EQ(FailureOf([&] { WriteFreeformFile(params, {}, path, "", false, false); }),
                "I/O error 32");
      EXPECT_EQ(FailureOf([&] { WriteFormattedFile(params, {}, path); }), "I/O error 32");
      EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
    }
    EXPECT_EQ(ContentOf(path), kPrevious);
  }
}

// Another program that opens the file after the save's check, just before the replace: the
// system's replace fails and leaves both files as they were; the new one is removed.
TEST(WindowsSave, AHolderThatComesLateMakesTheReplaceFailCleanly) {
  ScratchDir dir;
  const std::string path = In(dir, "input.dat");
  Put(path, kPrevious);
  std::unique_ptr<HeldOpen> late;
  WriteFaultScope opener([&](Step step) {
    if (step == Step::Rename) {
      late = std::make_unique<HeldOpen>(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    }
    return 0;
  });
  const std::string failure = FailureOf([&] { ReplaceFileContent(path, "new"); });
  ASSERT_TRUE(late && late->held());
  EXPECT_EQ(failure.rfind("I/O error ", 0), 0u) << failure;
  late.reset();
  EXPECT_EQ(ContentOf(path), kPrevious);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
}

// A reader that lets others write and delete does not stand in the way. It goes on reading the
// previous content, which keeps a name beside the target until that reader closes it.
TEST(WindowsSave, AReaderThatSharesEverythingDoesNotStopTheSave) {
  ScratchDir dir;
  const std::string path = In(dir, "input.dat");
  Put(path, kPrevious);
  {
    HeldOpen other(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(other.held());
    ReplaceFileContent(path, "new");
    EXPECT_EQ(ContentOf(path), "new");
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
}

TEST(WindowsSave, ReadingDoesNotLockOthersOut) {
  ScratchDir dir;
  const std::string path = In(dir, "input.dat");
  Put(path, "BLM 1\r\n");
  // While the core reads, another program may still write the file.
  HeldOpen writer(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
  ASSERT_TRUE(writer.held());
  EXPECT_EQ(ReadTextFile(path), "BLM 1\r\n");
}

// An input file that another program keeps to itself (a spreadsheet program does so).
TEST(WindowsSave, AFileHeldWithoutSharingFailsToReadAsHeldElsewhere) {
  ScratchDir dir;
  const std::string path = In(dir, "spec.dat");
  Put(path, "id,type\r\n");
  HeldOpen other(path, GENERIC_READ | GENERIC_WRITE, 0);
  ASSERT_TRUE(other.held());
  try {
    ReadTextFile(path);
    ADD_FAILURE() << "read";
  } catch (const FileAccessError& error) {
    EXPECT_STREQ(error.what(), "I/O error 32");
    EXPECT_TRUE(file_system::HeldOpenElsewhere(error.code()));
  }
  EXPECT_FALSE(file_system::HeldOpenElsewhere(ERROR_ACCESS_DENIED));
}

TEST(WindowsSave, KeepsTheTargetsAttributesAndRefusesAReadOnlyOne) {
  ScratchDir dir;
  const std::string path = In(dir, "input.dat");
  Put(path, kPrevious);
  ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
  ReplaceFileContent(path, "new");
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_ARCHIVE);  // changed since the last backup
  EXPECT_EQ(ContentOf(path), "new");

  ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(FailureOf([&] { ReplaceFileContent(path, "newer"); }), "File access denied");
  EXPECT_EQ(ContentOf(path), "new");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
  SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsSave, BadTargetsFailWithTheSystemsCodeAndTouchNothing) {
  ScratchDir dir;
  Put(In(dir, "plain"), kPrevious);
  ASSERT_TRUE(std::filesystem::create_directory(dir.path() / "folder"));
  const std::pair<std::string, std::string> cases[] = {
      {In(dir, "nodir\\input.dat"), "Invalid filename"},
      {In(dir, "plain\\input.dat"), "Invalid filename"},  // a file where a directory should be
      {"", "Invalid filename"},
      {In(dir, "folder"), "Is a directory, not a file"},  // where the file should be
      {In(dir, "folder\\"), "Is a directory, not a file"},
      {In(dir, "folder/"), "Is a directory, not a file"},
  };
  for (const auto& [path, message] : cases) {
    EXPECT_EQ(FailureOf([&] { ReplaceFileContent(path, "new"); }), message) << path;
  }
  EXPECT_EQ(ContentOf(In(dir, "plain")), kPrevious);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "folder"));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder", "plain"}));
}

struct FaultCase {
  Step step;
  DWORD error;
  std::string message;
};

// Every step of a save that can fail leaves the previous file whole, with its attributes, and
// no partial file.
TEST(WindowsSave, AFaultAtAnyStepKeepsThePreviousFile) {
  const FaultCase cases[] = {
      {Step::Create, ERROR_ACCESS_DENIED, "File access denied"},
      {Step::Create, ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {Step::Write, ERROR_DISK_FULL, "I/O error 112"},
      {Step::Sync, ERROR_HANDLE_DISK_FULL, "I/O error 39"},
      {Step::Close, ERROR_DISK_FULL, "I/O error 112"},
      {Step::Rename, ERROR_SHARING_VIOLATION, "I/O error 32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    ScratchDir dir;
    const std::string path = In(dir, "input.dat");
    Put(path, kPrevious);
    ASSERT_TRUE(SetFileAttributesW(Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
    WriteFaultScope fault(
        [&](Step step) { return step == c.step ? static_cast<int>(c.error) : 0; });
    EXPECT_EQ(FailureOf([&] { ReplaceFileContent(path, "new content"); }), c.message);
    EXPECT_EQ(ContentOf(path), kPrevious);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
    EXPECT_TRUE(GetFileAttributesW(Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);

    // A new file is not left behind either.
    EXPECT_EQ(FailureOf([&] { ReplaceFileContent(In(dir, "new.dat"), "x"); }), c.message);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"input.dat"});
  }
}

TEST(WindowsSave, WritesThroughASymbolicLinkToTheFileItNames) {
  ScratchDir dir;
  ASSERT_TRUE(std::filesystem::create_directory(dir.path() / "real"));
  const std::string real = In(dir, "real\\input.dat");
  Put(real, "old");
  const std::string link = In(dir, "link");
  const bool made = CreateSymbolicLinkW(Wide(link).c_str(), Wide(real).c_str(),
                                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
                    (GetFileAttributesW(Wide(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) &&
                    GetFileAttributesW(Wide(link).c_str()) != INVALID_FILE_ATTRIBUTES;
  if (!made) GTEST_SKIP() << "this system makes no symbolic links for this user";
  ReplaceFileContent(link, "new");
  EXPECT_EQ(ContentOf(real), "new");
  EXPECT_TRUE(GetFileAttributesW(Wide(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A device is written where it is, never replaced.
// A device takes no parameter file: a save into it would be none.
TEST(WindowsSave, TheNullDeviceIsRefused) {
  TRunParameters params;
  EXPECT_EQ(FailureOf([&] { WriteFreeformFile(params, {}, "NUL", "", false, false); }),
            "Not a regular file");
}

}  // namespace
}  // namespace velmor
