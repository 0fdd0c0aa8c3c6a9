#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "check/input_files_check.h"
#include "check/input_plan.h"
#include "tests/support/run_directory.h"
#include "tests/support/working_directory.h"

namespace velmor::check {
namespace {

using test::Describe;
using test::LineOf;
using test::RunDirectory;
using test::SetLine;
using test::ValidSet;
using test::WithCode;
using test::WrittenLines;

using Lines = std::vector<std::string>;

TEST(InputFilesCheck, AValidRunDirectoryIsClean) {
  RunDirectory run;
  const CheckReport report = run.Check();
  EXPECT_TRUE(report.findings.empty()) << Describe(report.findings);
  EXPECT_FALSE(report.cancelled);
}

// One fault a case, made in a valid run directory: the file of the finding expected (relative
// to the run directory, "input.dat" for the parameter file, where the line is its keyword's),
// its line (0 for none), code, severity, keyword, and a text of its message.
struct FaultCase {
  const char* name;
  std::function<void(RunDirectory&, Lines&)> fault;
  const char* file;
  std::uint64_t line;
  Code code;
  Severity severity;
  const char* keyword;
  const char* message;
};

void Remove(const RunDirectory& run, const char* relative) {
  std::filesystem::remove(run / relative);
}

const FaultCase kFaults[] = {
    {"input directory missing",
     [](RunDirectory&, Lines& l) { SetLine(l, "INPUTDIR", "INPUTDIR nowhere"); }, "input.dat", 0,
     Code::DirMissing, Severity::Error, "INPUTDIR", "does not exist"},
    {"output directory missing",
     [](RunDirectory& r, Lines&) { std::filesystem::remove(r / "output"); }, "input.dat", 0,
     Code::DirMissing, Severity::Error, "OUTPUTDIR", "results are lost"},
    {"output directory is a file",
     [](RunDirectory& r, Lines&) {
       std::filesystem::remove(r / "output");
       r.Write("output", "results");
     },
     "input.dat", 0, Code::DirMissing, Severity::Error, "OUTPUTDIR", "is not a directory"},
    {"planning unit file missing", [](RunDirectory& r, Lines&) { Remove(r, "input/pu.dat"); },
     "input.dat", 0, Code::FileMissing, Severity::Error, "PUNAME", "Trenova stops the run"},
    {"species file missing", [](RunDirectory& r, Lines&) { Remove(r, "input/spec.dat"); },
     "input.dat", 0, Code::FileMissing, Severity::Error, "SPECNAME", "does not exist"},
    {"planning unit versus species file missing",
     [](RunDirectory& r, Lines&) { Remove(r, "input/puvspr2.dat"); }, "input.dat", 0,
     Code::FileMissing, Severity::Error, "PUVSPRNAME", "does not exist"},
    {"block definition file named and missing",
     [](RunDirectory&, Lines& l) {
       l.insert(l.begin() + static_cast<std::ptrdiff_t>(LineOf(l, "BOUNDNAME")) + 1,
                "BLOCKDEFNAME blocks.dat");
     },
     "input.dat", 0, Code::FileMissing, Severity::Error, "BLOCKDEFNAME", "does not exist"},
    {"boundary file missing while BLM counts",
     [](RunDirectory& r, Lines&) { Remove(r, "input/bound.dat"); }, "input.dat", 0,
     Code::FileMissing, Severity::Error, "BOUNDNAME", "the boundary modifier does nothing"},
    {"boundary file missing with BLM 0",
     [](RunDirectory& r, Lines& l) {
       Remove(r, "input/bound.dat");
       SetLine(l, "BLM", "BLM 0");
     },
     "input.dat", 0, Code::FileMissing, Severity::Warning, "BOUNDNAME", "changes nothing"},
    {"input file is a directory",
     [](RunDirectory& r, Lines&) {
       Remove(r, "input/spec.dat");
       std::filesystem::create_directory(r / "input/spec.dat");
     },
     "input.dat", 0, Code::FileMissing, Severity::Error, "SPECNAME", "is a directory"},
    {"header name twice",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,cost,Cost\n1,1,1\n2,1,1\n3,1,1\n4,1,1\n5,1,1\n6,1,1\n");
     },
     "input/pu.dat", 1, Code::Header, Severity::Error, "cost", "appears twice"},
    {"header name Trenova does not know",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,cost,area\n1,1,1\n2,1,1\n3,1,1\n4,1,1\n5,1,1\n6,1,1\n");
     },
     "input/pu.dat", 1, Code::Header, Severity::Warning, "area", "ignores it"},
    {"required column absent",
     [](RunDirectory& r, Lines&) { r.Write("input/spec.dat", "target,spf\n1,2\n"); },
     "input/spec.dat", 1, Code::Header, Severity::Error, "id", "no column 'id'"},
    {"boundary column absent",
     [](RunDirectory& r, Lines&) { r.Write("input/bound.dat", "id1,id2\n1,2\n"); },
     "input/bound.dat", 1, Code::Header, Severity::Error, "boundary", "no column 'boundary'"},
    {"two columns in the planning unit versus species file",
     [](RunDirectory& r, Lines&) { r.Write("input/puvspr2.dat", "species,pu\n1,1\n"); },
     "input/puvspr2.dat", 1, Code::Header, Severity::Error, "", "needs three"},
    {"a header that looks like numbers",
     [](RunDirectory& r, Lines&) { r.Write("input/puvspr2.dat", "1,1,1\n1,2,0.5\n"); },
     "input/puvspr2.dat", 1, Code::Header, Severity::Warning, "", "takes it for a record"},
    {"a column named otherwise than Trenova reads it",
     [](RunDirectory& r, Lines&) { r.Write("input/puvspr2.dat", "species,unit,amount\n1,1,1\n"); },
     "input/puvspr2.dat", 1, Code::Header, Severity::Warning, "unit", "takes it as the pu id"},
    {"an empty first line",
     [](RunDirectory& r, Lines&) { r.Write("input/bound.dat", "\nid1,id2,boundary\n1,2,1\n"); },
     "input/bound.dat", 1, Code::Header, Severity::Error, "", "Line 1 is empty"},
    {"an empty file", [](RunDirectory& r, Lines&) { r.Write("input/bound.dat", ""); },
     "input/bound.dat", 0, Code::Header, Severity::Error, "", "The file is empty"},
    {"a cost that is no number",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,cost\n1,1\n2,1\n3,abc\n4,1\n5,1\n6,1\n");
     },
     "input/pu.dat", 4, Code::Record, Severity::Error, "cost", "Trenova stops the run"},
    {"a status with a fraction",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,status\n1,0\n2,1.5\n3,0\n4,0\n5,0\n6,0\n");
     },
     "input/pu.dat", 3, Code::Record, Severity::Error, "status", "reads as 1"},
    {"a record with fewer fields",
     [](RunDirectory& r, Lines&) {
       r.Write("input/spec.dat", "id,type,target,spf\n1,1,2,10\n2,1,1\n3,1,1,10\n");
     },
     "input/spec.dat", 3, Code::Record, Severity::Error, "", "3 values for the header's 4"},
    {"an amount with an unfinished exponent",
     [](RunDirectory& r, Lines&) { r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1e\n"); },
     "input/puvspr2.dat", 2, Code::Record, Severity::Error, "amount", "is not a number"},
    {"a planning unit id past the range of an int",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,12345678901,1\n");
     },
     "input/puvspr2.dat", 2, Code::Record, Severity::Error, "pu", "beyond the range"},
    {"an empty species id",
     [](RunDirectory& r, Lines&) { r.Write("input/puvspr2.dat", "species,pu,amount\n,1,1\n"); },
     "input/puvspr2.dat", 2, Code::Record, Severity::Error, "species", "is empty"},
    {"a planning unit id twice",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,cost\n1,1\n2,1\n3,1\n4,1\n5,1\n6,1\n2,5\n");
     },
     "input/pu.dat", 8, Code::IdDuplicate, Severity::Error, "id", "(first on line 3)"},
    {"a planning unit id twice among ids far apart",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat",
               "id,cost\n1,1\n2,1\n3,1\n4,1\n5,1\n6,1\n-900000000,1\n"
               "900000000,1\n-900000000,5\n");
     },
     "input/pu.dat", 10, Code::IdDuplicate, Severity::Error, "id", "(first on line 8)"},
    {"a species id twice",
     [](RunDirectory& r, Lines&) { r.Write("input/spec.dat", "id,target\n1,1\n2,1\n3,1\n1,4\n"); },
     "input/spec.dat", 5, Code::IdDuplicate, Severity::Error, "id", "shadows the earlier"},
    {"a pair twice",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n1,2,1\n1,1,3\n2,1,1\n");
     },
     "input/puvspr2.dat", 4, Code::IdDuplicate, Severity::Error, "", "(first on line 2)"},
    {"a pair twice far apart in a file in no order",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat",
               "species,pu,amount\n2,3,1\n1,1,1\n2,1,1\n1,2,1\n3,1,1\n2,2,1\n1,1,3\n");
     },
     "input/puvspr2.dat", 8, Code::IdDuplicate, Severity::Error, "", "(first on line 3)"},
    {"a species that is not in the species file",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n9,2,1\n");
     },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "species", "Species 9 is not in"},
    {"a planning unit that is not in the planning unit file",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n1,99,1\n");
     },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "pu", "wrong results or a crash"},
    {"a planning unit of seven digits that is not there",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n3,1234567,0.5\n");
     },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "pu", "Planning unit 1234567 is"},
    {"a species of eight digits that is not there",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n87654321,2,12.25\n");
     },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "species", "Species 87654321 is"},
    {"a boundary of a planning unit that is not there",
     [](RunDirectory& r, Lines&) { r.Write("input/bound.dat", "id1,id2,boundary\n1,77,1\n"); },
     "input/bound.dat", 2, Code::IdUnknown, Severity::Error, "id2", "Trenova stops the run"},
};

