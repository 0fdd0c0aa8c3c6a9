#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::test::ScratchDir;

struct SpecialCase {
  std::vector<std::string> args;  // "@" stands for the special file
  int status;
};

// A device never ends and a pipe's open waits for a writer: every command refuses them at
// once, names them and writes nothing.
TEST(CliNonRegularFiles, EveryCommandRefusesThemAtOnce) {
  ScratchDir dir;
  const std::string pipe = dir / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string out = dir / "out.dat";
  const SpecialCase cases[] = {
      {{"show", "@"}, 1},
      {{"show", "--formatted", "@"}, 1},
      {{"check", "@"}, 1},
      {{"diff", "@", "@"}, 2},
      {{"set", "@", "BLM=5"}, 1},
      {{"convert", "--to", "formatted", "@", out}, 1},
      {{"sweep", "@", "BLM=1,2", "--out", dir / "sweep"}, 1},
  };
  for (const std::string& special : {std::string("/dev/zero"), pipe, dir.path().string()}) {
    const std::string message =
        special == dir.path().string() ? "Is a directory, not a file." : "Not a regular file.";
    for (const SpecialCase& c : cases) {
      std::vector<std::string> args;
      for (const std::string& arg : c.args) args.push_back(arg == "@" ? special : arg);
      const CliResult result = RunCli(args);
      EXPECT_EQ(result.status, c.status) << args[0] << ' ' << special << ": " << result.err;
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find(message), std::string::npos) << args[0] << ": " << result.err;
    }
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"pipe"});
}

// Nothing is written into a device: /dev/full would report a full disk only after the try.
TEST(CliNonRegularFiles, SetAndConvertWriteIntoNoDevice) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  velmor::test::WriteBytes(file, "BLM 1\r\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"set", "/dev/full", "BLM=5"},
        std::vector<std::string>{"convert", "--to", "formatted", file, "/dev/full"}}) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 1) << args[0];
    EXPECT_NE(result.err.find("Not a regular file."), std::string::npos) << result.err;
  }
}

// JSON input is read up to a bound and no further: an endless source is refused.
TEST(CliSetJsonInput, InputBeyondItsBoundIsRefusedUnread) {
  ScratchDir dir;
  const CliResult result = RunCli({"set", "--json", "/dev/zero", dir / "x.dat"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err.rfind("velmor-cli: /dev/zero is larger than 16 MiB, the most JSON that set "
                             "reads\n",
                             0),
            0u)
      << result.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.dat"));
}

// Memory that runs out ends the command with a message and status 1, never an abort: here a
// sparse file of a gigabyte read under a cap of 256 MB. (The sanitizers reserve far more.)
TEST(CliMemory, RunningOutIsAFailureThatSaysSo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' shadow memory is beyond the cap";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' shadow memory is beyond the cap";
#endif
#endif
  ScratchDir dir;
  const std::string file = dir / "huge.dat";
  { std::ofstream{file}; }
  std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
  const CliResult result = RunBash("ulimit -d 262144 && exec " + ShellQuoted(VELMOR_CLI) + " set " +
                                   ShellQuoted(file) + " BLM=2");
  EXPECT_EQ(result.status, 1) << result.err;
  EXPECT_EQ(result.err, "velmor-cli: there is not enough memory for this command\n");
  EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{1} << 30);
}

}  // namespace
