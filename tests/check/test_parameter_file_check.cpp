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

std::vector<Finding> Check(const Lines& lines) {
  return CheckParameterFile(VelmorSet(lines), lines, FileStyle::Freeform, "input.dat").findings;
}

TEST(ParameterFileCheck, AFileVelmorWroteFromAValidSetIsClean) {
  const std::vector<Finding> findings = Check(WrittenLines(ValidSet()));
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

TEST(ParameterFileCheck, DigitsOfTheSetBeyondThoseWrittenAreNoMisreading) {
  // The window checks the lines it will write from its set; the writer keeps 15 digits.
  TRunParameters params = ValidSet();
  params.Tcool = 1.0 / 3;
  params.blm = 0.1 + 0.2;
  const std::vector<Finding> findings =
      CheckParameterFile(params, WrittenLines(params), FileStyle::Freeform, "input.dat").findings;
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// One fault a case: the line it concerns (as a prefix of the changed file's line; nullptr for
// the last line), the code, severity and keyword of the one finding expected, and a text its
// message holds.
struct FaultCase {
  const char* name;
  std::function<void(Lines&)> fault;
  const char* line;
  Code code;
  Severity severity;
  const char* keyword;
  const char* message;
};

void Append(Lines& lines, std::string line) {
  lines.push_back(std::move(line));
}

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
     Code::ValueRange, Severity::Error, "BLM", "0 or more"},
    {"no repeat run", [](Lines& l) { SetLine(l, "NUMREPS", "NUMREPS 0"); }, "NUMREPS",
     Code::ValueRange, Severity::Error, "NUMREPS", "1 or more"},
    {"annealing without iterations", [](Lines& l) { SetLine(l, "NUMITNS", "NUMITNS 0"); },
     "NUMITNS", Code::ValueRange, Severity::Error, "NUMITNS", "1 or more"},
    {"more temperature steps than iterations",
     [](Lines& l) { SetLine(l, "NUMTEMP", "NUMTEMP 2000000"); }, "NUMTEMP", Code::ValueRange,
     Severity::Error, "NUMTEMP", "at most NUMITNS"},
    {"a cooling factor of 1 on a fixed schedule",
     [](Lines& l) { SetLine(l, "COOLFAC", "COOLFAC 1"); }, "COOLFAC", Code::ValueRange,
     Severity::Error, "COOLFAC", "strictly between 0 and 1"},
};

TEST(ParameterFileCheck, FindsEachFaultWithItsCodeSeverityLineAndKeyword) {
  for (const FaultCase& c : kFaults) {
    Lines lines = WrittenLines(ValidSet());
    c.fault(lines);
    const std::vector<Finding> findings = Check(lines);
    const std::vector<Finding> ofCode = WithCode(findings, c.code);
    ASSERT_EQ(ofCode.size(), 1u) << c.name << Describe(findings);
    const Finding& finding = ofCode[0];
    EXPECT_EQ(finding.severity, c.severity) << c.name << Describe(findings);
    EXPECT_EQ(finding.keyword, c.keyword) << c.name;
    EXPECT_EQ(finding.file, "input.dat") << c.name;
    ASSERT_TRUE(finding.line.has_value()) << c.name;
    EXPECT_EQ(*finding.line, c.line ? LineOf(lines, c.line) + 1 : lines.size()) << c.name;
    EXPECT_NE(finding.message.find(c.message), std::string::npos)
        << c.name << ": " << finding.message;
  }
}

TEST(ParameterFileCheck, AnAdaptiveScheduleTakesAnyCoolingFactor) {
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "STARTTEMP", "STARTTEMP -1");
  SetLine(lines, "COOLFAC", "COOLFAC 6");
  EXPECT_TRUE(Check(lines).empty()) << Describe(Check(lines));
  // Without annealing the schedule is not looked at.
  SetLine(lines, "STARTTEMP", "STARTTEMP 1000");
  SetLine(lines, "RUNMODE", "RUNMODE 4");
  EXPECT_TRUE(Check(lines).empty()) << Describe(Check(lines));
}

TEST(ParameterFileCheck, ReadsADecimalCommaAsVelmorDoesUnderTheUsersSeparator) {
  const char saved = DecimalSeparator();
  SetDecimalSeparator(',');
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "PROP", "PROP 0,5");
  const std::vector<Finding> findings = WithCode(Check(lines), Code::ValueMisread);
  SetDecimalSeparator(saved);
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  EXPECT_NE(findings[0].message.find("Trenova reads PROP as 0"), std::string::npos);
  EXPECT_NE(findings[0].message.find("Velmor as 0.5"), std::string::npos) << findings[0].message;
}