TEST(InputFilesCheck, FindsEachFaultOfARunDirectory) {
  for (const FaultCase& c : kFaults) {
    RunDirectory run;
    Lines lines = WrittenLines(ValidSet());
    c.fault(run, lines);
    const CheckReport report = run.Check(lines);
    ASSERT_EQ(report.findings.size(), 1u) << c.name << Describe(report.findings);
    const Finding& finding = report.findings[0];
    EXPECT_EQ(finding.code, c.code) << c.name << Describe(report.findings);
    EXPECT_EQ(finding.severity, c.severity) << c.name;
    EXPECT_EQ(finding.file, run / c.file) << c.name;
    const std::uint64_t line = std::string_view(c.file) == "input.dat"
                                   ? LineOf(lines, std::string(c.keyword) + " ") + 1
                                   : c.line;
    EXPECT_EQ(finding.line.value_or(0), line) << c.name;
    EXPECT_EQ(finding.keyword, c.keyword) << c.name;
    EXPECT_NE(finding.message.find(c.message), std::string::npos)
        << c.name << ": " << finding.message;
  }
}

// Nobody, root included, creates a file in Linux's /proc, which Wine shows as Z:\proc.
#ifdef _WIN32
constexpr const char* kUnwritableDirectory = "Z:\\proc";
#else
constexpr const char* kUnwritableDirectory = "/proc";
#endif

