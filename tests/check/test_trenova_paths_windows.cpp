// The run check on Windows: input paths resolved as Trenova's open resolves them there, names
// outside the ANSI code page, and input files that another program holds open.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "check/input_plan.h"
#include "check/parameter_file_check.h"
#include "params/file_system.h"
#include "tests/support/run_directory.h"

namespace velmor::check {
namespace {

using test::Describe;
using test::LineOf;
using test::RunDirectory;
using test::SetLine;
using test::ValidSet;
using test::WrittenLines;

using Lines = std::vector<std::string>;

// The path the check gives PUNAME pu.dat with that INPUTDIR, from that run directory.
std::string PlanningUnitPath(const std::string& runDir, const std::string& inputDir) {
  // Starts from a valid parameter file and changes INPUTDIR alone, so the resulting path depends
  // only on the two arguments.
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "INPUTDIR", "INPUTDIR " + inputDir);
  const ParameterFileResult result =
      CheckParameterFile(ValidSet(), lines, FileStyle::Freeform, "input.dat");
  const InputPlan plan = PlanInputs(result.values, "input.dat", file_system::NativePath(runDir));
  // The marker text makes the caller's comparison fail readably, where indexing an empty list
  // would be undefined.
  if (plan.files.empty()) return "<no input files>";
  return plan.files[0].where.path;
}

// Compares the paths as exact text, so mixed separators and ".." must come through as they are.
// For example, "data\in" gets a '/' before pu.dat and the run directory with a backslash in front,
// which gives C:\runs\a\data\in/pu.dat.
TEST(TrenovaPathsWindows, ResolveFromTheRunDirectoryByTheSystemsRules) {
  struct Case {
    const char* runDir;
    const char* inputDir;
    const char* path;
  };
  // The prefix taken from the run directory depends on how INPUTDIR starts. A plain name takes the
  // whole directory, a leading separator takes just its drive or its \\server\share, and a full
  // path takes nothing. The relative run directory runs\a has no drive to lend, so "\data" stays
  // as it is there.
  const Case cases[] = {
      // Trenova appends '/' unless INPUTDIR ends in either separator.
      {"C:\\runs\\a", "input", "C:\\runs\\a\\input/pu.dat"},
      {"C:\\runs\\a", "input/", "C:\\runs\\a\\input/pu.dat"},
      {"C:\\runs\\a", "input\\", "C:\\runs\\a\\input\\pu.dat"},
      {"C:\\runs\\a", "data\\in", "C:\\runs\\a\\data\\in/pu.dat"},
      {"C:\\runs\\a\\", "..\\shared\\", "C:\\runs\\a\\..\\shared\\pu.dat"},
      // A drive of its own.
      {"C:\\runs\\a", "D:\\data", "D:\\data/pu.dat"},
      {"C:\\runs\\a", "d:/data/", "d:/data/pu.dat"},
      // The root of the run directory's drive.
      {"C:\\runs\\a", "\\data", "C:\\data/pu.dat"},
      {"C:\\runs\\a", "/data", "C:/data/pu.dat"},
      {"runs\\a", "\\data", "\\data/pu.dat"},
      // A drive's working directory: the run directory's on its own drive.
      {"C:\\runs\\a", "C:data", "C:\\runs\\a\\data/pu.dat"},
      {"C:\\runs\\a", "D:data", "D:data/pu.dat"},
      // UNC names, with either separator, as INPUTDIR and as the run directory.
      {"C:\\runs\\a", "\\\\server\\share\\in", "\\\\server\\share\\in/pu.dat"},
      {"C:\\runs\\a", "//server/share/in/", "//server/share/in/pu.dat"},
      {"\\\\server\\share\\runs", "input", "\\\\server\\share\\runs\\input/pu.dat"},
      {"\\\\server\\share\\runs", "\\data", "\\\\server\\share\\data/pu.dat"},
      {"\\\\server\\share\\runs", "D:data", "D:data/pu.dat"},
      {"C:\\runs\\a", "\\\\?\\D:\\data", "\\\\?\\D:\\data/pu.dat"},
      // From the working directory itself.
      {".", "input\\", "input\\pu.dat"},
      // Names outside the ANSI code page stay UTF-8.
      {"C:\\R\xc3\xa9serve", "\xce\x94\xce\xb5\xce\xb4\xce\xbf\xce\xbc\xce\xad\xce\xbd\xce\xb1",
       "C:\\R\xc3\xa9serve\\\xce\x94\xce\xb5\xce\xb4\xce\xbf\xce\xbc\xce\xad\xce\xbd\xce\xb1/"
       "pu.dat"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanningUnitPath(c.runDir, c.inputDir), c.path)
        << "run directory " << c.runDir << ", INPUTDIR " << c.inputDir;
  }
}

// The run's inputs in data\in, named in every form Windows takes.
TEST(TrenovaPathsWindows, EitherSeparatorFindsTheInputs) {
  RunDirectory run;
  // The rename below does not create missing parents, so data has to exist before input can move
  // into it as data\in.
  std::filesystem::create_directories(file_system::NativePath(run / "data"));
  std::filesystem::rename(file_system::NativePath(run / "input"),
                          file_system::NativePath(run / "data\\in"));
  const std::string absolute = file_system::CoreName(run.path());
  const std::string drive = file_system::CoreName(run.path().root_name());  // "C:"
  // Cutting off the drive leaves a path that starts with a separator, which is resolved against
  // the root of the run directory's drive.
  const std::string fromRoot = absolute.substr(drive.size());               // "\users\..."
  // Nine spellings of one directory: relative with either separator or both, absolute, relative to
  // the drive, and from the drive's root. The one with the drive but no separator after it works
  // because that drive is the run directory's own.
  for (const std::string& directory :
       {std::string("data\\in"), std::string("data/in"), std::string("data\\in\\"),
        std::string("data/in\\"), std::string(".\\data\\in"), absolute + "\\data\\in\\",
        absolute + "/data/in", drive + "data\\in", fromRoot + "\\data\\in"}) {
    Lines lines = WrittenLines(ValidSet());
    SetLine(lines, "INPUTDIR", "INPUTDIR " + directory);
    // The trailing backslash puts the same demand on OUTPUTDIR, which must still be found as a
    // directory.
    SetLine(lines, "OUTPUTDIR", "OUTPUTDIR output\\");
    const CheckReport report = run.Check(lines);
    EXPECT_TRUE(report.findings.empty()) << directory << Describe(report.findings);
  }
  // A fault names the file as Windows opens it.
  run.Write("data\\in\\pu.dat", "id\n1\n2\n3\n4\n5\n6\n1\n");
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "INPUTDIR", "INPUTDIR data\\in\\");
  const CheckReport report = run.Check(lines);
  ASSERT_EQ(report.findings.size(), 1u) << Describe(report.findings);
  // INPUTDIR ends in a backslash here, so no '/' is added and the name holds backslashes
  // throughout.
  EXPECT_EQ(report.findings[0].file, absolute + "\\data\\in\\pu.dat");
}

