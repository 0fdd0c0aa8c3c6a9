/*
 * Checks ReadFreeformFile, which looks up one keyword after another and converts what follows it
 * on the first matching line. The order of the lookups, not of the lines, decides what has been
 * read when a value fails. A string field whose keyword is missing is emptied, a number keeps its
 * value, and some of the misses are reported through a callback. ReadContent runs one read on a
 * scratch file and gathers the set, the reported keywords and the failure message. Reads start
 * from NonInitialSet, which makes untouched fields visible.
 */
#include <gtest/gtest.h>

#include "params/failures.h"
#include "params/freeform_file.h"
#include "tests/support/expected_fields.h"
#include "tests/support/failure_message.h"
#include "tests/support/field_access.h"
#include "tests/support/fixture_sets.h"
#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using test::DecimalSeparatorScope;
using test::FieldValue;
using test::ScratchDir;
using test::ValueOf;
using test::WriteBytes;

// Keeps the order of the list, so comparing with it also checks the order in which the misses are
// reported.
std::vector<std::string> WarningWithout(const std::string& keyword) {
  std::vector<std::string> list;
  for (const auto& k : test::kWarningKeywords) {
    if (k != keyword) list.push_back(k);
  }
  return list;
}

struct Read {
  TRunParameters params = test::NonInitialSet();
  std::vector<std::string> missed;
  std::string failure;  // empty when the read went through
};

// The callback adds to the result while the read is running, so keywords reported before a failure
// are kept along with the fields read by then.
Read ReadContent(const std::string& content, char separator = '.') {
  ScratchDir dir;
  WriteBytes(dir / "input.dat", content);
  DecimalSeparatorScope scope(separator);
  Read read;
  read.failure = test::FailureMessage([&] {
    ReadFreeformFile(read.params, dir / "input.dat",
                     [&](const std::string& keyword) { read.missed.push_back(keyword); });
  });
  return read;
}

TEST(ReadFreeformFile, OneLineSetsItsFieldAndTheRestFollowTheMissRules) {
  const Read read = ReadContent("NUMREPS 10\r\n");
  ASSERT_EQ(read.failure, "");
  TRunParameters expected = test::NonInitialSet();
  expected.repeats = 10;
  // Every string field empties; every other number keeps its value.
  for (auto member :
       {&TRunParameters::savename, &TRunParameters::indir, &TRunParameters::outdir,
        &TRunParameters::specname, &TRunParameters::puname, &TRunParameters::puvsprname,
        &TRunParameters::boundaryname, &TRunParameters::blockdefname}) {
    expected.*member = "";
  }
  EXPECT_EQ(test::FirstDifference(expected, read.params), "");
  // Not every miss is reported: 29 keywords warn, and finding NUMREPS leaves 28. VERSION is
  // missing here as well but is not among them.
  EXPECT_EQ(read.missed, WarningWithout("NUMREPS"));
  EXPECT_EQ(read.missed.size(), 28u);
}

// A lower-case keyword or a blank before it makes a line no keyword line, so the last content
// misses like an empty file. The literal with the Ctrl-Z is split because the B of BLM is a hex
// digit and would become part of the escape.
TEST(ReadFreeformFile, EmptyOrKeywordlessFilesMissEverything) {
  // Text after a Ctrl-Z is never read.
  for (const std::string content : {"", "\r\n\r\n", "\n\r\r", "note\r\n",
                                    "\x1a"
                                    "BLM 1\r\n",
                                    "blm 1\r\n BLM 1\r\n"}) {
    const Read read = ReadContent(content);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.missed, test::kWarningKeywords) << testing::PrintToString(content);
    EXPECT_EQ(read.params.blm, test::NonInitialSet().blm);
  }
}

struct ValueCase {
  std::string content;
  std::string keyword;
  FieldValue value;
  char separator = '.';
};

