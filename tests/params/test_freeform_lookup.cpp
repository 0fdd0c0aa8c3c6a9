#include <gtest/gtest.h>

#include <cstdio>

#include "params/failures.h"
#include "params/file_values.h"
#include "params/freeform_file.h"
#include "params/freeform_layout_p.h"
#include "params/freeform_lookup_p.h"
#include "params/text_file_reader_p.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::ScratchDir;
using test::WriteBytes;

struct CompstrCase {
  const char* line;
  const char* keyword;
  bool matches;
};

TEST(Compstr, MatchesALineThatBeginsWithTheKeywordOrIsABeginningOfIt) {
  const CompstrCase cases[] = {
      {"BLM 1", "BLM", true},
      {"BLMX 3", "BLM", true},
      {"BLM", "BLM", true},
      {"BL", "BLM", true},
      {"SAVE", "SAVERUN", true},
      {"SAVE", "SAVEBEST", true},
      {"", "BLM", false},
      {"BLM", "", false},
      {"blm 1", "BLM", false},
      {" BLM 1", "BLM", false},
      {"BLOCK", "BLM", false},
      {"\tBLM", "BLM", false},
      {"VERSION 0.1", "VERSION", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compstr(c.line, c.keyword), c.matches) << c.line << " / " << c.keyword;
  }
}

TEST(LookupTable, NoKeywordBeginsAnotherAndNoTitleLineMatchesOne) {
  const auto table = FieldsInLookupOrder();
  for (const FieldInfo* a : table) {
    for (const FieldInfo* b : table) {
      if (a != b) {
        EXPECT_FALSE(compstr(a->keyword, b->keyword)) << a->keyword << " " << b->keyword;
      }
    }
    for (std::string_view title : freeform_layout::kTitleLines) {
      EXPECT_FALSE(compstr(title, a->keyword)) << title << " / " << a->keyword;
    }
  }
}

TEST(FindVar, ConvertsTheFirstMatchOrReportsAMiss) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  WriteBytes(path, "NUMITNS 5\r\nNUMITNS 6\r\nSCENNAME \t run 1 \t\r\n");
  std::vector<std::string> missed;
  const MissingKeywordSink sink = [&](const std::string& k) { missed.push_back(k); };

  std::int32_t iterations = -3;
  EXPECT_TRUE(FindVar(&iterations, path, "NUMITNS", ValueKind::Integer, true, sink));
  EXPECT_EQ(iterations, 5);
  std::string name = "old";
  FindVar(&name, path, "SCENNAME", ValueKind::String, true, sink);
  EXPECT_EQ(name, "run 1");

  double blm = 7;
  EXPECT_FALSE(FindVar(&blm, path, "BLM", ValueKind::Real, true, sink));
  FindVar(&blm, path, "BLM", ValueKind::Real, false, sink);
  EXPECT_EQ(blm, 7);  // a miss leaves the target
  EXPECT_EQ(missed, std::vector<std::string>{"BLM"});
  FindVar(&blm, path, "BLM", ValueKind::Real, true, nullptr);  // no sink: nothing to tell
}

// Every lookup opens the file anew: a file that goes away during a read fails at the next
// lookup, with what was read before kept.
TEST(FindVar, AFileThatVanishesMidReadFailsAtTheNextLookup) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  WriteBytes(path, "VERSION 2\r\nBLM 4\r\nNUMITNS 9\r\n");
  TRunParameters params;
  params.iterations = 77;
  std::vector<std::string> missed;
  try {
    ReadFreeformFile(params, path, [&](const std::string& keyword) {
      missed.push_back(keyword);
      std::remove(path.c_str());  // after the miss of "PROP"
    });
    FAIL() << "read on";
  } catch (const FileAccessError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_EQ(params.version, 2);
  EXPECT_EQ(params.blm, 4);
  EXPECT_EQ(params.iterations, 77);  // "NUMITNS" is the lookup that failed
  EXPECT_EQ(missed, std::vector<std::string>{"PROP"});
}

// The lookup reads in blocks: a line end split by a block end (a CR LF's two halves included),
// a keyword split by one, and a value part longer than a block read as if the file came in one
// piece, whatever the line ends.
TEST(FindVar, LinesAcrossReadBlocksReadLikeAnyOther) {
  ScratchDir dir;
  const std::string path = dir / "input.dat";
  const std::size_t block = TextFileReader::kBlockSize;
  const std::string longDirectory(2 * block + 17, 'd');
  for (const std::string end : {"\r\n", "\r", "\n"}) {
    for (std::size_t filler = block - 12; filler <= block + 1; ++filler) {
      WriteBytes(path, std::string(filler, 'x') + end + "NUMREPS 42" + end + "INPUTDIR " +
                           longDirectory + end + end + "SCENNAME run" + end + "SCENNAME two" + end);
      const std::string label = testing::PrintToString(end) + " " + std::to_string(filler);
      std::vector<std::string> missed;
      const MissingKeywordSink sink = [&](const std::string& k) { missed.push_back(k); };
      std::int32_t repeats = 0;
      FindVar(&repeats, path, "NUMREPS", ValueKind::Integer, true, sink);
      EXPECT_EQ(repeats, 42) << label;
      std::string directory;
      FindVar(&directory, path, "INPUTDIR", ValueKind::String, true, sink);
      EXPECT_EQ(directory, longDirectory) << label;
      std::string name;
      FindVar(&name, path, "SCENNAME", ValueKind::String, true, sink);
      EXPECT_EQ(name, "run") << label;
      double prop = 0;
      FindVar(&prop, path, "PROP", ValueKind::Real, true, sink);
      EXPECT_EQ(missed, std::vector<std::string>{"PROP"}) << label;
    }
  }
}

// A file read once gives each keyword the value part FindVar takes from it.
TEST(FindValuePart, AgreesWithFindVar) {
  ScratchDir dir;
  const std::string file = dir / "input.dat";
  const std::string content =
      "title\r\nSCENNAME  run one \r\nBL\rBLM 2\nNUMREPS 4\r\nNUMREPS 9\r\n OUTPUTDIR out\r\n";
  WriteBytes(file, content);
  for (const char* keyword : {"SCENNAME", "BLM", "NUMREPS", "OUTPUTDIR", "PROP"}) {
    SCOPED_TRACE(keyword);
    std::string found = "none";
    FindVar(&found, file, keyword, ValueKind::String, false, {});
    const std::optional<std::string_view> part = FindValuePart(content, keyword);
    EXPECT_EQ(part ? FileValueToString(*part, 100) : "none", found);
  }
}

}  // namespace
}  // namespace velmor
