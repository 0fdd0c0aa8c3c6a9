// The companion's commands run in this process, for what a child process cannot show: the
// streams it was handed and the separator setting it leaves behind.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/run.h"
#include "params/decimal_separator.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

struct RunResult {
  int status;
  std::string out;
  std::string err;
};

RunResult RunHere(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = cli::Run(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(CliInProcess, AFailureWritesNothingToTheOutputStream) {
  test::DecimalSeparatorScope keep('.');
  test::ScratchDir dir;
  const RunResult missing = RunHere({"show", dir / "absent.dat"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "velmor-cli: " + (dir / "absent.dat") + ": File not found.\n");

  const RunResult usage = RunHere({"show"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.out, "");
  EXPECT_EQ(usage.err.rfind("velmor-cli: show takes one FILE\n", 0), 0u) << usage.err;
}

TEST(CliInProcess, AnOutputStreamThatFailsIsNoSuccess) {
  test::DecimalSeparatorScope keep('.');
  test::ScratchDir dir;
  test::WriteBytes(dir / "input.dat", "NUMREPS 10\r\n");
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(cli::Run({"show", dir / "input.dat"}, out, err), 1);
  // No failure of the system's to name: its number, and its own words after it.
#ifdef _WIN32
  const std::string number = "I/O error 29: ";  // ERROR_WRITE_FAULT
#else
  const std::string number = "I/O error 5: ";  // EIO
#endif
  EXPECT_EQ(err.str().rfind("velmor-cli: standard output: " + number, 0), 0u) << err.str();
}

TEST(CliInProcess, TheSeparatorOptionIsTheSettingForTheCommand) {
  test::DecimalSeparatorScope keep('.');
  test::ScratchDir dir;
  test::WriteBytes(dir / "input.dat", "BLM 2,5\r\n");
  const RunResult result = RunHere({"show", "--separator", ",", dir / "input.dat"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("blm=2.5\n"), std::string::npos) << result.out;
  EXPECT_EQ(DecimalSeparator(), ',');
}

}  // namespace
}  // namespace velmor
