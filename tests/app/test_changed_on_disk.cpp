// Save over a file that someone else wrote since Velmor last read or wrote it asks first;
// Save As never asks.
#include <QFile>
#include <filesystem>
#include <fstream>

#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

using Kind = RecordedBox::Kind;
using namespace std::chrono_literals;

const QString kOverwriteQuestion =
    "The file has changed on disk since it was loaded. Overwrite it?";

// Uses Qt's own encoding of file names, so that the standard library reaches the same file as Qt
// does.
std::filesystem::path FileSystemPath(const QString& file) {
  return std::filesystem::path(QFile::encodeName(file).toStdString());
}

// What another program does to the file while the window holds it.
struct DiskChange {
  const char* what;
  // A plain function pointer: the lambdas in kChanges fit only as long as they capture nothing.
  void (*apply)(const QString& file);
};

// GoogleTest finds this by its name and the argument's type, and prints the change's name in place
// of the raw bytes of the struct.
void PrintTo(const DiskChange& change, std::ostream* out) {
  *out << change.what;
}

// The other version of the example: NUMREPS 10 becomes 20, the same size.
std::string OtherVersion() {
  return WithLine(ExampleFile(), "NUMREPS", "NUMREPS 20");
}

class ChangedOnDisk : public ProgramRun, public ::testing::WithParamInterface<DiskChange> {
 protected:
  void SetUp() override {
    ProgramRun::SetUp();
    write("input.dat", ExampleFile());
    start();
    ASSERT_TRUE(interaction_.boxes().empty());
  }

  // Someone else's change, then the user's edit and Save.
  void changeThenSave() {
    GetParam().apply(path("input.dat"));
    // Read between the change and the Save, so that a test can tell whether Save left the other
    // program's bytes alone.
    theirs_ = read(path("input.dat"));
    type(main().annealing().Edit5, "2000");
    click(main().ButtonSave);
  }

  std::string theirs_;
};

// Each change leaves fewer traces than the one before: first the size differs, then only the
// modification time, and last neither of them, so that a check of size and time alone would miss
// it.
const DiskChange kChanges[] = {
    {"ChangedSize",
     [](const QString& file) {
       std::ofstream(FileSystemPath(file), std::ios::binary | std::ios::app) << "NOTE x\r\n";
     }},
    {"ChangedTimeSameSize",
     [](const QString& file) {
       const auto path = FileSystemPath(file);
       // The time moves back, not forward, so a check that looks only for a newer file would miss
       // it.
       std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - 10s);
     }},
    {"SameSizeAndTimeChangedContent",
     [](const QString& file) {
       const auto path = FileSystemPath(file);
       const auto time = std::filesystem::last_write_time(path);
       const std::string other = OtherVersion();
       // Guards the case itself: with another size it would no longer test what its name says.
       ASSERT_EQ(other.size(), std::filesystem::file_size(path));
       // The temporary stream is closed at the end of this statement. The old time has to be put
       // back after that, because writing the file renews its time.
       std::ofstream(path, std::ios::binary | std::ios::trunc) << other;
       std::filesystem::last_write_time(path, time);
     }},
};

// Answering No must leave three things as they were: the other program's bytes, the unsaved state
// of the window, and Velmor's view that the file is a changed one, which the second Save brings
// out.
TEST_P(ChangedOnDisk, SaveAsksAndNoWritesNothing) {
  interaction_.answerConfirm(false);
  changeThenSave();
  ASSERT_EQ(interaction_.boxes().size(), 1u);
  EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Confirm);
  EXPECT_EQ(interaction_.boxes()[0].caption, "Confirm");
  EXPECT_EQ(interaction_.boxes()[0].text, kOverwriteQuestion);
  EXPECT_TRUE(interaction_.dialogsRun().empty());
  EXPECT_EQ(read(path("input.dat")), theirs_);
  EXPECT_TRUE(main().hasUnsavedChanges());

  // Asked again at the next Save: the file is still not the one Velmor knows.
  interaction_.clearRecord();
  interaction_.answerConfirm(false);
  click(main().ButtonSave);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kOverwriteQuestion});
}

