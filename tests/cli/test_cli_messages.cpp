#include <gtest/gtest.h>

#include <filesystem>

#include "cli/shown_text.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::ScratchDir;
using test::WriteBytes;

const std::string kEllipsis = "\xE2\x80\xA6";

TEST(ShownValue, EscapesControlCharactersAndCutsAfterEightyCharacters) {
  const std::string eighty(80, 'x');
  const std::string accents = std::string(79, 'a') + "\xC3\xA9\xC3\xA9";  // 81 characters
  const std::pair<std::string, std::string> cases[] = {
      {"plain C:\\data\\", "plain C:\\data\\"},  // a backslash stays as it is
      {std::string("a\0b", 3), "a\\0b"},
      {"a\rb\nc\td", "a\\rb\\nc\\td"},
      {"\x1a\x7f\x01", "\\x1a\\x7f\\x01"},
      {eighty, eighty},
      {eighty + "y", eighty + kEllipsis},
      {accents, std::string(79, 'a') + "\xC3\xA9" + kEllipsis},  // never half a sequence
      {std::string(79, 'a') + "\r\r", std::string(79, 'a') + "\\r" + kEllipsis},
      {"caf\xE9", "caf\xE9"},  // a byte of no UTF-8 sequence counts as one character
  };
  for (const auto& [value, shown] : cases) EXPECT_EQ(cli::ShownValue(value), shown) << value;
  EXPECT_EQ(cli::Escaped(eighty + "\r"), eighty + "\\r");  // a path is never cut
}

// Quoted values in messages stay on one line, whole past a NUL, and short.
TEST(CliMessages, QuotedValuesAreEscapedAndCut) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  WriteBytes(file, std::string("NUMITNS  1\0x\r\n", 15));
  CliResult result = RunCli({"show", file});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: " + file + ": '  1\\0x' is not a valid integer value.\n");

  // Megabytes of a value: a line of a message.
  WriteBytes(file, "NUMITNS x" + std::string(5 << 20, '9') + "\r\n");
  result = RunCli({"show", file});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "velmor-cli: " + file + ": ' x" + std::string(78, '9') + kEllipsis +
                            "' is not a valid integer value.\n");

  result = RunCli({"set", file, "BL\rM=1"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.rfind("velmor-cli: unknown keyword 'BL\\rM': did you mean BLM?\n", 0), 0u)
      << result.err;
}

// A misspelt keyword is answered with the nearest keyword or field name, as the table writes
// it, and the command's own usage.
TEST(CliMessages, AMisspeltKeywordSuggestsTheNearestName) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"set", file, "BLN=1"}, "unknown keyword 'BLN': did you mean BLM?"},
      {{"set", file, "numitn=5"}, "unknown keyword 'numitn': did you mean NUMITNS?"},
      {{"set", file, "iteratons=5"}, "unknown keyword 'iteratons': did you mean iterations?"},
      {{"set", file, "ZZZZ=1"}, "unknown keyword 'ZZZZ'"},
      {{"sweep", file, "BLN=1,2"}, "unknown keyword 'BLN': did you mean BLM?"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n')), "velmor-cli: " + c.message);
    EXPECT_EQ(result.err.find("usage: velmor-cli " + c.args[0] + " ["), result.err.find('\n') + 1)
        << result.err;
  }
}

// Every failure names its file, and says which directory on the way is missing.
TEST(CliMessages, AFailureNamesItsFile) {
  ScratchDir dir;
  WriteBytes(dir / "plain", "BLM 1\r\n");
  const std::string nodir = dir / "nodir";
  const std::string plain = dir / "plain";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"show", dir / "none.dat"}, dir / "none.dat" + ": File not found."},
      {{"show", dir / "nodir/x.dat"},
       dir / "nodir/x.dat" + ": Invalid filename: the directory " + nodir + " does not exist."},
      {{"check", dir / "plain/x.dat"},
       dir / "plain/x.dat" + ": Invalid filename: " + plain + " is not a directory."},
      // The target, not the source, when the write fails.
      {{"convert", "--to", "formatted", plain, dir / "nodir/out.dat"},
       dir / "nodir/out.dat" + ": Invalid filename: the directory " + nodir + " does not exist."},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.args);
    EXPECT_EQ(result.status, 1) << c.err;
    EXPECT_EQ(result.err, "velmor-cli: " + c.err + "\n");
  }
}

#ifndef _WIN32
// A loop of symbolic links is no missing file: the system says what it is.
TEST(CliMessages, ALinkLoopIsNoMissingFile) {
  ScratchDir dir;
  std::filesystem::create_symlink("b", dir.path() / "a");
  std::filesystem::create_symlink("a", dir.path() / "b");
  const std::string loop = dir / "a";
  CliResult result = RunCli({"show", loop});
  EXPECT_EQ(result.err,
            "velmor-cli: " + loop + ": I/O error 40: Too many levels of symbolic links.\n");

  // The check of an input file says so too.
  std::filesystem::create_directory(dir.path() / "in");
  std::filesystem::create_symlink("b", dir.path() / "in/a");
  std::filesystem::create_symlink("a", dir.path() / "in/b");
  WriteBytes(dir / "input.dat", "INPUTDIR in\r\nPUNAME a\r\n");
  result = RunCli({"check", dir / "input.dat"});
  EXPECT_NE(result.out.find("PUNAME 'a' names " + (dir / "in/a") +
                            ", which cannot be examined (I/O error 40: Too many levels of "
                            "symbolic links)"),
            std::string::npos)
      << result.out;
}
#endif

}  // namespace
}  // namespace velmor
