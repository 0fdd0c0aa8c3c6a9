// The program's command line, read before anything of Qt exists, and the move into the
// directory of the file it names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/start_directory.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using Action = ProgramCommandLine::Action;

// Arguments without the program's name, and the action and FILE they should give. The file stays
// empty for a plot, whose two values are no FILE.
struct ParseCase {
  std::vector<std::string> args;
  Action action;
  std::optional<std::string> file;
};

// The table also fixes which action wins: help beats version and plot even when it comes last. A
// FILE given along with -h is still recorded. After "--" a leading dash belongs to a name, and a
// lone "-" is a name too.
TEST(ProgramCommandLine, ReadsOneFileTheTwoInformationOptionsAndPassesQtsOwnOptionsOver) {
  const ParseCase cases[] = {
      {{}, Action::Edit, std::nullopt},
      {{"scenario.dat"}, Action::Edit, "scenario.dat"},
      {{"../runs/blm 1.dat"}, Action::Edit, "../runs/blm 1.dat"},
      {{"--", "-odd.dat"}, Action::Edit, "-odd.dat"},
      {{"-"}, Action::Edit, "-"},
      {{"--help"}, Action::Help, std::nullopt},
      {{"-h", "x.dat"}, Action::Help, "x.dat"},
      {{"--version"}, Action::Version, std::nullopt},
      {{"--version", "--help"}, Action::Help, std::nullopt},
      // Qt takes these from the application's arguments itself.
      {{"-style", "fusion", "a.dat"}, Action::Edit, "a.dat"},
      {{"--platform", "offscreen"}, Action::Edit, std::nullopt},
      {{"-style=fusion", "-reverse", "a.dat"}, Action::Edit, "a.dat"},
      {{"--plot", "runs", "curve.png"}, Action::Plot, std::nullopt},
      {{"--plot", "runs", "curve.png", "--help"}, Action::Help, std::nullopt},
  };
  for (const ParseCase& c : cases) {
    // The expectations below do not stop the loop, so the trace tells which arguments failed.
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ProgramCommandLine line = ParseProgramCommandLine(c.args);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
  }
  // The two arguments after --plot are taken as they stand, even with dashes in front.
  const ProgramCommandLine plot = ParseProgramCommandLine({"--plot", "-odd dir", "--x.svg"});
  EXPECT_EQ(plot.sweep, "-odd dir");
  EXPECT_EQ(plot.image, "--x.svg");
  EXPECT_EQ(plot.runDir, std::nullopt);
  // The directory may come before or after --plot, so whether the two go together can be judged
  // only once all arguments are read.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--plot", "runs", "a.png", "--run-dir", "copy"},
        {"--run-dir", "copy", "--plot", "runs", "a.png"}}) {
    const ProgramCommandLine line = ParseProgramCommandLine(args);
    EXPECT_EQ(line.action, Action::Plot);
    EXPECT_EQ(line.sweep, "runs");
    EXPECT_EQ(line.runDir, "copy");
    EXPECT_FALSE(line.chart);
  }
  EXPECT_TRUE(ParseProgramCommandLine({"--chart", "--plot", "runs", "a.png"}).chart);
}

