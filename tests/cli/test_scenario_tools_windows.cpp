// The scenario tools on Windows under names outside the code page: the sweep's directory, its
// manifest, table and job list, the JSON input and the files diff compares all reach the
// system in UTF-16.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_system.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace fs = std::filesystem;

namespace {

using velmor::file_system::CoreName;
using velmor::test::EntryNames;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;

// In C++20 a u8 literal is made of char8_t and does not convert to std::string, so the bytes are
// copied over one by one.
std::string Utf8(std::u8string_view text) {
  return std::string(text.begin(), text.end());
}

// Builds the manifest's form of a path: with a back-slash as c, C:\a becomes C:\\a.
std::string Doubled(const std::string& text, char c) {
  std::string doubled;
  for (const char each : text) doubled += each == c ? std::string(2, c) : std::string(1, each);
  return doubled;
}

// Text without a line end comes back whole, as substr cuts the npos length to what is there.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The base and its directory both have accented names, so each command must carry them through its
// arguments, its files and its output.
class ScenarioToolsWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::create_directory(reserve_));
    const CliResult set =
        RunCli({"set", CoreName(base_), "SCENNAME=nandu", "INPUTDIR=in", "OUTPUTDIR=out"});
    ASSERT_EQ(set.status, 0) << set.err;
  }

  ScratchDir scratch_;
  // R\u00e9serve/\u00f1and\u00fa.dat
  fs::path reserve_ = scratch_.path() / u8"R\u00e9serve";
  // Built from reserve_, which in turn needs scratch_: the order of the three members matters.
  fs::path base_ = reserve_ / u8"\u00f1and\u00fa.dat";
};

TEST_F(ScenarioToolsWindows, ASweepGoesBesideItsBaseAndNamesItInUtf8) {
  const fs::path dir = reserve_ / u8"\u00f1and\u00fa-sweep";
  const CliResult sweep =
      RunCli({"sweep", "--run-dir", CoreName(scratch_.path()), CoreName(base_), "BLM=1,2"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  EXPECT_EQ(FirstLine(sweep.out), CoreName(dir / "BLM-1.dat"));
  EXPECT_EQ(EntryNames(dir),
            (std::vector<std::string>{"BLM-1.dat", "BLM-2.dat", "jobs.txt", "logs",
                                      "sweep.manifest", "sweep.sbatch", "sweep.tsv"}));
  // Paths in the table and the job list use forward slashes on Windows too.
  const std::string fromRun = Utf8(u8"R\u00e9serve/\u00f1and\u00fa-sweep/BLM-2.dat");
  const std::string tsv = ReadBytes(CoreName(dir / "sweep.tsv"));
  const std::size_t row = tsv.find("\n" + fromRun + "\tnandu_");
  ASSERT_NE(row, std::string::npos) << tsv;
  // Skips the tab, "nandu", "_" and the sweep's id of four characters, 1 + 5 + 1 + 4 = 11, because
  // the id is not known beforehand. The nine characters after it are the tag, the value and the
  // line end.
  EXPECT_EQ(tsv.substr(row + fromRun.size() + 1 + 11, 9), "_blm-2\t2\n") << tsv;
  const std::string jobs = ReadBytes(CoreName(dir / "jobs.txt"));
  EXPECT_EQ(FirstLine(jobs).rfind("cd '" + CoreName(fs::canonical(scratch_.path())) + "' && ", 0),
            0u)
      << jobs;
  EXPECT_NE(jobs.find("'" + fromRun + "' > "), std::string::npos) << jobs;
  // The manifest holds the canonical path with its back-slashes doubled, so the expected text is
  // built the same way.
  EXPECT_NE(ReadBytes(CoreName(dir / "sweep.manifest"))
                .find("\nbase\t" + Doubled(CoreName(fs::canonical(base_)), '\\') + "\n"),
            std::string::npos);
  const CliResult show = RunCli({"show", CoreName(dir / "BLM-2.dat")});
  EXPECT_NE(show.out.find("\nblm=2\n"), std::string::npos) << show.out << show.err;

  // The manifest reads back: a second sweep of the same base takes the directory over.
  const CliResult again = RunCli({"sweep", CoreName(base_), "BLM=3"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find(", in place of the earlier sweep\n"), std::string::npos);
  EXPECT_EQ(EntryNames(dir),
            (std::vector<std::string>{"BLM-3.dat", "jobs.txt", "logs", "sweep.manifest",
                                      "sweep.sbatch", "sweep.tsv"}));
  // Only the sweep and its base remain: replacing a sweep leaves no working directory behind.
  EXPECT_EQ(EntryNames(reserve_), (std::vector<std::string>{Utf8(u8"\u00f1and\u00fa-sweep"),
                                                            Utf8(u8"\u00f1and\u00fa.dat")}));
}

TEST_F(ScenarioToolsWindows, ASweepGoesWhereOutSays) {
  // \u03a9\u03bc\u03ad\u03b3\u03b1: Greek, which no western code page holds.
  const fs::path out = scratch_.path() / u8"\u03a9\u03bc\u03ad\u03b3\u03b1";
  // The directory does not exist yet; the sweep makes it.
  const CliResult sweep = RunCli({"sweep", "--out", CoreName(out), CoreName(base_), "NUMREPS=3"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  EXPECT_EQ(EntryNames(out),
            (std::vector<std::string>{"NUMREPS-3.dat", "jobs.txt", "logs", "sweep.manifest",
                                      "sweep.sbatch", "sweep.tsv"}));
  // Without --run-dir the paths start from the base's directory, so a sweep placed beside that
  // directory is reached through "..".
  EXPECT_NE(ReadBytes(CoreName(out / "sweep.tsv"))
                .find(Utf8(u8"\n../\u03a9\u03bc\u03ad\u03b3\u03b1/NUMREPS-3.dat\t")),
            std::string::npos);
}

TEST_F(ScenarioToolsWindows, JsonInputAndDiffReadTheirFiles) {
  const fs::path json = reserve_ / u8"r\u00e9glage.json";
  const fs::path other = reserve_ / u8"\u03a9\u03bc\u03ad\u03b3\u03b1.dat";
  // The second argument sends the output to a file, which the next command reads as its input.
  ASSERT_EQ(RunCli({"show", "--json", CoreName(base_)}, CoreName(json).c_str()).status, 0);
  const CliResult set = RunCli({"set", "--json", CoreName(json), CoreName(other)});
  ASSERT_EQ(set.status, 0) << set.err;
  // A file written from the JSON of another matches it byte for byte, so nothing is lost on the
  // way through JSON.
  EXPECT_EQ(ReadBytes(CoreName(other)), ReadBytes(CoreName(base_)));

  const CliResult same = RunCli({"diff", CoreName(base_), CoreName(other)});
  EXPECT_EQ(same.status, 0) << same.err;
  ASSERT_EQ(RunCli({"set", CoreName(other), "BLM=2"}).status, 0);
  const CliResult differ = RunCli({"diff", CoreName(base_), CoreName(other)});
  // As with the usual diff, 1 means that the files differ. The base never set BLM, so its side
  // shows 0.
  EXPECT_EQ(differ.status, 1) << differ.err;
  EXPECT_EQ(differ.out, "BLM: 0 -> 2\n");

  const CliResult missing =
      RunCli({"set", "--json", CoreName(reserve_ / u8"absent.json"), CoreName(other)});
  EXPECT_EQ(missing.status, 1);
  // The path in the message is UTF-8 too, as CoreName gives it.
  EXPECT_EQ(missing.err,
            "velmor-cli: " + CoreName(reserve_ / u8"absent.json") + ": File not found.\n");
}

}  // namespace