TEST(ReadFreeformFile, ReadsValuePartsByTheirKind) {
  const std::string name40 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
  const std::string path250(250, 'p');
  // Strings lose the blanks and tabs around them but keep those inside, and are then cut to 30
  // characters for the name and 200 for a directory. $FFFFFFFF has all 32 bits set, which is -1 as
  // a signed integer. Under ',' a real is accepted in both spellings: "1,5" gives 1.5 and "0.25"
  // still gives 0.25.
  const ValueCase cases[] = {
      {"junk\r\nBLM 1\r\nBLM 2\r\n", "BLM", 1.0},  // the first line wins
      {"BLM 2.5 \r\n", "BLM", 2.5},                // a real may have blanks after it
      {"BLM  1.00000000000000E+0000\r\n", "BLM", 1.0},
      {"NUMITNS   12\r\n", "NUMITNS", 12},
      {"RANDSEED $FFFFFFFF\r\n", "RANDSEED", -1},
      {"SCENNAME\r\n", "SCENNAME", std::string()},
      {"SCENNAME   run1  \r\n", "SCENNAME", std::string("run1")},
      {"SCENNAME\trun1\r\n", "SCENNAME", std::string("run1")},
      {"SPECNAME my species.dat\r\n", "SPECNAME", std::string("my species.dat")},
      {"SCENNAME " + name40 + "\r\n", "SCENNAME", name40.substr(0, 30)},
      {"INPUTDIR " + path250 + "\r\n", "INPUTDIR", path250.substr(0, 200)},
      // Bytes are kept as they are, whatever the encoding.
      {"OUTPUTDIR C:\\Daten\\\xe9t\xe9 \xff\r\n", "OUTPUTDIR",
       std::string("C:\\Daten\\\xe9t\xe9 \xff")},
      {"SCENNAME a \nb\r\n", "SCENNAME", std::string("a")},  // a LF ends the value part
      {"NUMREPS 4\r\n\x1a\r\nNUMREPS 5\r\n", "NUMREPS", 4},
      {"BLM 1,5\r\n", "BLM", 1.5, ','},
      // Both writers write '.', so a file value reads with '.' under any separator.
      {"BLM 0.25\r\n", "BLM", 0.25, ','},
      {"VERSION 0.1\r\n", "VERSION", 0.1, ','},
  };
  for (const auto& c : cases) {
    const Read read = ReadContent(c.content, c.separator);
    EXPECT_EQ(read.failure, "") << c.content;
    // The keyword picks the field to compare, so a case can hold several lines and still check
    // just one value.
    EXPECT_EQ(ValueOf(read.params, c.keyword), c.value) << testing::PrintToString(c.content);
  }
}

struct FailureCase {
  std::string content;
  std::string message;
  char separator = '.';
};

TEST(ReadFreeformFile, AValueThatDoesNotConvertEndsTheRead) {
  // The value part is everything after the keyword's own letters, with its blanks, and the message
  // quotes it that way: "BLMX 3" matches BLM and leaves 'X 3'. A line that is only the beginning
  // of a keyword matches too, so "SAVE" gives SAVERUN an empty value. An integer may have blanks
  // before it but not after it, while a real allows both; a tab before a real fails.
  const FailureCase cases[] = {
      {"BLMX 3\r\n", "'X 3' is not a valid floating point value"},
      {"SAVE\r\n", "'' is not a valid integer value"},  // "SAVERUN" matches it
      {"NUMITNS 1000 \r\n", "' 1000 ' is not a valid integer value"},
      {"NUMITNS 1000 iterations\r\n", "' 1000 iterations' is not a valid integer value"},
      {"BLM\t2.5\r\n", "'\t2.5' is not a valid floating point value"},
      {"BLM 1,5\r\n", "' 1,5' is not a valid floating point value"},
      {"BLM 1E400\r\n", "Floating point overflow"},
      // Under ',' the message still quotes the value part against the user's separator.
      {"BLM 1.5x\r\n", "' 1.5x' is not a valid floating point value", ','},
      {"VERSION 1;5\r\n", "' 1;5' is not a valid floating point value", ','},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadContent(c.content, c.separator).failure, c.message)
        << testing::PrintToString(c.content);
  }
}