// Each message is compared whole, so a change of wording has to be made here as well. An empty
// value for --run-dir has a message of its own, apart from a missing one.
TEST(ProgramCommandLine, AnUnknownOptionOrASecondFileIsAUsageError) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-x", "a.dat"}, "unknown option '-x'"},
      {{"a.dat", "b.dat"}, "more than one FILE"},
      {{"a.dat", "--", "b.dat"}, "more than one FILE"},
      {{"-style"}, "-style needs a value"},
      {{"--plot", "runs"}, "--plot needs DIR and IMAGE"},
      {{"--plot", "runs", "a.png", "b.dat"}, "--plot takes no FILE"},
      {{"--plot", "a", "a.png", "--plot", "b", "b.png"}, "--plot given twice"},
      {{"--run-dir", "copy", "a.dat"}, "--run-dir goes with --plot"},
      {{"--plot", "a", "a.png", "--run-dir"}, "--run-dir needs a value"},
      {{"--plot", "a", "a.png", "--run-dir", ""}, "--run-dir takes a directory"},
      {{"--plot", "a", "a.png", "--run-dir", "b", "--run-dir", "c"}, "--run-dir given twice"},
      {{"--chart", "a.dat"}, "--chart goes with --plot"},
      {{"--plot", "a", "a.png", "--chart", "--layer", "u.gpkg"},
       "--chart draws no layer: give --layer or --chart"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    try {
      ParseProgramCommandLine(c.args);
      // Reached only when nothing was thrown. It records a failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "no usage error";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ProgramCommandLine, HelpAndVersionNameTheProgram) {
  // The macro is joined to its neighbours as a string literal, so it has to be defined with
  // quotes.
  EXPECT_EQ(ProgramVersionText(), "velmor " VELMOR_VERSION "\n");
  // rfind from position 0 can match only at the very start, which makes this a test of the prefix.
  // The short usage text below is compared in full.
  EXPECT_EQ(std::string(kProgramHelp).rfind("Usage: velmor [OPTION]... [FILE]\n", 0), 0u);
  EXPECT_EQ(std::string(kProgramUsage),
            "usage: velmor [--help] [--version] [FILE]\n"
            "       velmor --plot DIR IMAGE [--run-dir RUNDIR] [--layer FILE[:LAYER] | --chart]\n");
}

// Runs each case from a working directory of its own and restores the previous one.
class EnterDirectory : public ::testing::Test {
 protected:
  // The working directory belongs to the whole process, so it is saved before the move. TearDown
  // runs before the fixture's members are destroyed, so the process has left the scratch directory
  // by then.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::create_directories(scratch_.path() / "start");
    std::filesystem::create_directories(scratch_.path() / "runs" / "blm");
    std::filesystem::current_path(scratch_.path() / "start");
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // Resolves links in the scratch path, which current_path() may report already resolved. The name
  // has to exist, or canonical throws.
  std::filesystem::path canonical(const std::string& name) const {
    return std::filesystem::canonical(scratch_.path() / name);
  }

  test::ScratchDir scratch_;
  std::filesystem::path previous_;
};

// Neither a.dat nor b.dat is created, as only the directory matters. The first call leaves the
// process in runs/blm; the second path is absolute and does not depend on that.
TEST_F(EnterDirectory, MovesIntoTheFilesDirectoryAndStartsOnItsName) {
  EXPECT_EQ(EnterDirectoryOf("../runs/blm/a.dat"), "a.dat");
  EXPECT_EQ(std::filesystem::current_path(), canonical("runs/blm"));
  // Absolute, and a file that does not exist yet: its directory all the same.
  EXPECT_EQ(EnterDirectoryOf((scratch_.path() / "runs" / "b.dat").string()), "b.dat");
  EXPECT_EQ(std::filesystem::current_path(), canonical("runs"));
}

// A bare name has no directory part, so there is nowhere to move.
TEST_F(EnterDirectory, AFileInTheWorkingDirectoryStaysThere) {
  EXPECT_EQ(EnterDirectoryOf("a.dat"), "a.dat");
  EXPECT_EQ(std::filesystem::current_path(), canonical("start"));
}

// Three reasons not to move: the directory is missing, a plain file stands in its place, or the
// path ends in a slash and names no file.
TEST_F(EnterDirectory, ADirectoryThatCannotBeEnteredLeavesTheWorkingDirectoryAndGivesTheFullPath) {
  test::WriteBytes((scratch_.path() / "start" / "plain").string(), "x");
  const struct {
    const char* file;
    const char* full;  // under the start directory
  } cases[] = {
      {"missing/a.dat", "missing/a.dat"}, {"plain/a.dat", "plain/a.dat"}, {"../runs/", "../runs/"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The path is joined to the start directory without being tidied, so the last case keeps its
    // dots: start/../runs/. The check after it matters for the next case too, whose relative path
    // starts from the same place.
    EXPECT_EQ(EnterDirectoryOf(c.file), (canonical("start") / c.full).string());
    EXPECT_EQ(std::filesystem::current_path(), canonical("start"));
  }
}

}  // namespace
}  // namespace velmor