TEST(InputFilesCheck, AnOutputDirectoryThatCannotBeWrittenIsAnError) {
  if (!std::filesystem::is_directory(std::filesystem::path(kUnwritableDirectory) / "self")) {
    GTEST_SKIP() << "no " << kUnwritableDirectory
                 << ": only Linux's /proc refuses new files to every user, root included";
  }
  RunDirectory run;
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "OUTPUTDIR", std::string("OUTPUTDIR ") + kUnwritableDirectory);
  const CheckReport report = run.Check(lines);
  ASSERT_EQ(report.findings.size(), 1u) << Describe(report.findings);
  EXPECT_EQ(report.findings[0].code, Code::DirNotWritable);
  EXPECT_EQ(report.findings[0].line, LineOf(lines, "OUTPUTDIR") + 1);
  EXPECT_NE(report.findings[0].message.find("a file cannot be created there"), std::string::npos)
      << report.findings[0].message;
}

TEST(InputFilesCheck, TheWritingTestLeavesNothingBehind) {
  RunDirectory run;
  ASSERT_TRUE(run.Check().findings.empty());
  EXPECT_TRUE(std::filesystem::is_empty(run / "output"));
}

TEST(InputFilesCheck, ReadsTabAndSemicolonDelimitedFilesAndCrLfLines) {
  for (const char* delimiter : {"\t", ";"}) {
    for (const char* end : {"\n", "\r\n"}) {
      RunDirectory run;
      const auto table = [&](std::vector<std::vector<const char*>> rows) {
        std::string text;
        for (const auto& row : rows) {
          for (std::size_t i = 0; i < row.size(); ++i)
            text += (i ? delimiter : "") + std::string(row[i]);
          text += end;
        }
        return text;
      };
      run.Write("input/pu.dat", table({{"id", "cost"}, {"1", "1.5"}, {"2", "x"}}));
      run.Write("input/spec.dat", table({{"id", "name"}, {"1", "heath, wet"}}));
      run.Write(
          "input/puvspr2.dat",
          table(
              {{"species", "pu", "amount"}, {"1", "1", "0.5"}, {"1", "2", "1"}, {"1", "3", "1"}}));
      run.Write("input/bound.dat", table({{"id1", "id2", "boundary"}, {"1", "2", "1"}}));
      const CheckReport report = run.Check();
      const std::string where = std::string("delimiter ") + (delimiter[0] == '\t' ? "TAB" : ";") +
                                (end[0] == '\r' ? " CR LF" : " LF");
      ASSERT_EQ(report.findings.size(), 2u) << where << Describe(report.findings);
      EXPECT_EQ(report.findings[0].code, Code::Record) << where;
      EXPECT_EQ(report.findings[0].line, 3u) << where;
      EXPECT_EQ(report.findings[0].keyword, "cost") << where;
      EXPECT_EQ(report.findings[1].code, Code::IdUnknown) << where;
      EXPECT_EQ(report.findings[1].line, 4u) << where;
    }
  }
}

