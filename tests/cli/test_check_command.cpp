/*
 * Runs the check command of velmor-cli as a user would and compares its exit status, standard
 * output and error output. Most tests copy the shipped example into a scratch directory, damage
 * one or two of its files and run the command on the copy. The text report is the run directory,
 * one line for each finding and a line of counts; the JSON report is one object. The exit status
 * is 0 with warnings at most, 1 with an error or a failure to read or write, and 2 for wrong
 * usage.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"
#include "tests/support/text_lines.h"
#include "tests/support/working_directory.h"

namespace {

namespace fs = std::filesystem;

using velmor::test::LfLines;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// The shipped files themselves. Tests that change anything work on a copy, so that the example
// stays as it is for the others.
const fs::path kExample = fs::path(VELMOR_SOURCE_DIR) / "examples";

// A copy of the shipped example's run in a scratch directory: input.dat, input/ and output/.
void CopyExample(const ScratchDir& dir) {
  fs::copy(kExample / "input.dat", dir.path() / "input.dat");
  fs::copy(kExample / "input", dir.path() / "input", fs::copy_options::recursive);
  // Created empty and not copied, because the run needs the directory but not what the example
  // keeps in it.
  fs::create_directory(dir.path() / "output");
}

// The example's parameter file with `from` replaced by `to` once.
void Edit(const ScratchDir& dir, const std::string& from, const std::string& to) {
  std::string text = ReadBytes(dir / "input.dat");
  const auto at = text.find(from);
  // A failed ASSERT leaves only this function; the calling test goes on with the file unchanged,
  // and its later failures follow from this one.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  WriteBytes(dir / "input.dat", text);
}

TEST(CliCheck, TheShippedExampleChecksClean) {
  const std::string file = (kExample / "input.dat").string();
  const CliResult result = RunCli({"check", file});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  // Compared whole, so any added line in the report of a clean run fails here.
  EXPECT_EQ(result.out, "run directory: " + kExample.string() + "\n0 errors, 0 warnings\n");
  EXPECT_EQ(result.err, "");
  // The check must leave the output directory and its contents alone.
  EXPECT_TRUE(fs::exists(kExample / "output" / "README.md"));
}

TEST(CliCheck, ReportsOneFindingALineThenTheCounts) {
  ScratchDir dir;
  CopyExample(dir);
  Edit(dir, "NUMREPS 10\r\n", "NUMREPS 10\r\n  NUMREPS 3\r\nnumitns 5\r\n");
  const CliResult result = RunCli({"check", dir / "input.dat"});
  EXPECT_EQ(result.status, 1);
  const std::vector<std::string> lines = LfLines(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  const std::string file = dir / "input.dat";
  EXPECT_EQ(lines[0], "run directory: " + dir.path().string());
  EXPECT_EQ(lines[1].rfind(file + ":15: error: ", 0), 0u) << lines[1];
  EXPECT_TRUE(lines[1].ends_with(" [keyword-elsewhere]")) << lines[1];
  EXPECT_EQ(lines[2].rfind(file + ":16: warning: ", 0), 0u) << lines[2];
  EXPECT_TRUE(lines[2].ends_with(" [keyword-unknown]")) << lines[2];
  EXPECT_EQ(lines[3], "1 error, 1 warning");
  EXPECT_EQ(result.err, "");
}

TEST(CliCheck, WarningsAloneExitWithZero) {
  ScratchDir dir;
  CopyExample(dir);
  // With a BLM of 0 the missing boundary file is no more than a warning, which keeps the exit
  // status at 0.
  Edit(dir, "BLM  1.00000000000000E+0000", "BLM 0");
  fs::remove(dir.path() / "input/bound.dat");
  const CliResult result = RunCli({"check", dir / "input.dat"});
  EXPECT_EQ(result.status, 0) << result.out;
  const std::vector<std::string> lines = LfLines(result.out);
  ASSERT_EQ(lines.size(), 3u) << result.out;
  EXPECT_TRUE(lines[1].ends_with("[file-missing]")) << lines[1];
  EXPECT_NE(lines[1].find(":32: warning: "), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2], "0 errors, 1 warning");

  // A directory where the file should be is no file either.
  fs::create_directory(dir.path() / "input/bound.dat");
  const std::vector<std::string> again = LfLines(RunCli({"check", dir / "input.dat"}).out);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_NE(again[1].find("is a directory"), std::string::npos) << again[1];
}

TEST(CliCheck, JsonIsOneObjectWithTheFindings) {
  ScratchDir dir;
  CopyExample(dir);
  // Taking the line out gives the first finding, which has no line number.
  Edit(dir, "RUNMODE 1\r\n", "");
  // Targets of 0, which the few records below leave in reach.
  WriteBytes(dir / "input/spec.dat", "id,type,target,spf\n1,1,0,10\n2,1,0,10\n3,1,0,10\n");
  WriteBytes(dir / "input/puvspr2.dat", "species,pu,amount\n1,1,1\n1,99,0.5\n");
  const std::string file = dir / "input.dat";
  const CliResult result = RunCli({"check", "--json", file});
  EXPECT_EQ(result.status, 1);
  const nlohmann::json report = nlohmann::json::parse(result.out);
  EXPECT_EQ(report["file"], file);
  EXPECT_EQ(report["run_dir"], dir.path().string());
  EXPECT_EQ(report["errors"], 2);
  EXPECT_EQ(report["warnings"], 0);
  const nlohmann::json& findings = report["findings"];
  ASSERT_EQ(findings.size(), 2u) << result.out;
  EXPECT_EQ(findings[0]["severity"], "error");
  EXPECT_EQ(findings[0]["code"], "required-missing");
  EXPECT_EQ(findings[0]["file"], file);
  EXPECT_TRUE(findings[0]["line"].is_null());
  EXPECT_EQ(findings[0]["keyword"], "RUNMODE");
  EXPECT_EQ(findings[1]["code"], "id-unknown");
  EXPECT_EQ(findings[1]["file"], dir / "input/puvspr2.dat");
  EXPECT_EQ(findings[1]["line"], 3);
  EXPECT_EQ(findings[1]["keyword"], "pu");
  // Position 0 means that the message starts with this text.
  EXPECT_TRUE(findings[1]["message"].get<std::string>().find("Planning unit 99") == 0);

  // A finding without a keyword gives null.
  WriteBytes(dir / "input/puvspr2.dat", "species,pu,amount\n1,1\n");
  // The record now lacks its amount. RUNMODE is still missing and comes first, so the new finding
  // is at index 1. The name has an underscore because short is a word of the language.
  const nlohmann::json short_ = nlohmann::json::parse(RunCli({"check", "--json", file}).out);
  EXPECT_TRUE(short_["findings"][1]["keyword"].is_null()) << short_.dump();
}

TEST(CliCheck, ACauseOnManyLinesIsOneFindingWithItsCount) {
  ScratchDir dir;
  CopyExample(dir);
  WriteBytes(dir / "input/spec.dat", "id,type,target,spf\n1,1,0,10\n2,1,0,10\n3,1,0,10\n");
  std::string records = "species,pu,amount\n1,1,1\n";
  for (int i = 0; i < 25; ++i) records += "1,99,0.5\n";
  WriteBytes(dir / "input/puvspr2.dat", records);
  const std::string file = dir / "input.dat";
  const CliResult text = RunCli({"check", file});
  const std::vector<std::string> lines = LfLines(text.out);
  ASSERT_EQ(lines.size(), 3u) << text.out;
  EXPECT_EQ(lines[1].rfind(dir / "input/puvspr2.dat" + ":3: error: Planning unit 99", 0), 0u)
      << lines[1];
  EXPECT_TRUE(lines[1].ends_with(" (and 24 more lines) [id-unknown]")) << lines[1];
  // The counts are of causes and not of lines: 25 lines with one unknown planning unit are one
  // error.
  EXPECT_EQ(lines[2], "1 error, 0 warnings");

  const nlohmann::json report = nlohmann::json::parse(RunCli({"check", "--json", file}).out);
  EXPECT_EQ(report["errors"], 1);
  const nlohmann::json& finding = report["findings"].at(0);
  EXPECT_EQ(finding["line"], 3);
  EXPECT_EQ(finding["count"], 25);
  // The list of lines stops at 20, from 3 to 22, while count still gives all 25. A reader of the
  // JSON must not take the length of the list for the count.
  ASSERT_EQ(finding["lines"].size(), 20u);
  EXPECT_EQ(finding["lines"][0], 3);
  EXPECT_EQ(finding["lines"][19], 22);
}

TEST(CliCheck, TheRunDirectoryIsTheFilesOwnOrTheOneGiven) {
  ScratchDir dir;
  CopyExample(dir);
  fs::create_directory(dir.path() / "scenarios");
  fs::rename(dir.path() / "input.dat", dir.path() / "scenarios/a.dat");
  const std::string file = dir / "scenarios/a.dat";
  // From its own directory the inputs are not there.
  const CliResult own = RunCli({"check", file});
  EXPECT_EQ(own.status, 1);
  EXPECT_EQ(LfLines(own.out)[0], "run directory: " + (dir / "scenarios"));
  EXPECT_NE(own.out.find("[dir-missing]"), std::string::npos);
  // Given absolutely, or relative to the working directory.
  const velmor::test::WorkingDirectoryOnDriveOf sameDrive(dir.path().parent_path());
  // On Windows no relative path leads from one drive to another and fs::relative gives an empty
  // one, so the working directory has to be on the drive of the scratch directory.
  const std::string relative = fs::relative(dir.path(), fs::current_path()).string();
  ASSERT_FALSE(relative.empty());
  for (const std::string& runDir : {dir.path().string(), relative}) {
    const CliResult given = RunCli({"check", "--run-dir", runDir, file});
    EXPECT_EQ(given.status, 0) << given.out;
    // The run directory is printed as it was given; a relative one is not made absolute.
    EXPECT_EQ(given.out, "run directory: " + runDir + "\n0 errors, 0 warnings\n");
  }
  // Leaves planning unit 1 alone, so the records of other units in puvspr2.dat give findings that
  // show how its path is printed.
  WriteBytes(dir / "input/pu.dat", "id\n1\n");
  const CliResult fault = RunCli({"check", "--run-dir", relative, file});
  // The run directory and the path Trenova opens from it join as the system joins them.
#ifdef _WIN32
  const std::string joined = relative + "\\input/puvspr2.dat:";
#else
  const std::string joined = relative + "/input/puvspr2.dat:";
#endif
  EXPECT_NE(fault.out.find(joined), std::string::npos) << fault.out;
}

TEST(CliCheck, AFormattedFileIsCheckedOnItsValues) {
  ScratchDir dir;
  CopyExample(dir);
  // The formatted file is made by the convert command from the same example, so a failure there
  // ends the test before the check is looked at.
  ASSERT_EQ(RunCli({"convert", "--to", "formatted", dir / "input.dat", dir / "old.dat"}).status, 0);
  const CliResult result = RunCli({"check", "--formatted", dir / "old.dat"});
  const std::vector<std::string> lines = LfLines(result.out);
  ASSERT_GE(lines.size(), 3u) << result.out;
  // The severity follows the file name directly, because a finding on a formatted file has no line
  // number.
  EXPECT_EQ(lines[1].rfind((dir / "old.dat") + ": error: ", 0), 0u) << lines[1];
  EXPECT_TRUE(lines[1].ends_with("[formatted-style]"));
  // The formatted style names no input files: Velmor's freeform file would name its defaults,
  // PU.dat among them. On Windows, where names ignore case for Trenova too, that is the
  // example's pu.dat.
#ifdef _WIN32
  EXPECT_EQ(lines.back(), "1 error, 0 warnings") << result.out;
#else
  EXPECT_NE(result.out.find("PU.dat"), std::string::npos) << result.out;
#endif
}

TEST(CliCheck, TheSeparatorDecidesWhatVelmorReads) {
  ScratchDir dir;
  CopyExample(dir);
  Edit(dir, "PROP  5.00000000000000E-0001", "PROP 0,5");
  const CliResult comma = RunCli({"check", "--separator", ",", dir / "input.dat"});
  // The blank after the 0 matters: without it, a message with 0.5 or 0,5 for Trenova would match
  // too.
  EXPECT_NE(comma.out.find("Trenova reads PROP as 0 "), std::string::npos) << comma.out;
  EXPECT_NE(comma.out.find("Velmor as 0.5"), std::string::npos) << comma.out;
  const CliResult point = RunCli({"check", "--separator", ".", dir / "input.dat"});
  // Under the point Velmor does not read the value at all, where under the comma it read 0.5 from
  // the same line.
  EXPECT_NE(point.out.find("Velmor refuses '0,5'"), std::string::npos) << point.out;
}

TEST(CliCheck, AParameterFileThatCannotBeReadFailsAsShowDoes) {
  ScratchDir dir;
  const CliResult result = RunCli({"check", dir / "none.dat"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // The message goes to the error output and nothing to standard output, so a caller that reads
  // the report gets none and not half of one.
  EXPECT_EQ(result.err, "velmor-cli: " + (dir / "none.dat") + ": File not found.\n");
}

TEST(CliCheck, UsageErrorsExitWithTwo) {
  // In order: no file, two files, an option that check does not have, an option without its value,
  // a separator of two characters and an empty run directory. The first list names its type
  // because the loop cannot deduce one from nested braces alone.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"check"},
                                               {"check", "a.dat", "b.dat"},
                                               {"check", "--to", "a"},
                                               {"check", "--run-dir"},
                                               {"check", "--separator", "ab", "a.dat"},
                                               {"check", "--run-dir", "", "a.dat"}}) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2) << args.back();
    EXPECT_EQ(result.out, "");
    // The command's own usage, not every command's.
    EXPECT_NE(result.err.find("\nusage: velmor-cli check [--formatted] [--separator C] [--run-dir "
                              "DIR] [--json] FILE\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.err.find("velmor-cli show"), std::string::npos) << result.err;
  }
}

TEST(CliCheck, AReportThatCannotBeWrittenIsAFailure) {
  // The example checks clean and would give 0, so the status of 1 can only come from the failed
  // writing.
  const CliResult result = RunCliIntoUnwritableOutput({"check", (kExample / "input.dat").string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err, "");
}

}  // namespace

namespace {

// What the check reads from disk as Trenova does: lines end at a LF only, and on past a Ctrl-Z.
TEST(CliCheck, ReadsTheFileAsTrenovaSplitsItAndPastACtrlZ) {
  ScratchDir dir;
  CopyExample(dir);
  std::string text = ReadBytes(dir / "input.dat");
  std::string crOnly;
  for (char c : text) {
    if (c != '\n') crOnly += c;
  }
  WriteBytes(dir / "input.dat", crOnly);
  const CliResult ends = RunCli({"check", dir / "input.dat"});
  EXPECT_EQ(ends.status, 1);
  EXPECT_NE(ends.out.find(":1: error: This line ends in a CR alone"), std::string::npos)
      << ends.out;

  // Starts again from the original text. NUMREPS 0 lies behind the Ctrl-Z, where Velmor does not
  // read it, but Trenova does and lets it win over the 10 before.
  WriteBytes(dir / "input.dat", text + "\x1a\r\nNUMREPS 0\r\n");
  const CliResult tail = RunCli({"check", dir / "input.dat"});
  EXPECT_EQ(tail.status, 1);
  EXPECT_NE(tail.out.find("NUMREPS becomes 0 in Trenova"), std::string::npos) << tail.out;
}

}  // namespace
