// The companion on Windows: UTF-8 names from a UTF-16 command line, the separator of the
// regional settings, and an output that cannot be written.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::file_system::CoreName;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

std::string ValueOf(const std::string& showOutput, const std::string& name) {
  const std::string key = "\n" + name + "=";
  const std::string text = "\n" + showOutput;
  const auto at = text.find(key);
  if (at == std::string::npos) return "<no " + name + ">";
  const auto begin = at + key.size();
  return text.substr(begin, text.find('\n', begin) - begin);
}

TEST(CliWindows, NamesOutsideTheCodePageReachTheFile) {
  ScratchDir dir;
  // R\u00e9serve/\u00f1and\u00fa.dat, and a Greek name that no western code page holds.
  const std::filesystem::path reserve = dir.path() / u8"R\u00e9serve";
  ASSERT_TRUE(std::filesystem::create_directory(reserve));
  for (const char8_t* name : {u8"\u00f1and\u00fa.dat", u8"\u03a9\u03bc\u03ad\u03b3\u03b1.dat"}) {
    const std::string file = CoreName(reserve / name);
    SCOPED_TRACE(file);
    WriteBytes(file, "NUMREPS 10\r\nmy own note\r\n");
    // An existing file is read and kept, not replaced by the initial set.
    const CliResult set = RunCli({"set", file, "BLM=2"});
    ASSERT_EQ(set.status, 0) << set.err;
    const CliResult show = RunCli({"show", file});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(ValueOf(show.out, "blm"), "2");
    EXPECT_EQ(ValueOf(show.out, "repeats"), "10");
    EXPECT_EQ(ValueOf(show.out, "extra"), "my own note");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(reserve),
                          std::filesystem::directory_iterator()),
            2);
}

// Quotes, blanks and back-slashes, a trailing one too, come through the command line whole.
TEST(CliWindows, ArgumentsComeThroughTheCommandLineWhole) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  const CliResult set = RunCli({"set", file, "SCENNAME=my \"first\" run", "INPUTDIR=C:\\data\\in\\",
                                "OUTPUTDIR=\\\\server\\share\\out"});
  ASSERT_EQ(set.status, 0) << set.err;
  const CliResult show = RunCli({"show", file});
  EXPECT_EQ(ValueOf(show.out, "savename"), "my \"first\" run");
  EXPECT_EQ(ValueOf(show.out, "indir"), "C:\\data\\in\\");
  EXPECT_EQ(ValueOf(show.out, "outdir"), "\\\\server\\share\\out");
}

// A reader that went away before the listing: the failure is the system's own.
TEST(CliWindows, AnOutputThatCannotBeWrittenIsReported) {
  ScratchDir dir;
  WriteBytes(dir / "input.dat", "NUMREPS 10\r\n");
  const CliResult result = RunCliIntoClosedPipe({"show", dir / "input.dat"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err.rfind(
                "velmor-cli: standard output: I/O error " + std::to_string(ERROR_NO_DATA), 0),
            0u)
      << result.err;
}

bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Sets the user's decimal separator in the regional settings for one scope.
class RegionalSeparator {
 public:
  explicit RegionalSeparator(const wchar_t* separator) {
    saved_.resize(8);
    saved_.resize(static_cast<std::size_t>(
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.data(), 8)));
    set_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
  }
  ~RegionalSeparator() {
    if (set_ && !saved_.empty())
      SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_.data());
  }
  bool set() const { return set_; }

 private:
  std::wstring saved_;
  bool set_ = false;
};

TEST(CliWindows, TakesTheSeparatorFromTheRegionalSettings) {
  if (!UnderWine()) GTEST_SKIP() << "changes the user's regional settings: runs under Wine only";
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  WriteBytes(dir / "input.dat", "BLM 1,5\r\nPROP 0.25\r\n");
  {
    RegionalSeparator comma(L",");
    ASSERT_TRUE(comma.set());
    const CliResult show = RunCli({"show", file});
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_EQ(ValueOf(show.out, "blm"), "1.5");
    EXPECT_EQ(ValueOf(show.out, "prop"), "0.25");
  }
  {
    // More than one character is no separator of the core's: '.' stands in.
    RegionalSeparator two(L",,");
    ASSERT_TRUE(two.set());
    const CliResult show = RunCli({"show", file});
    EXPECT_EQ(show.status, 1);
    EXPECT_EQ(show.err, "velmor-cli: " + file + ": ' 1,5' is not a valid floating point value.\n");
  }
}

}  // namespace
