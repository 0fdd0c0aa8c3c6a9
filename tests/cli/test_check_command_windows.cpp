// velmor-cli check on Windows: a run under names outside the code page, and an input file that
// another program holds open while the check runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"

namespace {

namespace fs = std::filesystem;
using velmor::file_system::CoreName;
using velmor::test::LfLines;
using velmor::test::ScratchDir;

const fs::path kExample = fs::path(VELMOR_SOURCE_DIR) / "examples";

// The shipped example's run in `dir`: input.dat, input/ and output/.
void CopyExample(const fs::path& dir) {
  fs::create_directories(dir);
  fs::copy(kExample / "input.dat", dir / "input.dat");
  fs::copy(kExample / "input", dir / "input", fs::copy_options::recursive);
  fs::create_directory(dir / "output");
}

// R\u00e9serve holds a character of the western ANSI code page, the Greek name none.
TEST(CliCheckWindows, ARunUnderNamesOutsideTheCodePageChecksClean) {
  ScratchDir scratch;
  const fs::path run = scratch.path() / u8"R\u00e9serve" / u8"\u03a9\u03bc\u03ad\u03b3\u03b1";
  CopyExample(run);
  const CliResult own = RunCli({"check", CoreName(run / "input.dat")});
  EXPECT_EQ(own.status, 0) << own.out << own.err;
  EXPECT_EQ(own.out, "run directory: " + CoreName(run) + "\n0 errors, 0 warnings\n");

  // The parameter file elsewhere, the run directory given.
  fs::rename(run / "input.dat", scratch.path() / u8"\u00f1and\u00fa.dat");
  const std::string file = CoreName(scratch.path() / u8"\u00f1and\u00fa.dat");
  const CliResult given = RunCli({"check", "--run-dir", CoreName(run), file});
  EXPECT_EQ(given.status, 0) << given.out << given.err;
  EXPECT_EQ(given.out, "run directory: " + CoreName(run) + "\n0 errors, 0 warnings\n");
}

TEST(CliCheckWindows, AnInputFileHeldOpenByAnotherProgramIsAFindingNotAFailure) {
  ScratchDir dir;
  CopyExample(dir.path());
  const fs::path records = dir.path() / "input" / "puvspr2.dat";
  // This test's process is the other program: it lets nobody else open the file.
  const HANDLE held = CreateFileW(records.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string file = CoreName(dir.path() / "input.dat");
  const CliResult result = RunCli({"check", file});
  CloseHandle(held);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "");
  const std::vector<std::string> lines = LfLines(result.out);
  ASSERT_EQ(lines.size(), 3u) << result.out;
  EXPECT_EQ(lines[1],
            file + ":31: error: PUVSPRNAME 'puvspr2.dat' names " + CoreName(dir.path()) +
                "\\input/puvspr2.dat, which another program holds open without sharing it (I/O "
                "error 32): while it does, Trenova cannot open it either and stops the run. "
                "Close the file in that program and check again. [file-missing]");
  EXPECT_EQ(lines[2], "1 error, 0 warnings");

  // Closed there, the run is clean again.
  EXPECT_EQ(RunCli({"check", file}).status, 0);
}

}  // namespace