TEST_P(ChangedOnDisk, SaveAsksAndYesWritesTheWindowsVersion) {
  interaction_.answerConfirm(true);
  changeThenSave();
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kOverwriteQuestion});
  // The expected text is the example with only NUMITNS replaced, so nothing of the other program's
  // change, such as the added NOTE line, may remain.
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 2000"));
  EXPECT_FALSE(main().hasUnsavedChanges());

  // What Velmor wrote is now what it knows: the next Save asks nothing.
  interaction_.clearRecord();
  type(main().annealing().Edit5, "3000");
  click(main().ButtonSave);
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 3000"));
}

// The name chosen is the changed file itself, the one target for which a plain Save would ask.
TEST_P(ChangedOnDisk, SaveAsNeverAsks) {
  GetParam().apply(path("input.dat"));
  type(main().annealing().Edit5, "2000");
  interaction_.answerFileDialog(path("input.dat"));
  click(main().ButtonSaveAs);
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 2000"));
}

// The file changes after the start, but the load comes after the change, so the Save finds the
// file as it was last read.
TEST_P(ChangedOnDisk, ALoadOfTheChangedFileMakesItTheKnownOne) {
  GetParam().apply(path("input.dat"));
  interaction_.answerFileDialog(path("input.dat"));
  click(main().Button1);
  type(main().annealing().Edit5, "2000");
  click(main().ButtonSave);
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(main().annealing().Edit5.text(), "2000");
}

// The names become part of the test names, so each `what` must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(OnDisk, ChangedOnDisk, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ProgramRun, AFileThatAppearedWhereNoneWasReadCountsAsChanged) {
  start();  // no input.dat: "File not found."
  // Drops the message from the start, so that the question is the only text recorded.
  interaction_.clearRecord();
  type(main().annealing().Edit5, "2000");
  write("input.dat", ExampleFile());
  interaction_.answerConfirm(false);
  click(main().ButtonSave);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kOverwriteQuestion});
  EXPECT_EQ(read(path("input.dat")), ExampleFile());
}

// The later Saves would ask if an earlier one did not also renew what Velmor knows of the file.
TEST_F(ProgramRun, AnUnchangedFileIsSavedWithoutAQuestionAgainAndAgain) {
  write("input.dat", ExampleFile());
  start();
  for (const char* iterations : {"2000", "3000", "4000"}) {
    type(main().annealing().Edit5, iterations);
    click(main().ButtonSave);
  }
  EXPECT_TRUE(interaction_.boxes().empty());
  EXPECT_EQ(read(path("input.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 4000"));
}

// A Save As whose save fails leaves the window on the new name, while the file Velmor knows is
// the old one: Save then asks nothing about the new name, and writes it once the value reads.
TEST_F(ProgramRun, SaveAfterAFailedSaveAsAsksNothingAboutTheNameChosen) {
  write("input.dat", ExampleFile());
  write("other.dat", OtherVersion());
  start();
  type(main().annealing().Edit5, "20x0");
  interaction_.answerFileDialog(path("other.dat"));
  click(main().ButtonSaveAs);
  ASSERT_EQ(interaction_.boxes().size(), 1u);
  EXPECT_EQ(interaction_.boxes()[0].kind, Kind::Error);
  EXPECT_EQ(read(path("other.dat")), OtherVersion());

  interaction_.clearRecord();
  type(main().annealing().Edit5, "2000");
  click(main().ButtonSave);
  EXPECT_TRUE(interaction_.boxes().empty()) << interaction_.texts().front().toStdString();
  EXPECT_EQ(read(path("other.dat")), WithLine(ExampleFile(), "NUMITNS", "NUMITNS 2000"));
  EXPECT_EQ(read(path("input.dat")), ExampleFile());

  // Now it is the file Velmor knows: someone else's change to it is asked about.
  write("other.dat", OtherVersion());
  interaction_.answerConfirm(false);
  type(main().annealing().Edit5, "3000");
  click(main().ButtonSave);
  EXPECT_EQ(interaction_.texts(), std::vector<QString>{kOverwriteQuestion});
}

}  // namespace
}  // namespace velmor::test