TEST(TrenovaPathsWindows, AFileWhereTheDirectoryShouldBeIsNoDirectory) {
  RunDirectory run;
  // This removal succeeds only on an empty directory, so the run's output must hold nothing at
  // this point. The name is then free for a plain file.
  std::filesystem::remove(file_system::NativePath(run / "output"));
  run.Write("output", "results");
  // A trailing separator must not change the outcome.
  for (const char* directory : {"output", "output\\", "output/"}) {
    Lines lines = WrittenLines(ValidSet());
    SetLine(lines, "OUTPUTDIR", std::string("OUTPUTDIR ") + directory);
    const CheckReport report = run.Check(lines);
    ASSERT_EQ(report.findings.size(), 1u) << directory << Describe(report.findings);
    EXPECT_EQ(report.findings[0].code, Code::DirMissing) << directory;
    // DirMissing is the code although something of that name exists, so the message has to tell
    // what is wrong.
    EXPECT_NE(report.findings[0].message.find("is not a directory"), std::string::npos)
        << report.findings[0].message;
  }
}

// é is in the ANSI code page of western Windows; the Greek and the Han are in none of them.
TEST(TrenovaPathsWindows, NamesOutsideTheCodePageAreFoundAndReported) {
  RunDirectory run("R\xc3\xa9serve");
  // The check in the streamed text runs only if the expectation fails, because the test macro
  // evaluates that part on failure alone.
  EXPECT_TRUE(run.Check().findings.empty()) << Describe(run.Check().findings);

  const std::string inputDir = "\xce\x94\xce\xb5\xce\xb4\xce\xbf\xce\xbc\xce\xad\xce\xbd\xce\xb1";
  // The literal is split because a hex escape takes in every hex digit after it: "\xb1" followed
  // directly by "and" would read as \xb1a. The second escape needs no split, since '.' is no hex
  // digit.
  const std::string units =
      "\xc3\xb1"
      "and\xc3\xba.dat";
  const std::string species = "\xe6\x95\xb0\xe6\x8d\xae.dat";
  // The directory moves first, so the renames after it have to use the new directory name on both
  // sides.
  std::filesystem::rename(file_system::NativePath(run / "input"),
                          file_system::NativePath(run / inputDir));
  std::filesystem::rename(file_system::NativePath(run / (inputDir + "/pu.dat")),
                          file_system::NativePath(run / (inputDir + "/" + units)));
  std::filesystem::rename(file_system::NativePath(run / (inputDir + "/spec.dat")),
                          file_system::NativePath(run / (inputDir + "/" + species)));
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "INPUTDIR", "INPUTDIR " + inputDir);
  SetLine(lines, "PUNAME", "PUNAME " + units);
  SetLine(lines, "SPECNAME", "SPECNAME " + species);
  // This must be free of findings before the faults are added, so that the two findings below can
  // come only from them.
  EXPECT_TRUE(run.Check(lines).findings.empty()) << Describe(run.Check(lines).findings);

  // The findings name the files in UTF-8, as the user wrote them.
  run.Write(inputDir + "/" + units, "id\n1\n2\n3\n4\n5\n6\n6\n");
  // Adds the second fault, a missing boundary file, to the repeated id 6 just written.
  std::filesystem::remove(file_system::NativePath(run / (inputDir + "/bound.dat")));
  const CheckReport report = run.Check(lines);
  // The order is part of the expectation: the repeated id in the unit file comes before the
  // missing boundary file.
  ASSERT_EQ(report.findings.size(), 2u) << Describe(report.findings);
  EXPECT_EQ(report.findings[0].code, Code::IdDuplicate);
  EXPECT_EQ(report.findings[0].file, run / (inputDir + "/" + units));
  EXPECT_NE(report.findings[0].file.find("\\R\xc3\xa9serve\\"), std::string::npos);
  EXPECT_EQ(report.findings[1].code, Code::FileMissing);
  // A missing file is reported against the parameter file that names it, so its own path appears
  // only in the message.
  EXPECT_EQ(report.findings[1].file, run / "input.dat");
  EXPECT_NE(report.findings[1].message.find(run / (inputDir + "/bound.dat")), std::string::npos)
      << report.findings[1].message;
}