TEST(InputFilesCheck, AHeaderOnlyFileHasNoRecordsToFault) {
  RunDirectory run;
  run.Write("input/puvspr2.dat", "species,pu,amount\n");
  run.Write("input/bound.dat", "id1,id2,boundary");
  const CheckReport report = run.Check();
  EXPECT_TRUE(report.findings.empty()) << Describe(report.findings);
}

TEST(InputFilesCheck, WithoutThePlanningUnitsTheirIdsAreNotLookedUp) {
  RunDirectory run;
  run.Write("input/pu.dat", "cost\n1\n");
  const CheckReport report = run.Check();
  // Only the header: no id-unknown for each record of the later files.
  ASSERT_EQ(report.findings.size(), 1u) << Describe(report.findings);
  EXPECT_EQ(report.findings[0].code, Code::Header);
}

TEST(InputFilesCheck, ShowsTwentyFindingsOfACodeInAFileThenTheirCount) {
  RunDirectory run;
  std::string records = "species,pu,amount\n";
  for (int i = 0; i < 30; ++i) records += "1," + std::to_string(100 + i) + ",1\n";
  run.Write("input/puvspr2.dat", records);
  const CheckReport report = run.Check();
  ASSERT_EQ(report.findings.size(), 21u) << Describe(report.findings);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(report.findings[i].line, static_cast<std::uint64_t>(i + 2));
  const Finding& count = report.findings[20];
  EXPECT_TRUE(count.IsOmissionCount());
  EXPECT_EQ(count.code, Code::IdUnknown);
  EXPECT_EQ(count.omittedErrors, 10u);
  EXPECT_FALSE(count.line.has_value());
  EXPECT_NE(count.message.find("10 more id-unknown findings"), std::string::npos);
  EXPECT_EQ(report.tally.errors, 30u);
}

TEST(InputFilesCheck, ResolvesRelativeAndAbsoluteDirectoriesAsTrenovaDoes) {
  RunDirectory run;
  std::filesystem::create_directories(run / "data");
  std::filesystem::rename(run / "input", run / "data/in");
  for (const std::string& directory :
       {std::string("data/in"), std::string("./data/in/"), run / "data/in"}) {
    Lines lines = WrittenLines(ValidSet());
    SetLine(lines, "INPUTDIR", "INPUTDIR " + directory);
    const CheckReport report = run.Check(lines);
    EXPECT_TRUE(report.findings.empty()) << directory << Describe(report.findings);
  }
  // A fault names the file as the user opens it: from the run directory, or absolute.
  run.Write("data/in/pu.dat", "id\n1\n2\n3\n4\n5\n6\n1\n");
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "INPUTDIR", "INPUTDIR " + run / "data/in");
  EXPECT_EQ(run.Check(lines).findings.at(0).file, run / "data/in" + "/pu.dat");
}

TEST(InputFilesCheck, ABackslashIsAnOrdinaryCharacterOnLinux) {
#ifdef _WIN32
  GTEST_SKIP() << "a backslash separates on Windows (test_trenova_paths_windows.cpp)";
#endif
  RunDirectory run;
  std::filesystem::create_directories(run / "data");
  std::filesystem::rename(run / "input", run / "data/in");
  for (const std::string& directory : {std::string("data\\in"), run / "data" + "\\in"}) {
    Lines lines = WrittenLines(ValidSet());
    SetLine(lines, "INPUTDIR", "INPUTDIR " + directory);
    // "data\in" is one name, and it is not there.
    const CheckReport report = run.Check(lines);
    ASSERT_EQ(WithCode(report.findings, Code::DirMissing).size(), 1u) << directory;
  }
}

