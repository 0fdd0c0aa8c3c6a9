#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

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

}  // namespace