// Another program's handle on a file, with the sharing it allows.
class HeldOpen {
 public:
  // Opens an existing file and creates none. Windows checks sharing for each open handle and not
  // for each process, so a handle held by the test itself blocks the check just as another
  // program's would. With a share of 0 every further open for reading or writing fails until this
  // object is destroyed. A failed open does not throw, so callers must ask held() before they rely
  // on the lock.
  HeldOpen(const std::string& name, DWORD access, DWORD share)
      : handle_(CreateFileW(file_system::NativePath(name).c_str(), access, share, nullptr,
                            OPEN_EXISTING, 0, nullptr)) {}
  ~HeldOpen() {
    if (held()) CloseHandle(handle_);
  }
  // The object owns its handle, and a copy would close the same handle a second time.
  HeldOpen(const HeldOpen&) = delete;
  HeldOpen& operator=(const HeldOpen&) = delete;
  // CreateFileW reports failure with INVALID_HANDLE_VALUE and not with null, so a null test would
  // miss it.
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(TrenovaPathsWindows, AnInputFileHeldOpenWithoutSharingIsAClearFinding) {
  // file is the input to lock, blm the parameter line that sets the boundary modifier, and
  // consequence a part of the message expected for that input.
  struct Case {
    const char* file;
    const char* blm;
    const char* keyword;
    Severity severity;
    const char* consequence;
  };
  // The last two cases lock the same boundary file. With BLM 1 the file matters and the finding is
  // an error; with BLM 0 it drops to a warning.
  const Case cases[] = {
      {"input/pu.dat", "BLM 1", "PUNAME", Severity::Error,
       "Trenova cannot open it either and "
       "stops the run."},
      {"input/puvspr2.dat", "BLM 1", "PUVSPRNAME", Severity::Error, "stops the run."},
      {"input/bound.dat", "BLM 1", "BOUNDNAME", Severity::Error,
       "the boundary modifier does "
       "nothing."},
      {"input/bound.dat", "BLM 0", "BOUNDNAME", Severity::Warning, "that changes nothing"},
  };
  for (const Case& c : cases) {
    RunDirectory run;
    Lines lines = WrittenLines(ValidSet());
    SetLine(lines, "BLM", c.blm);
    // Declared after run, so it is destroyed first and the file is closed again before the run
    // directory's own destructor starts.
    const HeldOpen holder(run / c.file, GENERIC_READ | GENERIC_WRITE, 0);
    ASSERT_TRUE(holder.held()) << c.file;
    const CheckReport report = run.Check(lines);
    ASSERT_EQ(report.findings.size(), 1u) << c.file << Describe(report.findings);
    const Finding& finding = report.findings[0];
    EXPECT_EQ(finding.code, Code::FileMissing) << c.file;
    EXPECT_EQ(finding.severity, c.severity) << c.file;
    EXPECT_EQ(finding.keyword, c.keyword) << c.file;
    // LineOf counts from 0 and findings count lines from 1. The line is that of the keyword in the
    // parameter file, not one in the locked input.
    EXPECT_EQ(finding.line, LineOf(lines, std::string(c.keyword) + " ") + 1) << c.file;
    // Each piece is searched for separately, so the wording between them may differ from case to
    // case. Error 32 is the sharing violation of Windows.
    for (const std::string& text :
         {run / c.file + ", which another program holds open without sharing it (I/O error 32): "
                         "while it does, ",
          std::string(c.consequence),
          std::string("Close the file in that program and check again.")}) {
      EXPECT_NE(finding.message.find(text), std::string::npos) << finding.message;
    }
  }
}

// Sharing works in both directions: the check's own open must also allow the access that earlier
// handles already have. Since one holder has pu.dat open for writing, the check fails here if it
// opens its inputs without sharing writes.
TEST(TrenovaPathsWindows, AProgramThatSharesTheFileLetsTheCheckReadIt) {
  RunDirectory run;
  // A program writing the file that lets others read it, and one reading it alone.
  const HeldOpen writer(run / "input/pu.dat", GENERIC_WRITE, FILE_SHARE_READ);
  const HeldOpen reader(run / "input/spec.dat", GENERIC_READ, FILE_SHARE_READ);
  ASSERT_TRUE(writer.held() && reader.held());
  const CheckReport report = run.Check();
  EXPECT_TRUE(report.findings.empty()) << Describe(report.findings);
}

TEST(TrenovaPathsWindows, AFileTakenByAnotherProgramDuringTheCheckIsAClearFinding) {
  RunDirectory run;
  // Empty until the callback fills it, and declared outside so that the file stays locked until
  // the test ends.
  std::optional<HeldOpen> holder;
  CheckControl control;
  // Called with a path before the check opens it. Locking at this moment means that the file could
  // still be opened when the check began, which leads to another message than a file locked from
  // the start.
  control.beforeOpen = [&](const std::filesystem::path& path) {
    if (path.filename() == L"puvspr2.dat")
      holder.emplace(file_system::CoreName(path), GENERIC_READ, 0);
  };
  const CheckReport report = run.Check(WrittenLines(ValidSet()), control);
  // Shows that the callback met the file and got its lock; without that, the expectations below
  // would test nothing.
  ASSERT_TRUE(holder && holder->held());
  ASSERT_EQ(report.findings.size(), 1u) << Describe(report.findings);
  const Finding& finding = report.findings[0];
  EXPECT_EQ(finding.code, Code::FileMissing);
  EXPECT_EQ(finding.severity, Severity::Error);
  // Here the finding belongs to the input file itself, while a file that is locked beforehand is
  // reported at its keyword's line in the parameter file.
  EXPECT_EQ(finding.file, run / "input/puvspr2.dat");
  EXPECT_NE(finding.message.find("could not be opened during the check: another program holds "
                                 "it open without sharing it (I/O error 32)"),
            std::string::npos)
      << finding.message;
  EXPECT_NE(finding.message.find("Close the file in that program"), std::string::npos);
}

}  // namespace
}  // namespace velmor::check