TEST(InputFilesCheck, ARelativeRunDirectoryIsTakenFromTheWorkingDirectory) {
  RunDirectory run;
  run.Write("input/pu.dat", "id\n1\n2\n3\n4\n5\n6\n1\n");
  const velmor::test::WorkingDirectoryOnDriveOf sameDrive(run.path().parent_path());
  const std::filesystem::path relative =
      std::filesystem::relative(run.path(), std::filesystem::current_path());
  ASSERT_TRUE(!relative.empty() && relative.is_relative()) << relative;
  CheckRequest request;
  request.lines = WrittenLines(ValidSet());
  request.params = ValidSet();
  request.parameterFile = "input.dat";
  request.runDir = relative;
  const CheckReport report = RunCheck(request);
  ASSERT_EQ(report.findings.size(), 1u) << Describe(report.findings);
  EXPECT_EQ(report.findings[0].file, (relative / "input/pu.dat").string());
}

TEST(InputFilesCheck, AFileThatDisappearsDuringTheCheckIsAnError) {
  for (const bool directory : {false, true}) {
    RunDirectory run;
    CheckControl control;
    control.beforeOpen = [&](const std::filesystem::path& path) {
      if (path.filename() != "puvspr2.dat") return;
      std::filesystem::remove(path);
      if (directory) std::filesystem::create_directory(path);
    };
    const CheckReport report = run.Check(WrittenLines(ValidSet()), control);
    ASSERT_EQ(report.findings.size(), 1u) << Describe(report.findings);
    EXPECT_EQ(report.findings[0].code, Code::FileMissing);
    EXPECT_EQ(report.findings[0].severity, Severity::Error);
    EXPECT_EQ(report.findings[0].file, run / "input/puvspr2.dat");
    EXPECT_NE(report.findings[0].message.find("during the check"), std::string::npos);
  }
}

TEST(InputFilesCheck, StopsWhenCancelledAndSaysSo) {
  RunDirectory run;
  std::stop_source stop;
  CheckControl control;
  control.stop = stop.get_token();
  std::vector<std::string> files;
  control.progress = [&](const Progress& progress) {
    files.push_back(progress.file);
    if (progress.file.ends_with("spec.dat")) stop.request_stop();
  };
  const CheckReport report = run.Check(WrittenLines(ValidSet()), control);
  EXPECT_TRUE(report.cancelled);
  ASSERT_FALSE(files.empty());
  EXPECT_TRUE(files.back().ends_with("spec.dat"));
}

TEST(InputFilesCheck, ReportsTheProgressOfEachFileToItsEnd) {
  RunDirectory run;
  CheckControl control;
  std::vector<Progress> steps;
  control.progress = [&](const Progress& progress) { steps.push_back(progress); };
  ASSERT_TRUE(run.Check(WrittenLines(ValidSet()), control).findings.empty());
  std::vector<std::string> finished;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_LE(steps[i].done, steps[i].total);
    if (i > 0 && steps[i].file == steps[i - 1].file) {
      EXPECT_GE(steps[i].done, steps[i - 1].done);
    }
    if (steps[i].done == steps[i].total) finished.push_back(steps[i].file);
  }
  EXPECT_EQ(finished,
            (std::vector<std::string>{run / "input/pu.dat", run / "input/spec.dat",
                                      run / "input/puvspr2.dat", run / "input/bound.dat"}));
}

TEST(InputFilesCheck, TheContentKeyFollowsTheFilesNotTheParameterFile) {
  RunDirectory run;
  Lines lines = WrittenLines(ValidSet());
  const auto keyOf = [&](const Lines& l) {
    const ParameterFileResult result =
        CheckParameterFile(ValidSet(), l, FileStyle::Freeform, "input.dat");
    return InputFilesKeyOf(PlanInputs(result.values, "input.dat", run.path()));
  };
  const InputFilesKey key = keyOf(lines);
  SetLine(lines, "NUMREPS", "NUMREPS 20");
  EXPECT_EQ(keyOf(lines), key);
  run.Write("input/bound.dat", "id1,id2,boundary\n1,2,1\n");
  EXPECT_NE(keyOf(lines), key);
  const InputFilesKey changed = keyOf(lines);
  SetLine(lines, "PUNAME", "PUNAME units.dat");
  EXPECT_NE(keyOf(lines), changed);
}

}  // namespace
}  // namespace velmor::check
