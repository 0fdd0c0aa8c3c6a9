// The companion on parameter files as other tools write them.

#include <gtest/gtest.h>

#include "params/parameter_fields.h"
#include "tests/support/cli_runner.h"
#include "tests/support/foreign_files.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::test::ForeignFile;
using velmor::test::ReadBytes;
using velmor::test::ScratchDir;
using velmor::test::WriteBytes;

// What `show` prints for `file`: every field, the ones the file does not set at their initial
// value, then its foreign lines.
std::string Shown(const ForeignFile& file, const std::string& field = "",
                  const std::string& value = "") {
  std::string out;
  for (const velmor::FieldInfo& info : velmor::DeclaredFields()) {
    const bool text = velmor::KindOf(info) == velmor::ValueKind::String;
    out += std::string(info.name) + "=" +
           (info.name == field ? value
                               : velmor::test::ForeignValue(file, info.name, text ? "" : "0")) +
           "\n";
  }
  for (const std::string& line : file.extra) out += "extra=" + line + "\n";
  return out;
}

class CliForeignFile : public ::testing::TestWithParam<ForeignFile> {};

TEST_P(CliForeignFile, ShowPrintsTheValuesAndTheForeignLines) {
  ScratchDir dir;
  const std::string path = dir / "cloud.dat";
  WriteBytes(path, GetParam().bytes);
  const CliResult show = RunCli({"show", path});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.err, "");
  EXPECT_EQ(show.out, Shown(GetParam()));
}

TEST_P(CliForeignFile, SetWritesTheForeignLinesBack) {
  ScratchDir dir;
  const std::string path = dir / "cloud.dat";
  WriteBytes(path, GetParam().bytes);
  const CliResult set = RunCli({"set", path, "NUMREPS=7"});
  ASSERT_EQ(set.status, 0) << set.err;

  // Velmor's own layout, then the foreign lines as its additional text.
  std::string tail = "VERBOSITY 2\r\n";
  for (const std::string& line : GetParam().extra) tail += line + "\r\n";
  const std::string written = ReadBytes(path);
  ASSERT_GE(written.size(), tail.size());
  EXPECT_EQ(written.substr(written.size() - tail.size()), tail);
  const CliResult show = RunCli({"show", path});
  EXPECT_EQ(show.out, Shown(GetParam(), "repeats", "7"));
}

INSTANTIATE_TEST_SUITE_P(OtherTools, CliForeignFile,
                         ::testing::ValuesIn(velmor::test::ForeignFiles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