TEST(ReadFreeformFile, AFailureKeepsWhatWasReadAndReported) {
  // The STARTTEMP line stands before the bad NUMITNS line, yet Tinit keeps its old value. The
  // lookups go VERSION, BLM, PROP, NUMITNS and stop there, so a later keyword is not reached
  // wherever its line stands.
  const Read read = ReadContent("BLM 5\r\nSTARTTEMP 3\r\nNUMITNS abc\r\nNUMTEMP 8\r\n");
  EXPECT_EQ(read.failure, "' abc' is not a valid integer value");
  const TRunParameters old = test::NonInitialSet();
  EXPECT_EQ(read.params.blm, 5);
  EXPECT_EQ(read.params.prop, old.prop);
  EXPECT_EQ(read.params.Tinit, old.Tinit);  // a later lookup than the failed one
  EXPECT_EQ(read.params.Titns, old.Titns);
  // A missing SCENNAME would empty the name, but the read ended before that lookup.
  EXPECT_EQ(read.params.savename, old.savename);
  // PROP was looked up before the failure and is reported. The keywords after NUMITNS are not,
  // though many of them are missing too.
  EXPECT_EQ(read.missed, std::vector<std::string>{"PROP"});
}

TEST(ReadFreeformFile, AFileThatCannotBeOpenedChangesNothing) {
  ScratchDir dir;
  TRunParameters params = test::NonInitialSet();
  std::vector<std::string> missed;
  try {
    ReadFreeformFile(params, dir / "missing.dat",
                     [&](const std::string& keyword) { missed.push_back(keyword); });
    FAIL() << "read";
  } catch (const FileAccessError& error) {
    EXPECT_STREQ(error.what(), "File not found");
  }
  EXPECT_EQ(params, test::NonInitialSet());
  // The failure comes before the first miss, so a file that cannot be opened is not taken for one
  // without keywords.
  EXPECT_TRUE(missed.empty());
}

// What the writer writes reads back under either separator, without a report.
TEST(ReadFreeformFile, AWrittenFileReadsBackUnderACommaSeparator) {
  TRunParameters written;
  written.blm = 0.5;
  written.Tinit = -1;
  written.savename = "run";
  // The 2.5 is handed to the writer beside the set and comes back as costthresh, although the set
  // itself was never given it.
  const std::string text = FreeformFileText(written, {2.5, 0, 0}, "", true, true);
  for (char separator : {'.', ','}) {
    const Read read = ReadContent(text, separator);
    ASSERT_EQ(read.failure, "") << separator;
    EXPECT_EQ(read.params.version, 0.1);
    EXPECT_EQ(read.params.blm, 0.5);
    EXPECT_EQ(read.params.Tinit, -1);
    EXPECT_EQ(read.params.costthresh, 2.5);
    EXPECT_EQ(read.params.savename, "run");
    EXPECT_TRUE(read.missed.empty());
  }
}

TEST(ReadFreeformFile, ReadsAWrittenFixtureWhole) {
  // These four fields are replaced because the file holds the writer's version and the threshold
  // and penalties handed to it, not the ones in the set.
  TRunParameters expected = test::FreeformWrittenSet();
  expected.version = 0.1;
  expected.costthresh = 0;
  expected.tpf1 = 14;
  expected.tpf2 = 1;
  // Starting from a different set than the expected one means that the fields have to be filled
  // from the file for the two to agree.
  TRunParameters read = test::NonInitialSet();
  std::vector<std::string> missed;
  ReadFreeformFile(read, test::Fixture("freeform_written.dat"),
                   [&](const std::string& keyword) { missed.push_back(keyword); });
  EXPECT_EQ(test::FirstDifference(expected, read), "");
  EXPECT_TRUE(missed.empty());
  // The writer's titles and keyword lines are left out, and the user's own lines come back with
  // their leading blanks.
  EXPECT_EQ(KeptLines(test::Fixture("freeform_written.dat")),
            (std::vector<std::string>{"coastal scenario, second pass", "  kept as typed"}));
}

