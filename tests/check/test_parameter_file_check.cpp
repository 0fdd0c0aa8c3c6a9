/*
 * Tests how a parameter file is checked for what Trenova and Velmor each read from it. Most tests
 * start from the lines written for a valid set, which alone give no finding, change a few of them
 * and run the check on the result. The findings are then picked by code and compared by severity,
 * keyword, line and part of the message. The tests on lone CRs and Ctrl-Z first split raw text,
 * because what Trenova reads past Velmor's last line is handed to the check beside the lines. The
 * decimal separator is state shared by the whole program, so the test that changes it also puts it
 * back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "check/parameter_file_check.h"
#include "params/decimal_separator.h"
#include "tests/support/run_directory.h"

namespace velmor::check {
namespace {

using test::Describe;
using test::LineOf;
using test::SetLine;
using test::ValidSet;
using test::VelmorSet;
using test::WithCode;
using test::WrittenLines;

using Lines = std::vector<std::string>;

// Hands the check two views of the same lines: the set Velmor reads from them and the lines
// themselves. A test that edits only the lines therefore keeps both in step. Tests that need
// another set, the formatted style, Trenova's extra lines or the values beside the findings call
// CheckParameterFile themselves.
std::vector<Finding> Check(const Lines& lines) {
  return CheckParameterFile(VelmorSet(lines), lines, FileStyle::Freeform, "input.dat").findings;
}

// The other tests build on this one: a finding on the unchanged lines would also turn up among
// those of each edited file.
TEST(ParameterFileCheck, AFileVelmorWroteFromAValidSetIsClean) {
  const std::vector<Finding> findings = Check(WrittenLines(ValidSet()));
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(ParameterFileCheck, DigitsOfTheSetBeyondThoseWrittenAreNoMisreading) {
  // The window checks the lines it will write from its set; the writer keeps 15 digits.
  TRunParameters params = ValidSet();
  // Neither value survives 15 digits. As a double 0.1 + 0.2 is 0.30000000000000004, which is
  // written as 0.3, so the set and the number read back from its line differ slightly.
  params.Tcool = 1.0 / 3;
  params.blm = 0.1 + 0.2;
  // The set goes in directly and not through Check, which would read it back from the rounded
  // lines and so lose the difference under test.
  const std::vector<Finding> findings =
      CheckParameterFile(params, WrittenLines(params), FileStyle::Freeform, "input.dat").findings;
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// One fault a case: the line it concerns (as a prefix of the changed file's line; nullptr for
// the last line), the code, severity and keyword of the one finding expected, and a text its
// message holds.
struct FaultCase {
  const char* name;
  // Edits the written lines of the valid set in place; each case gets a new copy of them.
  std::function<void(Lines&)> fault;
  // Leading blanks belong to the prefix: "  BLM" means the added, indented line and not the BLM
  // line of the valid set.
  const char* line;
  Code code;
  Severity severity;
  // Not always the keyword of the line above: RUNMODE 8 is found on the RUNMODE line, but the
  // finding names PENALTYNAME. For an unknown keyword it is the word as the file spells it.
  const char* keyword;
  const char* message;
};

// Adds the line after those of the valid set, where its value wins over an earlier one. That is
// why a differing value added this way is an error, while one that agrees is a warning.
void Append(Lines& lines, std::string line) {
  lines.push_back(std::move(line));
}

// The quoted texts in the messages show how Trenova gets a value: it cuts the keyword out of the
// line, wherever it stands, and reads what is left. "10 BLM" leaves 10, so BLM becomes 10. "Tried
// BLM 10, too clumpy" leaves "Tried  10, too clumpy", with both blanks, which is no number and
// stops the run. "SCENNAME out_BLM_10" leaves "SCENNAME out__10", so underscores beside a keyword
// do not hide it.
const FaultCase kFaults[] = {
    {"note mentioning a keyword stops the run",
     [](Lines& l) { Append(l, "Tried BLM 10, too clumpy"); }, "Tried", Code::KeywordElsewhere,
     Severity::Error, "BLM", "'Tried  10, too clumpy' does not start with a number"},
    {"indented line after the real one wins", [](Lines& l) { Append(l, "  BLM 10"); }, "  BLM",
     Code::KeywordElsewhere, Severity::Error, "BLM", "BLM becomes 10"},
    {"number before the keyword wins", [](Lines& l) { Append(l, "10 BLM"); }, "10 BLM",
     Code::KeywordElsewhere, Severity::Error, "BLM", "BLM becomes 10"},
    {"keyword inside the scenario name stops the run",
     [](Lines& l) { SetLine(l, "SCENNAME", "SCENNAME out_BLM_10"); }, "SCENNAME",
     Code::KeywordElsewhere, Severity::Error, "BLM", "'SCENNAME out__10'"},
    {"keyword inside a directory stops the run",
     [](Lines& l) { SetLine(l, "INPUTDIR", "INPUTDIR PROP-runs/input"); }, "INPUTDIR",
     Code::KeywordElsewhere, Severity::Error, "PROP", "'INPUTDIR -runs/input'"},
    {"a string keyword in a later note takes the note",
     [](Lines& l) { Append(l, "see PUNAME for the file"); }, "see", Code::KeywordElsewhere,
     Severity::Error, "PUNAME", "'see  for the file'"},
    {"an earlier line loses", [](Lines& l) { l.insert(l.begin(), "  NUMREPS 3"); }, "  NUMREPS",
     Code::KeywordElsewhere, Severity::Warning, "NUMREPS", "a later line wins"},
    {"a line elsewhere that agrees", [](Lines& l) { Append(l, "  NUMREPS 10"); }, nullptr,
     Code::KeywordElsewhere, Severity::Warning, "NUMREPS", "agrees"},
    {"a note mentioning a keyword Velmor does not know",
     [](Lines& l) { Append(l, "remember SAVESPEC"); }, "remember", Code::KeywordElsewhere,
     Severity::Error, "SAVESPEC", "'remember' does not start with an integer"},
    {"a second keyword line with another value", [](Lines& l) { Append(l, "NUMITNS 500"); },
     nullptr, Code::KeywordRepeated, Severity::Error, "NUMITNS", "NUMITNS becomes 500"},
    {"a second keyword line with the same value", [](Lines& l) { Append(l, "NUMITNS 1000000"); },
     nullptr, Code::KeywordRepeated, Severity::Warning, "NUMITNS", "agrees"},
    {"a keyword in lower case", [](Lines& l) { Append(l, "numitns 1000"); }, "numitns",
     Code::KeywordUnknown, Severity::Warning, "numitns", "only in capitals"},
    {"a keyword missing a letter", [](Lines& l) { Append(l, "NUMITN 1000"); }, nullptr,
     Code::KeywordUnknown, Severity::Warning, "NUMITN", "Did you mean NUMITNS?"},
    {"a keyword with a letter too many", [](Lines& l) { Append(l, "SAVETARGMETS 1"); },
     "SAVETARGMETS", Code::KeywordUnknown, Severity::Warning, "SAVETARGMETS",
     "Did you mean SAVETARGMET?"},
    {"an exponent in an integer", [](Lines& l) { SetLine(l, "NUMITNS", "NUMITNS 1e4"); }, "NUMITNS",
     Code::ValueMisread, Severity::Error, "NUMITNS", "Trenova reads NUMITNS as 1"},
    {"a fraction in an integer", [](Lines& l) { SetLine(l, "NUMREPS", "NUMREPS 2.5"); }, "NUMREPS",
     Code::ValueMisread, Severity::Error, "NUMREPS", "as 2"},
    {"a decimal comma", [](Lines& l) { SetLine(l, "PROP", "PROP 0,5"); }, "PROP",
     Code::ValueMisread, Severity::Error, "PROP", "Trenova reads PROP as 0"},
    {"text after a number", [](Lines& l) { SetLine(l, "BLM", "BLM 5 was too high"); }, "BLM",
     Code::ValueMisread, Severity::Error, "BLM", "as 5"},
    {"a hexadecimal integer", [](Lines& l) { SetLine(l, "RANDSEED", "RANDSEED $10"); }, "RANDSEED",
     Code::ValueMisread, Severity::Error, "RANDSEED", "Velmor reads 16"},
    {"a letter right after the keyword", [](Lines& l) { SetLine(l, "SCENNAME", "SCENNAMEnorth"); },
     "SCENNAMEnorth", Code::ValueMisread, Severity::Error, "SCENNAME",
     "Trenova does not find SCENNAME"},
    {"a name beyond Velmor's capacity",
     [](Lines& l) { SetLine(l, "SCENNAME", "SCENNAME " + std::string(40, 'n')); }, "SCENNAME",
     Code::ValueMisread, Severity::Error, "SCENNAME", "Velmor keeps 30 characters"},
    {"a keyword without value", [](Lines& l) { SetLine(l, "SCENNAME", "SCENNAME"); }, "SCENNAME",
     Code::ValueEmpty, Severity::Warning, "SCENNAME", "has no value"},
    {"a run mode beyond the editor's", [](Lines& l) { SetLine(l, "RUNMODE", "RUNMODE 12"); },
     "RUNMODE", Code::ValueRange, Severity::Warning, "RUNMODE", "Trenova 4 runs it"},
    {"no run mode at all", [](Lines& l) { SetLine(l, "RUNMODE", "RUNMODE -1"); }, "RUNMODE",
     Code::ValueRange, Severity::Error, "RUNMODE", "no run mode"},
    {"a heuristic beyond the list", [](Lines& l) { SetLine(l, "HEURTYPE", "HEURTYPE 8"); },
     "HEURTYPE", Code::ValueRange, Severity::Error, "HEURTYPE", "-1 to 7"},
    {"an iterative improvement type beyond the list",
     [](Lines& l) { SetLine(l, "ITIMPTYPE", "ITIMPTYPE 4"); }, "ITIMPTYPE", Code::ValueRange,
     Severity::Error, "ITIMPTYPE", "0 to 3"},
    {"a clumping rule beyond the list", [](Lines& l) { SetLine(l, "CLUMPTYPE", "CLUMPTYPE 3"); },
     "CLUMPTYPE", Code::ValueRange, Severity::Error, "CLUMPTYPE", "0 to 2"},
    {"a verbosity beyond the list", [](Lines& l) { SetLine(l, "VERBOSITY", "VERBOSITY -1"); },
     "VERBOSITY", Code::ValueRange, Severity::Error, "VERBOSITY", "0 to 3"},
    {"a save switch beyond 3", [](Lines& l) { SetLine(l, "SAVELOG", "SAVELOG 4"); }, "SAVELOG",
     Code::ValueRange, Severity::Error, "SAVELOG", "0 to 3"},
    {"a proportion above 1", [](Lines& l) { SetLine(l, "PROP", "PROP 1.5"); }, "PROP",
     Code::ValueRange, Severity::Error, "PROP", "0 to 1"},
    {"a missing level below 0", [](Lines& l) { SetLine(l, "MISSLEVEL", "MISSLEVEL -0.1"); },
     "MISSLEVEL", Code::ValueRange, Severity::Error, "MISSLEVEL", "0 to 1"},
    {"a negative boundary modifier", [](Lines& l) { SetLine(l, "BLM", "BLM -1"); }, "BLM",
     Code::ValueRange, Severity::Warning, "BLM", "Velmor's save refuses it"},
    {"a negative start temperature of no schedule",
     [](Lines& l) { SetLine(l, "STARTTEMP", "STARTTEMP -5"); }, "STARTTEMP", Code::ValueRange,
     Severity::Error, "STARTTEMP", "near random"},
    {"a version Velmor does not read", [](Lines& l) { SetLine(l, "VERSION", "VERSION 4.0.6"); },
     "VERSION", Code::ValueMisread, Severity::Warning, "VERSION", "does not use VERSION"},
    {"iterations beyond Velmor's 32 bits",
     [](Lines& l) { SetLine(l, "NUMITNS", "NUMITNS 3000000000"); }, "NUMITNS", Code::ValueMisread,
     Severity::Warning, "NUMITNS", "as 3000000000"},
    {"a save log", [](Lines& l) { SetLine(l, "SAVELOG", "SAVELOG 1"); }, "SAVELOG",
     Code::TrenovaFault, Severity::Warning, "SAVELOG", "wrong counts"},
    {"the heuristic alone",
     [](Lines& l) {
       SetLine(l, "RUNMODE", "RUNMODE 3");
       // With a penalty file named, the case cannot also report a missing PENALTYNAME, as the
       // RUNMODE 8 case below does.
       Append(l, "PENALTYNAME pen.dat");
     },
     "RUNMODE", Code::TrenovaFault, Severity::Warning, "RUNMODE", "never to end"},
    {"a run mode that needs a penalty file", [](Lines& l) { SetLine(l, "RUNMODE", "RUNMODE 8"); },
     "RUNMODE", Code::RequiredMissing, Severity::Error, "PENALTYNAME", "no PENALTYNAME specified"},
    {"no repeat run", [](Lines& l) { SetLine(l, "NUMREPS", "NUMREPS 0"); }, "NUMREPS",
     Code::ValueRange, Severity::Error, "NUMREPS", "1 or more"},
    {"annealing without iterations", [](Lines& l) { SetLine(l, "NUMITNS", "NUMITNS 0"); },
     "NUMITNS", Code::ValueRange, Severity::Error, "NUMITNS", "1 or more"},
    {"negative iterations without annealing",
     [](Lines& l) {
       SetLine(l, "NUMITNS", "NUMITNS -5");
       // The mode decides the severity. While the run anneals, NUMITNS 0 is an error, as in the
       // case above; mode 4 does not anneal, so even -5 is only a warning about Velmor's save.
       SetLine(l, "RUNMODE", "RUNMODE 4");
       Append(l, "PENALTYNAME pen.dat");
     },
     "NUMITNS", Code::ValueRange, Severity::Warning, "NUMITNS", "Velmor's save refuses"},
    {"more temperature steps than iterations",
     [](Lines& l) { SetLine(l, "NUMTEMP", "NUMTEMP 2000000"); }, "NUMTEMP", Code::ValueRange,
     Severity::Error, "NUMTEMP", "at most NUMITNS"},
    {"a cooling factor of 1 on a fixed schedule",
     [](Lines& l) { SetLine(l, "COOLFAC", "COOLFAC 1"); }, "COOLFAC", Code::ValueRange,
     Severity::Error, "COOLFAC", "strictly between 0 and 1"},
};

TEST(ParameterFileCheck, FindsEachFaultWithItsCodeSeverityLineAndKeyword) {
  for (const FaultCase& c : kFaults) {
    // New lines for each case, so that no fault carries over into the next.
    Lines lines = WrittenLines(ValidSet());
    c.fault(lines);
    const std::vector<Finding> findings = Check(lines);
    // Only findings of the expected code are counted, since one fault can have effects under other
    // codes too: an empty PUNAME, for instance, is both an empty value and a missing keyword.
    const std::vector<Finding> ofCode = WithCode(findings, c.code);
    // Guards the index below. A failed ASSERT leaves the whole test, so the cases after it do not
    // run.
    ASSERT_EQ(ofCode.size(), 1u) << c.name << Describe(findings);
    const Finding& finding = ofCode[0];
    EXPECT_EQ(finding.severity, c.severity) << c.name << Describe(findings);
    EXPECT_EQ(finding.keyword, c.keyword) << c.name;
    EXPECT_EQ(finding.file, "input.dat") << c.name;
    ASSERT_TRUE(finding.line.has_value()) << c.name;
    // LineOf counts from 0 and findings count from 1, hence the + 1. The last line's number is
    // simply the number of lines.
    EXPECT_EQ(*finding.line, c.line ? LineOf(lines, c.line) + 1 : lines.size()) << c.name;
    EXPECT_NE(finding.message.find(c.message), std::string::npos)
        << c.name << ": " << finding.message;
  }
}

// The counterpart of the COOLFAC 1 case in kFaults, where a fixed schedule demands a factor
// strictly between 0 and 1.
TEST(ParameterFileCheck, AnAdaptiveScheduleTakesAnyCoolingFactor) {
  Lines lines = WrittenLines(ValidSet());
  // A start temperature of -1 selects the adaptive schedule; -5, as kFaults has it, selects none
  // and is an error.
  SetLine(lines, "STARTTEMP", "STARTTEMP -1");
  SetLine(lines, "COOLFAC", "COOLFAC 6");
  EXPECT_TRUE(Check(lines).empty()) << Describe(Check(lines));
  // Without annealing the schedule is not looked at.
  SetLine(lines, "STARTTEMP", "STARTTEMP 1000");
  // COOLFAC 6 is still in the lines and the start temperature is fixed again, so it is the run
  // mode alone that keeps the factor from being reported.
  SetLine(lines, "RUNMODE", "RUNMODE 4");
  // The whole list of findings has to be empty here, so a missing penalty file must not add one.
  lines.push_back("PENALTYNAME pen.dat");
  EXPECT_TRUE(Check(lines).empty()) << Describe(Check(lines));
}

TEST(ParameterFileCheck, ReadsADecimalCommaAsVelmorDoesUnderTheUsersSeparator) {
  // The separator outlives the test, so the old one is kept to be restored.
  const char saved = DecimalSeparator();
  SetDecimalSeparator(',');
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "PROP", "PROP 0,5");
  // Check has to run before the separator is restored, because it reads Velmor's set from the
  // lines under the separator in force.
  const std::vector<Finding> findings = WithCode(Check(lines), Code::ValueMisread);
  // Restored before the first ASSERT: a failing one returns at once and would leave the comma set
  // for the tests that follow.
  SetDecimalSeparator(saved);
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  // The separator changes only Velmor's side. Trenova stops at the comma of "0,5" and gets 0 while
  // Velmor gets 0.5, and this difference is the finding.
  EXPECT_NE(findings[0].message.find("Trenova reads PROP as 0"), std::string::npos);
  EXPECT_NE(findings[0].message.find("Velmor as 0.5"), std::string::npos) << findings[0].message;
}

TEST(ParameterFileCheck, EachRequiredKeywordMissingIsAnError) {
  for (const char* keyword :
       {"RANDSEED", "INPUTDIR", "OUTPUTDIR", "PUNAME", "SPECNAME", "PUVSPRNAME", "RUNMODE"}) {
    Lines lines = WrittenLines(ValidSet());
    // Removes the line altogether. A line left with an empty value would add a finding of its own,
    // as the PUNAME test further down shows.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(LineOf(lines, keyword)));
    const std::vector<Finding> missing = WithCode(Check(lines), Code::RequiredMissing);
    ASSERT_EQ(missing.size(), 1u) << keyword << Describe(missing);
    EXPECT_EQ(missing[0].keyword, keyword);
    EXPECT_EQ(missing[0].severity, Severity::Error);
    // There is no line to point at when the keyword stands nowhere in the file.
    EXPECT_FALSE(missing[0].line.has_value());
  }
  Lines lines = WrittenLines(ValidSet());
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(LineOf(lines, "RUNMODE")));
  // How a run without RUNMODE stops depends on the rest of the file.
  EXPECT_NE(WithCode(Check(lines), Code::RequiredMissing)[0].message.find("stops the run"),
            std::string::npos);
}

// These keywords are not required, so their absence is reported as KeywordDefault and not as
// RequiredMissing, and only where the default ruins the run.
TEST(ParameterFileCheck, AMissingKeywordWhoseDefaultSpoilsTheRunNamesTheLineMeant) {
  struct Case {
    const char* keyword;
    const char* runMode;
    const char* meant;  // a line added in its place, or nullptr
    // Whether a finding is expected; if false, the message is not looked at.
    bool found;
    const char* message;
  };
  // The same missing NUMITNS is an error in modes 1 and 9 and no finding in mode 15. Where a line
  // with a misspelt keyword stands in for the missing one, in lower case or a letter short, the
  // message quotes that word.
  const Case kCases[] = {
      {"NUMREPS", "RUNMODE 1", nullptr, true, "no run at all"},
      {"NUMREPS", "RUNMODE 1", "numreps 10", true, "'numreps', is no keyword"},
      {"NUMITNS", "RUNMODE 1", "numitns 100000", true, "the annealing does nothing"},
      {"NUMITNS", "RUNMODE 9", "NUMITN 100000", true, "'NUMITN', is no keyword"},
      {"NUMITNS", "RUNMODE 15", nullptr, false, ""},
  };
  for (const Case& c : kCases) {
    Lines lines = WrittenLines(ValidSet());
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(LineOf(lines, c.keyword)));
    SetLine(lines, "RUNMODE", c.runMode);
    // Added for each mode alike, so the cases differ only in the mode, the missing keyword and the
    // line meant for it.
    lines.push_back("PENALTYNAME pen.dat");
    if (c.meant) lines.push_back(c.meant);
    const std::vector<Finding> found = WithCode(Check(lines), Code::KeywordDefault);
    ASSERT_EQ(found.size(), c.found ? 1u : 0u) << c.keyword << Describe(found);
    // Without a finding there is no element to look at below.
    if (!c.found) continue;
    EXPECT_EQ(found[0].severity, Severity::Error);
    EXPECT_EQ(found[0].keyword, c.keyword);
    EXPECT_NE(found[0].message.find(c.message), std::string::npos) << found[0].message;
  }
}

TEST(ParameterFileCheck, LinesThatEndInACrAloneAreOneLineToTrenova) {
  // One line for each kind of end: CR LF after VERSION, a CR alone after BLM, and CR LF again
  // after PROP.
  std::string content = "VERSION 0.1\r\nBLM 1\rPROP 0.5\r\n";
  const ParameterText text = SplitParameterText(content);
  EXPECT_EQ(text.lines, (Lines{"VERSION 0.1", "BLM 1", "PROP 0.5"}));
  // The number, counted from 1, of the line that ends in a CR alone: BLM 1 is the second.
  EXPECT_EQ(text.beyond.loneCr, 2u);
  // A CR at the very end of the text does not count, since no line follows that could run into
  // this one.
  EXPECT_FALSE(SplitParameterText("A\r\nB\r").beyond.loneCr.has_value());
  // Velmor's lines stop at the Ctrl-Z, which leaves "B". What Trenova reads on begins with the
  // rest of that line, here empty, and then has "C 1".
  const ParameterText tail = SplitParameterText("A\r\nB\x1a\r\nC 1\r\n");
  EXPECT_EQ(tail.lines, (Lines{"A", "B"}));
  EXPECT_EQ(tail.beyond.afterCtrlZ, (Lines{"", "C 1"}));
  Lines lines = WrittenLines(ValidSet());
  const std::vector<Finding> findings =
      CheckParameterFile(VelmorSet(lines), lines, FileStyle::Freeform, "input.dat",
                         TrenovaLines{{}, 3})
          .findings;
  const std::vector<Finding> ends = WithCode(findings, Code::LineEnds);
  ASSERT_EQ(ends.size(), 1u) << Describe(findings);
  EXPECT_EQ(ends[0].severity, Severity::Error);
  EXPECT_EQ(ends[0].line, 3u);
}

TEST(ParameterFileCheck, LinesAfterACtrlZCountForTrenova) {
  std::string content;
  for (const std::string& line : WrittenLines(ValidSet())) content += line + "\r\n";
  // The Ctrl-Z stands on a line of its own after the valid lines. The \r behind it also ends the
  // hex escape, which would otherwise take in a following letter such as the B of BLM as one more
  // digit.
  content += "\x1a\r\nBLM 7\r\nTried PROP 0.2\r\n";
  const ParameterText text = SplitParameterText(content);
  // The set comes from the lines before the Ctrl-Z only, as Velmor reads them; the rest reaches
  // the check through text.beyond.
  const std::vector<Finding> findings =
      CheckParameterFile(VelmorSet(text.lines), text.lines, FileStyle::Freeform, "input.dat",
                         text.beyond)
          .findings;
  const std::vector<Finding> repeated = WithCode(findings, Code::KeywordRepeated);
  ASSERT_EQ(repeated.size(), 1u) << Describe(findings);
  EXPECT_EQ(repeated[0].severity, Severity::Error);
  // Numbered on from Velmor's last line: the Ctrl-Z takes the first line after it and BLM 7 the
  // second.
  EXPECT_EQ(repeated[0].line, text.lines.size() + 2);
  EXPECT_NE(repeated[0].message.find("BLM becomes 7"), std::string::npos);
  // The note "Tried PROP 0.2" behind the Ctrl-Z is searched for keywords like a note before it.
  EXPECT_EQ(WithCode(findings, Code::KeywordElsewhere).size(), 1u) << Describe(findings);
}

TEST(ParameterFileCheck, AnEmptyRequiredValueCountsAsMissing) {
  Lines lines = WrittenLines(ValidSet());
  // Only blanks follow the keyword, which counts as no value.
  SetLine(lines, "PUNAME", "PUNAME   ");
  const std::vector<Finding> findings = Check(lines);
  EXPECT_EQ(WithCode(findings, Code::ValueEmpty).size(), 1u) << Describe(findings);
  EXPECT_EQ(WithCode(findings, Code::RequiredMissing).size(), 1u) << Describe(findings);
}

TEST(ParameterFileCheck, TheWritersTitleLinesAndOrdinaryNotesAreNoUnknownKeywords) {
  // Notes that come close to keywords: a word in capitals, a word before a colon, and "Prop" and
  // "Heuristic" at the start of a line. None may be taken for a misspelt keyword, or ordinary
  // titles would fill the report with warnings.
  const Lines lines = WrittenLines(ValidSet(),
                                   "Save all runs of the coast\r\nSAVE THE DATE\r\nNOTE: in "
                                   "centimetres\r\nProp up the old values\r\nHeuristic runs "
                                   "were slow");
  const std::vector<Finding> findings = Check(lines);
  EXPECT_TRUE(WithCode(findings, Code::KeywordUnknown).empty()) << Describe(findings);
}

TEST(ParameterFileCheck, AKeywordInANoteCountsWhateverItMeansThere) {
  // CM is a keyword Trenova reads, also when the note means centimetres.
  const std::vector<Finding> findings = Check(WrittenLines(ValidSet(), "NOTE: CM is centimetres"));
  // The whole list is counted, so the word NOTE before the colon must not give a finding either.
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  EXPECT_EQ(findings[0].code, Code::KeywordElsewhere);
  EXPECT_EQ(findings[0].keyword, "CM");
}

// Differs from "out_BLM_10" in kFaults: a letter on either side hides the keyword, an underscore
// does not.
TEST(ParameterFileCheck, ALetterBesideTheKeywordHidesItFromTrenova) {
  // HILLCLIMBING inside TWOSTEPHILLCLIMBING, BLM inside BLMS: no match, so no finding.
  const Lines lines = WrittenLines(
      ValidSet(), "TWOSTEPHILLCLIMBING 1\r\nThe BLMS of the sweep\r\nPROPORTION of reserves");
  const std::vector<Finding> findings = Check(lines);
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(ParameterFileCheck, ALineStoppingTheRunIsNotReportedAsMissingToo) {
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "RANDSEED", "RANDSEED random");
  const std::vector<Finding> findings = Check(lines);
  // The RANDSEED line is there but cannot be read, so it is reported once, as a misreading.
  // Reporting it as missing too would send the user looking for a line the file has.
  EXPECT_EQ(WithCode(findings, Code::ValueMisread).size(), 1u) << Describe(findings);
  EXPECT_TRUE(WithCode(findings, Code::RequiredMissing).empty()) << Describe(findings);
}

TEST(ParameterFileCheck, TrenovasValuesAreTheLastThatRead) {
  Lines lines = WrittenLines(ValidSet());
  // The indented line comes after the real PUNAME line and wins, so the value and its line number
  // must both be those of this one.
  lines.push_back("  PUNAME units.dat");
  lines.push_back("  RUNMODE");
  const ParameterFileResult result =
      CheckParameterFile(VelmorSet(lines), lines, FileStyle::Freeform, "input.dat");
  // Of gives a null pointer for a keyword without a value, so this must hold before the pointer is
  // followed below.
  ASSERT_NE(result.values.Of("PUNAME"), nullptr);
  EXPECT_EQ(result.values.Of("PUNAME")->read.text, "units.dat");
  // Two lines were added and this is the first of them, so its number, counted from 1, is one less
  // than the number of lines.
  EXPECT_EQ(*result.values.Of("PUNAME")->line, lines.size() - 1);
  // An empty value is ignored: the earlier RUNMODE stands.
  EXPECT_EQ(result.values.Of("RUNMODE")->read.number, 1);
  EXPECT_EQ(result.values.Of("BESTSCORE"), nullptr);
}

TEST(ParameterFileCheck, AFormattedFileIsReportedAndCheckedOnItsValues) {
  TRunParameters params = ValidSet();
  // Each of the two values brings one finding: 2 is outside the 0 to 1 allowed for PROP, and the
  // name below holds the keyword BLM between underscores.
  params.prop = 2;
  params.savename = "out_BLM_10";
  // These lines do not hold the values set above, so the findings on them can only come from the
  // set.
  const Lines formatted = {"3.1", "1"};
  const std::vector<Finding> findings =
      CheckParameterFile(params, formatted, FileStyle::Formatted, "old.dat").findings;
  ASSERT_FALSE(findings.empty());
  // The finding on the style comes first, ahead of those on the values.
  EXPECT_EQ(findings[0].code, Code::FormattedStyle);
  EXPECT_EQ(findings[0].severity, Severity::Error);
  EXPECT_EQ(WithCode(findings, Code::ValueRange).size(), 1u) << Describe(findings);
  EXPECT_EQ(WithCode(findings, Code::KeywordElsewhere).size(), 1u) << Describe(findings);
  // A formatted file has no keyword lines, so no finding can name one.
  for (const Finding& finding : findings) EXPECT_FALSE(finding.line.has_value());
}

TEST(ParameterFileCheck, ShowsTwentyCausesOfACodeAndCountsTheRest) {
  Lines lines = WrittenLines(ValidSet());
  // 25 causes: each lower-case keyword its own.
  for (const char* word :
       {"blm",        "prop",        "randseed",    "numreps",    "numitns",
        "starttemp",  "coolfac",     "numtemp",     "costthresh", "threshpen1",
        "threshpen2", "runmode",     "misslevel",   "itimptype",  "heurtype",
        "clumptype",  "verbosity",   "savebest",    "saverun",    "savesummary",
        "savescen",   "savetargmet", "savesumsoln", "savelog",    "savesnapsteps"}) {
    lines.push_back(std::string(word) + " 1");
  }
  const std::vector<Finding> findings = WithCode(Check(lines), Code::KeywordUnknown);
  // The 25 causes give 20 findings and one more that stands for the other 5.
  ASSERT_EQ(findings.size(), 21u);
  EXPECT_TRUE(findings.back().IsOmissionCount());
  EXPECT_EQ(findings.back().omittedWarnings, 5u);
  EXPECT_EQ(findings.back().severity, Severity::Warning);
  // The tally adds the omitted ones to those shown, 20 + 5, so the cap shortens the list but not
  // the counts.
  EXPECT_EQ(TallyOf(findings).warnings, 25u);
}

// A CR LF is one end and not two, and an end at the close of the text starts no further line:
// "A\r\n\r\n" is "A" and one empty line, not two.
TEST(ParameterFileLines, EndsALineAtCrLfLfOrALoneCr) {
  EXPECT_EQ(ParameterFileLines("A\r\nB\nC\rD"), (Lines{"A", "B", "C", "D"}));
  EXPECT_EQ(ParameterFileLines("A\r\n\r\n"), (Lines{"A", ""}));
  EXPECT_TRUE(ParameterFileLines("").empty());
}

}  // namespace
}  // namespace velmor::check
