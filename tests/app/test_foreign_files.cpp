// The window on parameter files as other tools write them: the user loads one, sees its values
// and its foreign lines in the memo, changes a value and saves it back.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "editor/controls/kept_lines_memo.h"
#include "tests/support/foreign_files.h"
#include "tests/support/program_test.h"

namespace velmor::test {
namespace {

// The fields the check reads off the window, and where the window shows them.
const std::pair<const char*, const char*> kShown[] = {
    {"blm", "Edit3"},       {"iterations", "Edit5"},   {"repeats", "Edit11"},
    {"savename", "Edit16"}, {"indir", "Edit17"},       {"specname", "Edit12"},
    {"puname", "Edit15"},   {"boundaryname", "Edit22"}};

class ForeignFileRun : public ProgramRun, public ::testing::WithParamInterface<ForeignFile> {
 protected:
  void expectShown(const ForeignFile& file, const std::string& repeats) {
    for (const auto& [field, control] : kShown) {
      const std::string value =
          field == std::string("repeats") ? repeats : ForeignValue(file, field);
      EXPECT_EQ(main().findChild<QLineEdit*>(QString::fromLatin1(control))->text(),
                QString::fromStdString(value))
          << field;
    }
    QStringList lines;
    for (const std::string& line : file.extra) lines << QString::fromStdString(line);
    EXPECT_EQ(MemoText(*main().misc().Memo1), lines.join(QLatin1Char('\n')));
    EXPECT_FALSE(warning().isVisible()) << "every keyword that warns is in the file";
  }
};

TEST_P(ForeignFileRun, LoadsWithTheForeignLinesInTheMemoAndSavesThemBack) {
  const ForeignFile& file = GetParam();
  write("input.dat", ExampleFile());
  write("cloud.dat", file.bytes);
  start();
  interaction_.answerFileDialog(path("cloud.dat"));
  click(main().Button1);
  expectShown(file, ForeignValue(file, "repeats"));

  type(main().problem().Edit11, "7");
  click(main().ButtonSave);
  std::string tail = "VERBOSITY 2\r\n";
  for (const std::string& line : file.extra) tail += line + "\r\n";
  const std::string saved = read(path("cloud.dat"));
  ASSERT_GE(saved.size(), tail.size());
  EXPECT_EQ(saved.substr(saved.size() - tail.size()), tail);

  // Loaded again, the saved file shows the same.
  interaction_.answerFileDialog(path("cloud.dat"));
  click(main().Button1);
  expectShown(file, "7");
  EXPECT_TRUE(interaction_.boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(OtherTools, ForeignFileRun, ::testing::ValuesIn(ForeignFiles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace velmor::test