// A file from another tool: other order, comments, lone CRs and LFs, a Ctrl-Z before the end.
TEST(ReadFreeformFile, ReadsAForeignFixture) {
  TRunParameters read = test::NonInitialSet();
  std::vector<std::string> missed;
  ReadFreeformFile(read, test::Fixture("freeform_foreign.dat"),
                   [&](const std::string& keyword) { missed.push_back(keyword); });
  const TRunParameters old = test::NonInitialSet();
  // VERSION is not found in this file. The field keeps its value, and the keyword does not appear
  // in the list of misses below.
  EXPECT_EQ(read.version, old.version);
  EXPECT_EQ(read.blm, 0.25);
  EXPECT_EQ(read.iterations, 250000);
  EXPECT_EQ(read.Tinit, -1);
  EXPECT_EQ(read.savesumsoln, 1);
  EXPECT_EQ(read.savelog, old.savelog);  // behind the Ctrl-Z
  EXPECT_EQ(read.savename, "\xe9t\xe9 run");
  EXPECT_EQ(read.outdir, "C:\\Trenova\\output");  // ended by a lone CR
  EXPECT_EQ(read.specname, "spec.dat");
  EXPECT_EQ(read.puname, "pu.dat");  // ended by a lone LF
  EXPECT_EQ(read.puvsprname, "is in the PUNAME line");
  EXPECT_EQ(read.heurotype, 1);
  EXPECT_EQ(read.verbose, 2);
  EXPECT_EQ(read.clumptype, old.clumptype);
  // SAVELOG is reported like a keyword that is not there at all, since text behind the Ctrl-Z does
  // not count.
  EXPECT_EQ(missed, (std::vector<std::string>{"SAVELOG", "SAVESNAPSTEPS", "SAVESNAPCHANGES",
                                              "SAVESNAPFREQUENCY", "CLUMPTYPE"}));
  // "blm 9" is kept because lower case makes it no keyword line, and MYOWNSETTING because no
  // lookup uses it. Empty lines between kept lines stay.
  EXPECT_EQ(KeptLines(test::Fixture("freeform_foreign.dat")),
            (std::vector<std::string>{"; parameters for the coastal run", "blm 9", "MYOWNSETTING 3",
                                      "", "", "end of the settings"}));
}

}  // namespace
}  // namespace velmor

namespace velmor {
namespace {

TEST(ReadFreeformFile, SkippingABadValueKeepsItsFieldAndReadsTheOthers) {
  test::ScratchDir dir;
  // BLM is looked up first and is bad, so the values of NUMITNS and PROP show that the read goes
  // on after a skipped value. "1e" lacks the digits of an integer and leaves repeats alone.
  test::WriteBytes(dir / "input.dat", "BLM ten\r\nNUMITNS 500\r\nNUMREPS 1e\r\nPROP 0.25\r\n");
  TRunParameters params = test::NonInitialSet();
  const TRunParameters before = params;
  ReadFreeformFile(params, dir / "input.dat", nullptr, BadValue::Skip);
  EXPECT_EQ(params.blm, before.blm);
  EXPECT_EQ(params.repeats, before.repeats);
  EXPECT_EQ(params.iterations, 500);
  EXPECT_EQ(params.prop, 0.25);
  // Without the last argument the same file ends the read with an exception, so skipping has to be
  // asked for. The null callback is allowed in both calls and simply leaves the misses unreported.
  TRunParameters strict = test::NonInitialSet();
  EXPECT_THROW(ReadFreeformFile(strict, dir / "input.dat", nullptr), ConversionError);
}

}  // namespace
}  // namespace velmor