TEST(ParameterFileCheck, EachRequiredKeywordMissingIsAnError) {
  for (const char* keyword :
       {"RANDSEED", "INPUTDIR", "OUTPUTDIR", "PUNAME", "SPECNAME", "PUVSPRNAME", "RUNMODE"}) {
    Lines lines = WrittenLines(ValidSet());
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(LineOf(lines, keyword)));
    const std::vector<Finding> missing = WithCode(Check(lines), Code::RequiredMissing);
    ASSERT_EQ(missing.size(), 1u) << keyword << Describe(missing);
    EXPECT_EQ(missing[0].keyword, keyword);
    EXPECT_EQ(missing[0].severity, Severity::Error);
    EXPECT_FALSE(missing[0].line.has_value());
  }
  Lines lines = WrittenLines(ValidSet());
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(LineOf(lines, "RUNMODE")));
  EXPECT_NE(WithCode(Check(lines), Code::RequiredMissing)[0].message.find("without any message"),
            std::string::npos);
}

TEST(ParameterFileCheck, AnEmptyRequiredValueCountsAsMissing) {
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "PUNAME", "PUNAME   ");
  const std::vector<Finding> findings = Check(lines);
  EXPECT_EQ(WithCode(findings, Code::ValueEmpty).size(), 1u) << Describe(findings);
  EXPECT_EQ(WithCode(findings, Code::RequiredMissing).size(), 1u) << Describe(findings);
}

TEST(ParameterFileCheck, TheWritersTitleLinesAndOrdinaryNotesAreNoUnknownKeywords) {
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
  ASSERT_EQ(findings.size(), 1u) << Describe(findings);
  EXPECT_EQ(findings[0].code, Code::KeywordElsewhere);
  EXPECT_EQ(findings[0].keyword, "CM");
}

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
  EXPECT_EQ(WithCode(findings, Code::ValueMisread).size(), 1u) << Describe(findings);
  EXPECT_TRUE(WithCode(findings, Code::RequiredMissing).empty()) << Describe(findings);
}

TEST(ParameterFileCheck, TrenovasValuesAreTheLastThatRead) {
  Lines lines = WrittenLines(ValidSet());
  lines.push_back("  PUNAME units.dat");
  lines.push_back("  RUNMODE");
  const ParameterFileResult result =
      CheckParameterFile(VelmorSet(lines), lines, FileStyle::Freeform, "input.dat");
  ASSERT_NE(result.values.Of("PUNAME"), nullptr);
  EXPECT_EQ(result.values.Of("PUNAME")->read.text, "units.dat");
  EXPECT_EQ(*result.values.Of("PUNAME")->line, lines.size() - 1);
  // An empty value is ignored: the earlier RUNMODE stands.
  EXPECT_EQ(result.values.Of("RUNMODE")->read.number, 1);
  EXPECT_EQ(result.values.Of("BESTSCORE"), nullptr);
}

TEST(ParameterFileCheck, AFormattedFileIsReportedAndCheckedOnItsValues) {
  TRunParameters params = ValidSet();
  params.prop = 2;
  params.savename = "out_BLM_10";
  const Lines formatted = {"3.1", "1"};
  const std::vector<Finding> findings =
      CheckParameterFile(params, formatted, FileStyle::Formatted, "old.dat").findings;
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings[0].code, Code::FormattedStyle);
  EXPECT_EQ(findings[0].severity, Severity::Warning);
  EXPECT_EQ(WithCode(findings, Code::ValueRange).size(), 1u) << Describe(findings);
  EXPECT_EQ(WithCode(findings, Code::KeywordElsewhere).size(), 1u) << Describe(findings);
  for (const Finding& finding : findings) EXPECT_FALSE(finding.line.has_value());
}

TEST(ParameterFileCheck, ShowsTwentyFindingsOfACodeAndCountsTheRest) {
  Lines lines = WrittenLines(ValidSet());
  for (int i = 0; i < 25; ++i) lines.push_back("numreps " + std::to_string(i));
  const std::vector<Finding> findings = WithCode(Check(lines), Code::KeywordUnknown);
  ASSERT_EQ(findings.size(), 21u);
  EXPECT_TRUE(findings.back().IsOmissionCount());
  EXPECT_EQ(findings.back().omittedWarnings, 5u);
  EXPECT_EQ(findings.back().severity, Severity::Warning);
  EXPECT_EQ(TallyOf(findings).warnings, 25u);
}

TEST(ParameterFileLines, EndsALineAtCrLfLfOrALoneCr) {
  EXPECT_EQ(ParameterFileLines("A\r\nB\nC\rD"), (Lines{"A", "B", "C", "D"}));
  EXPECT_EQ(ParameterFileLines("A\r\n\r\n"), (Lines{"A", ""}));
  EXPECT_TRUE(ParameterFileLines("").empty());
}

}  // namespace
}  // namespace velmor::check
