/*
 * Runs the whole check on real files and holds its findings to what Trenova would do with the same
 * input. A test makes a RunDirectory, changes its files or the lines of input.dat, runs the check
 * and looks at the report's codes, severities, files, lines, keywords and messages. The table
 * kFaults covers single faults, one a row; the tests after it cover what a row cannot show, such
 * as clean look-alikes, several findings at once, the resolving of paths, cancelling and progress.
 * Changes are made before the check starts, except where a callback makes them in the middle of
 * it.
 */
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

// The ground the fault cases stand on: they start from this same directory and expect exactly one
// finding, so a finding here would turn up in them as a second one.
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
  // Changes the files, the parameter lines or both. It runs before the check, which then gets the
  // changed lines.
  std::function<void(RunDirectory&, Lines&)> fault;
  const char* file;
  // Not read when the file is input.dat: there the test looks the line up itself, because a fault
  // may insert or append lines.
  std::uint64_t line;
  Code code;
  Severity severity;
  // For a data file this is the column at fault, or empty where the finding blames the record or
  // the file as a whole.
  const char* keyword;
  // Searched for as it stands, so the wording around it may change but its case and digits may
  // not.
  const char* message;
};

// A file that is not there is no error to std::filesystem::remove, which then returns false. A
// misspelt name therefore shows up only later, as a fault that was not found.
void Remove(const RunDirectory& run, const char* relative) {
  std::filesystem::remove(run / relative);
}

// A row may raise one finding only, targets out of reach aside, so a replaced file has to fit the
// files left in place. That is why a pu.dat with a fault in one record still lists units 1 to 6: a
// unit left out could be unknown to the records of the other files and add findings of its own.
const FaultCase kFaults[] = {
    {"input directory missing",
     [](RunDirectory&, Lines& l) { SetLine(l, "INPUTDIR", "INPUTDIR nowhere"); }, "input.dat", 0,
     Code::DirMissing, Severity::Error, "INPUTDIR", "does not exist"},
    {"output directory missing",
     [](RunDirectory& r, Lines&) { std::filesystem::remove(r / "output"); }, "input.dat", 0,
     Code::DirMissing, Severity::Error, "OUTPUTDIR", "results are lost"},
    {"output directory is a file",
     [](RunDirectory& r, Lines&) {
       // A plain remove is enough, as the directory is empty; it would throw on a full one. The
       // file then takes the same name, so the path exists and only its kind is wrong.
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
       // LineOf counts from 0, so + 1 steps past the BOUNDNAME line and the new keyword lands
       // right below it.
       l.insert(l.begin() + static_cast<std::ptrdiff_t>(LineOf(l, "BOUNDNAME")) + 1,
                "BLOCKDEFNAME blocks.dat");
     },
     "input.dat", 0, Code::FileMissing, Severity::Error, "BLOCKDEFNAME", "does not exist"},
    {"boundary file missing while BLM counts",
     [](RunDirectory& r, Lines&) { Remove(r, "input/bound.dat"); }, "input.dat", 0,
     Code::FileMissing, Severity::Error, "BOUNDNAME", "the boundary modifier does nothing"},
    {"boundary file missing with BLM 0",
     [](RunDirectory& r, Lines& l) {
       // The same loss as in the row before, but with BLM 0 the boundaries carry no weight in the
       // score, so the severity drops from error to warning.
       Remove(r, "input/bound.dat");
       SetLine(l, "BLM", "BLM 0");
     },
     "input.dat", 0, Code::FileMissing, Severity::Warning, "BOUNDNAME", "changes nothing"},
    {"input file is a directory",
     [](RunDirectory& r, Lines&) {
       // The name still exists, so a test for mere existence would let it pass. The finding keeps
       // the code of a missing file, and its message tells what is there instead.
       Remove(r, "input/spec.dat");
       std::filesystem::create_directory(r / "input/spec.dat");
     },
     "input.dat", 0, Code::FileMissing, Severity::Error, "SPECNAME", "is a directory"},
    {"header name twice",
     [](RunDirectory& r, Lines&) {
       // The two names differ in case only and still count as one column, so header names are
       // compared without regard to case.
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
    {"a boundary record of two values",
     [](RunDirectory& r, Lines&) { r.Write("input/bound.dat", "id1,id2\n1,2\n"); },
     "input/bound.dat", 2, Code::Record, Severity::Error, "", "2 values for the header's 3"},
    {"a first line of numbers in the planning unit versus species file",
     [](RunDirectory& r, Lines&) {
       r.Write("input/puvspr2.dat", "1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n");
     },
     "input/puvspr2.dat", 1, Code::Record, Severity::Error, "", "the record is lost"},
    {"a column named as another of Trenova's",
     [](RunDirectory& r, Lines&) {
       // This file is read by position: the first column is the species though it is called pu.
       // The values stand in the usual order, so the records are sound and only the header draws a
       // warning.
       r.Write("input/puvspr2.dat",
               "pu,id,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n");
     },
     "input/puvspr2.dat", 1, Code::Header, Severity::Warning, "pu", "takes it as the species"},
    {"a prob column that a LF line end hides",
     [](RunDirectory& r, Lines&) {
       // The line end decides here. FilesReadByPositionTakeAnyHeaderNames has a file with a fourth
       // column prob and CR LF ends, and expects no finding for it.
       r.Write("input/puvspr2.dat",
               "species,pu,amount,prob\n1,1,1,1\n1,2,0.5,1\n1,3,1,1\n2,3,1,1\n2,4,2,1\n"
               "3,5,1,1\n3,6,0.25,1\n");
     },
     "input/puvspr2.dat", 1, Code::Header, Severity::Warning, "prob", "leaves prob unread"},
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
       // Reading an integer stops at the point, so 1.5 gives 1. That is a valid status, and
       // nothing but this finding would tell that the file said something else.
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
       // Past 2147483647, the largest value of a 32-bit int. The number itself is at fault, so no
       // second finding may call the unit unknown.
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
    {"lines that end in CR alone",
     [](RunDirectory& r, Lines&) { r.Write("input/pu.dat", "id,cost,status\r1,10,0\r2,10,0\r"); },
     "input/pu.dat", 1, Code::LineEnds, Severity::Error, "", "end in CR alone"},
    {"a line of a CR LF file that holds only a CR",
     [](RunDirectory& r, Lines&) {
       r.Write("input/bound.dat", "id1,id2,boundary\r\n1,2,1\r\n\r\n2,3,1\r\n");
     },
     "input/bound.dat", 3, Code::LineEnds, Severity::Error, "", "names another file"},
    {"every planning unit locked while annealing",
     [](RunDirectory& r, Lines&) {
       // Status 2 and status 3 both fix a unit, so annealing has no unit left to change. The six
       // records cause this together, so the finding has no line.
       r.Write("input/pu.dat", "id,cost,status\n1,1,2\n2,1,3\n3,1,2\n4,1,2\n5,1,2\n6,1,2\n");
     },
     "input/pu.dat", 0, Code::RunEndless, Severity::Error, "status", "never ends"},
    {"a status above 3",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,cost,status\n1,1,0\n2,1,0\n3,1,0\n4,1,0\n5,1,4\n6,1,0\n");
     },
     "input/pu.dat", 6, Code::Record, Severity::Warning, "status", "locks the unit out"},
    {"a record with more values than header names",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat", "id,status\n1,0\n2,0\n3,0\n4,1,0\n5,0\n6,0\n");
     },
     "input/pu.dat", 5, Code::Record, Severity::Error, "", "values land in other columns"},
    {"an empty header name",
     [](RunDirectory& r, Lines&) {
       // Read as the header is written, the ids are 1 to 6. With the empty name skipped, id falls
       // on the first column and the ids become 0 to 5. The header finding has to stand alone,
       // without unknown ids that follow from the shift.
       r.Write("input/pu.dat", ",id,cost\n0,1,1\n1,2,1\n2,3,1\n3,4,1\n4,5,1\n5,6,1\n");
     },
     "input/pu.dat", 1, Code::Header, Severity::Error, "", "moves one column to the left"},
    {"no planning units",
     [](RunDirectory& r, Lines&) { r.Write("input/pu.dat", "id,cost,status\n"); }, "input/pu.dat",
     0, Code::TrenovaFault, Severity::Error, "", "crashes"},
    {"a cost of nan",
     [](RunDirectory& r, Lines&) {
       // The C library reads NaN in any mix of cases as a number, so this is no faulty record. The
       // harm comes later, when the value enters the sums, hence the other code.
       r.Write("input/pu.dat", "id,cost\n1,1\n2,NaN\n3,1\n4,1\n5,1\n6,1\n");
     },
     "input/pu.dat", 3, Code::TrenovaFault, Severity::Error, "cost", "scores come out as nan"},
    {"a subnormal amount",
     [](RunDirectory& r, Lines&) {
       // 1e-320 is below about 2.2e-308, the smallest normal double, yet not 0. The text is a
       // proper number, so again the code is not Record.
       r.Write("input/puvspr2.dat",
               "species,pu,amount\n1,1,1\n1,2,1e-320\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n");
     },
     "input/puvspr2.dat", 3, Code::TrenovaFault, Severity::Error, "amount", "too close to 0"},
    {"a species with sepnum",
     [](RunDirectory& r, Lines&) {
       // Species 2 alone asks for separation. The zeros of the other two ask for nothing and must
       // stay without a finding; the next row does the same with ptarget1d.
       r.Write("input/spec.dat", "id,target,sepnum\n1,1,0\n2,1,2\n3,1,0\n");
     },
     "input/spec.dat", 3, Code::TrenovaFault, Severity::Error, "sepnum", "crashes"},
    {"a probability target",
     [](RunDirectory& r, Lines&) {
       r.Write("input/spec.dat", "id,target,ptarget1d\n1,1,0\n2,1,0.5\n3,1,0\n");
     },
     "input/spec.dat", 3, Code::TrenovaFault, Severity::Warning, "ptarget1d", "inverts"},
    {"a species without records",
     [](RunDirectory& r, Lines&) {
       // Species 3 has lost its records, but the finding goes to its line in the species file,
       // where the target stands.
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n");
     },
     "input/spec.dat", 4, Code::TargetUnreachable, Severity::Warning, "target", "no record"},
    {"a target above what the units not locked out hold",
     [](RunDirectory& r, Lines&) {
       // Species 1 lies in units 1 to 3 with 1 + 0.5 + 1 = 2.5. Status 3 locks unit 3 out and
       // leaves 1.5. Unit 5 with status 2 is locked in and still counts.
       r.Write("input/pu.dat", "id,cost,status\n1,10,0\n2,10,0\n3,12.5,3\n4,8,0\n5,10,2\n6,10,0\n");
     },
     "input/spec.dat", 2, Code::TargetUnreachable, Severity::Warning, "target", "above the 1.5"},
    {"a prop above 1",
     [](RunDirectory& r, Lines&) { r.Write("input/spec.dat", "id,prop\n1,0.5\n2,1.2\n3,0.5\n"); },
     "input/spec.dat", 3, Code::TargetUnreachable, Severity::Warning, "prop", "prop 1 at most"},
    {"a boundary pair twice in the same order with the same length",
     [](RunDirectory& r, Lines&) {
       // Without asymmetric mode the first length of a repeated pair stays and the second is
       // dropped. Both are 1, so nothing changes and a warning is enough.
       r.Write("input/bound.dat", "id1,id2,boundary\n1,2,1\n1,2,1\n");
     },
     "input/bound.dat", 3, Code::IdDuplicate, Severity::Warning, "", "keeps the first"},
    {"a boundary pair twice with another length",
     [](RunDirectory& r, Lines&) {
       // Now the lengths differ, 1 and 4, and dropping the second changes the boundary, so the
       // same repeat is an error.
       r.Write("input/bound.dat", "id1,id2,boundary\n1,2,1\n1,2,4\n");
     },
     "input/bound.dat", 3, Code::IdDuplicate, Severity::Error, "", "drops this one (4)"},
    {"a boundary pair twice in asymmetric mode",
     [](RunDirectory& r, Lines& l) {
       // In asymmetric mode the lengths add up, 1 + 1 = 2, so even an equal repeat changes the
       // result and is an error.
       l.push_back("ASYMMETRICCONNECTIVITY 1");
       r.Write("input/bound.dat", "id1,id2,boundary\n1,2,1\n1,2,1\n");
     },
     "input/bound.dat", 3, Code::IdDuplicate, Severity::Error, "", "adds both lengths"},
    {"a unit paired with itself in asymmetric mode",
     [](RunDirectory&, Lines& l) { l.push_back("ASYMMETRICCONNECTIVITY 1"); }, "input/bound.dat", 7,
     Code::Record, Severity::Warning, "", "paired with itself"},
    {"a block definition file with an empty line",
     [](RunDirectory& r, Lines& l) {
       l.push_back("BLOCKDEFNAME blocks.dat");
       r.Write("input/blocks.dat", "type,target,spf\n1,1,10\n\n");
     },
     "input/blocks.dat", 3, Code::Record, Severity::Error, "", "names the species file"},
    {"no spf in the block definitions or the species file",
     [](RunDirectory& r, Lines& l) {
       // The penalty factor may come from either file, so both have to lack the column.
       // TargetsFromTheBlockDefinitionsAreTargets has it in spec.dat alone and is clean.
       l.push_back("BLOCKDEFNAME blocks.dat");
       r.Write("input/spec.dat", "id,type,target\n1,1,2\n2,1,1.5\n3,1,1\n");
       r.Write("input/blocks.dat", "type,target\n1,1\n");
     },
     "input/blocks.dat", 1, Code::Header, Severity::Error, "spf", "undefined penalty factor"},
    {"the species-order file missing",
     [](RunDirectory&, Lines& l) { l.push_back("MATRIXSPORDERNAME sporder.dat"); }, "input.dat", 0,
     Code::FileMissing, Severity::Error, "MATRIXSPORDERNAME", "stops the run"},
    {"a planning unit of the species-order file that is not there",
     [](RunDirectory& r, Lines& l) {
       l.push_back("MATRIXSPORDERNAME sporder.dat");
       r.Write("input/sporder.dat",
               "species,pu,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n3,9,1\n");
     },
     "input/sporder.dat", 9, Code::IdUnknown, Severity::Error, "pu", "crashes"},
    {"another amount in the species-order file",
     [](RunDirectory& r, Lines& l) {
       // Unit 4 has the amount 3 for species 2 where puvspr2.dat has 2. The files are compared
       // species by species, so the message names the species and the finding has no line.
       l.push_back("MATRIXSPORDERNAME sporder.dat");
       r.Write("input/sporder.dat",
               "species,pu,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,3\n3,5,1\n3,6,0.25\n");
     },
     "input/sporder.dat", 0, Code::SpeciesOrder, Severity::Error, "", "Species 2 has other"},
    {"a penalty file without PENALTYNAME's species",
     [](RunDirectory& r, Lines& l) {
       SetLine(l, "RUNMODE", "RUNMODE 4");
       l.push_back("PENALTYNAME pen.dat");
       r.Write("input/pen.dat", "id,penalty\n1,10\n7,5\n");
     },
     "input/pen.dat", 3, Code::IdUnknown, Severity::Error, "species", "first species' penalty"},
    {"a scenario folder that does not exist",
     [](RunDirectory&, Lines& l) { SetLine(l, "SCENNAME", "SCENNAME sub/run1"); }, "input.dat", 0,
     Code::DirMissing, Severity::Error, "SCENNAME", "does not exist"},
    {"an annealing trace under a doubled output directory",
     [](RunDirectory&, Lines& l) { l.push_back("SAVEANNEALINGTRACE 1"); }, "input.dat", 0,
     Code::TrenovaFault, Severity::Error, "SAVEANNEALINGTRACE", "twice over"},
    {"a species that is not in the species file",
     [](RunDirectory& r, Lines&) {
       // With only these two records, species 2 and 3 have none left and their targets fall out of
       // reach. The test sets such findings aside, so the row can stay this short.
       r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n9,2,1\n");
     },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "species", "Species 9 is not in"},
    {"a planning unit that is not in the planning unit file",
     [](RunDirectory& r,
        Lines&) { r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n1,99,1\n"); },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "pu", "wrong results or a crash"},
    {"a planning unit of seven digits that is not there",
     [](RunDirectory& r,
        Lines&) { r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n3,1234567,0.5\n"); },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "pu", "Planning unit 1234567 is"},
    {"a species of eight digits that is not there",
     [](RunDirectory& r,
        Lines&) { r.Write("input/puvspr2.dat", "species,pu,amount\n1,1,1\n87654321,2,12.25\n"); },
     "input/puvspr2.dat", 3, Code::IdUnknown, Severity::Error, "species", "Species 87654321 is"},
    {"the last record of a CR LF file without a line end",
     [](RunDirectory& r, Lines&) {
       // Six lines end in CR LF and the seventh ends with the file, so it lacks the CR the others
       // have. An LF file without a last line end is clean, as ShapesThatRunAsTheFilesSayAreClean
       // shows.
       r.Write("input/pu.dat",
               "id,cost,status\r\n1,10,0\r\n2,10,0\r\n3,12.5,0\r\n4,8,0\r\n5,10,2\r\n6,10,0");
     },
     "input/pu.dat", 7, Code::LineEnds, Severity::Error, "", "names the species file"},
    {"lines of delimiters only, one cause",
     [](RunDirectory& r, Lines&) {
       r.Write("input/pu.dat",
               "id\tcost\tstatus\n1\t10\t0\n2\t10\t0\n3\t12.5\t0\n4\t8\t0\n5\t10\t2\n6\t10\t0\n"
               "\t\t\n\t\t\n \t\t\r\n");
     },
     "input/pu.dat", 8, Code::Record, Severity::Error, "", "holds only delimiters"},
    {"a byte-order mark before the planning units' id",
     [](RunDirectory& r, Lines&) {
       // The mark's three bytes stick to the first name, so the id column is not recognised. The
       // next row does the same to spec.dat, where the run ends in another way.
       r.Write("input/pu.dat", "\xEF\xBB\xBFid,cost\n1,1\n2,1\n3,1\n4,1\n5,1\n6,1\n");
     },
     "input/pu.dat", 1, Code::Header, Severity::Error, "id", "Missing planning unit id"},
    {"a byte-order mark before the species' id",
     [](RunDirectory& r, Lines&) {
       r.Write("input/spec.dat", "\xEF\xBB\xBFid,target\n1,1\n2,1\n3,1\n");
     },
     "input/spec.dat", 1, Code::Header, Severity::Error, "id", "aborts the run"},
    {"a byte-order mark before a column Trenova does not know",
     [](RunDirectory& r, Lines&) {
       // The literal is split on purpose: a hex escape takes in as many hex digits as follow it,
       // and the a of area is one. Before id, in the rows above, no split is needed.
       r.Write("input/pu.dat", "\xEF\xBB\xBF" "area,id,cost\n1,1,1\n1,2,1\n1,3,1\n1,4,1\n1,5,1\n1,6,1\n");
     },
     "input/pu.dat", 1, Code::Header, Severity::Warning, "area", "byte-order mark"},
    {"a species file without targets",
     [](RunDirectory& r, Lines&) {
       r.Write("input/spec.dat", "id,type,spf,name\n1,1,10,heath\n2,1,10,fen\n3,1,10,dune\n");
     },
     "input/spec.dat", 1, Code::TargetNone, Severity::Error, "target", "every run selects nothing"},
    {"an occurrence target over records of amount 0",
     [](RunDirectory& r, Lines&) {
       r.Write("input/spec.dat", "id,type,target,targetocc,spf\n1,1,2,0,10\n2,1,0,2,10\n3,1,1,0,10\n");
       // Species 2 wants 2 occurrences and has three records, of which those in units 3 and 4 hold
       // 0 and 0.0. Both spellings count as zero, which gives the "2 of its records" of the
       // message.
       r.Write("input/puvspr2.dat",
               "species,pu,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,0\n2,4,0.0\n2,1,1\n3,5,1\n3,6,0.25\n");
     },
     "input/spec.dat", 3, Code::TrenovaFault, Severity::Warning, "targetocc", "2 of its records"},
    {"a boundary of a planning unit that is not there",
     [](RunDirectory& r, Lines&) { r.Write("input/bound.dat", "id1,id2,boundary\n1,77,1\n"); },
     "input/bound.dat", 2, Code::IdUnknown, Severity::Error, "id2", "Trenova stops the run"},
};

// Makes a fresh directory for each row, applies the fault, runs the check and compares the finding
// left with the row's fields, so no row sees the changes of another.
TEST(InputFilesCheck, FindsEachFaultOfARunDirectory) {
  for (const FaultCase& c : kFaults) {
    RunDirectory run;
    Lines lines = WrittenLines(ValidSet());
    c.fault(run, lines);
    const CheckReport report = run.Check(lines);
    // A fault that takes records away leaves targets out of reach too.
    std::vector<Finding> findings;
    for (const Finding& f : report.findings) {
      // Rows that are about the targets keep these findings, as nothing would be left to compare
      // otherwise.
      if (f.code != Code::TargetUnreachable || c.code == Code::TargetUnreachable) {
        findings.push_back(f);
      }
    }
    // Guards findings[0] below. It also leaves the whole test, so after a row with another number
    // of findings the later rows do not run.
    ASSERT_EQ(findings.size(), 1u) << c.name << Describe(report.findings);
    const Finding& finding = findings[0];
    EXPECT_EQ(finding.code, c.code) << c.name << Describe(report.findings);
    EXPECT_EQ(finding.severity, c.severity) << c.name;
    EXPECT_EQ(finding.file, run / c.file) << c.name;
    // LineOf counts from 0 and findings from 1, hence the + 1. The lookup uses the lines as the
    // fault left them, so an inserted or appended keyword is found where it stands.
    const std::uint64_t line = std::string_view(c.file) == "input.dat"
                                   ? LineOf(lines, std::string(c.keyword) + " ") + 1
                                   : c.line;
    // A finding without a line compares equal to the 0 in the table.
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
  // The entry self tells a mounted /proc from a plain directory of that name. Without it the test
  // is skipped, as an ordinary directory would take the new file and no finding would come.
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

// A check that creates a file to learn whether the directory takes one has to remove it again, or
// it would end up among the user's results.
TEST(InputFilesCheck, TheWritingTestLeavesNothingBehind) {
  RunDirectory run;
  ASSERT_TRUE(run.Check().findings.empty());
  EXPECT_TRUE(std::filesystem::is_empty(run / "output"));
}

TEST(InputFilesCheck, ReadsTabAndSemicolonDelimitedFilesAndCrLfLines) {
  for (const char* delimiter : {"\t", ";"}) {
    for (const char* end : {"\n", "\r\n"}) {
      RunDirectory run;
      // Joins the cells of a row with the delimiter and closes each row with the line end, so the
      // same rows give the same table in all four forms and the expected findings stay the same.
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
      // The name holds a comma, which must stay part of the field when the file is delimited by
      // TAB or semicolon.
      run.Write("input/spec.dat", table({{"id", "target", "name"}, {"1", "1", "heath, wet"}}));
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
  // This header has no line end either, and that must not be taken for a fault.
  run.Write("input/bound.dat", "id1,id2,boundary");
  const CheckReport report = run.Check();
  // Only the species' targets, which no record can meet now.
  EXPECT_EQ(WithCode(report.findings, Code::TargetUnreachable).size(), 3u);
  EXPECT_EQ(report.findings.size(), 3u) << Describe(report.findings);
}

// What Trenova reads as the files say, though a name or a first line looks odd.
// A unit given twice counts as locked out or not by its last record, as Trenova reads it.
TEST(InputFilesCheck, AUnitGivenAgainIsLockedByItsLastRecord) {
  const std::string units = "id,cost,status\n1,10,0\n2,10,0\n3,12.5,0\n4,8,0\n5,10,2\n6,10,0\n";
  // One round appends unit 3 as locked out, the other opens it again after that. Locked out, it
  // takes 1 from the 2.5 of species 1 and leaves 1.5, short of the target; opened again, the
  // target is in reach. The repeats give duplicate findings too, so only the target findings are
  // looked at.
  for (const auto& [again, unreachable] :
       {std::pair{"3,12.5,3\n", 1u}, {"3,12.5,3\n3,12.5,0\n", 0u}}) {
    RunDirectory run;
    run.Write("input/pu.dat", units + again);
    const std::vector<Finding> found = WithCode(run.Check().findings, Code::TargetUnreachable);
    ASSERT_EQ(found.size(), unreachable) << again << Describe(found);
    if (unreachable) {
      EXPECT_EQ(found[0].line.value_or(0), 2u);  // species 1: units 1 to 3
    }
  }
}

TEST(InputFilesCheck, FilesReadByPositionTakeAnyHeaderNames) {
  // The sporder.dat rows give the seven records without a header, in reverse order, and with
  // numbers spelt another way, such as .5, +1 and 1e0. They are clean because the comparison with
  // puvspr2.dat goes by pair and value, not by line or text.
  const char* const kClean[][2] = {
      {"input/bound.dat", "id,id2,boundary\n1,2,1\n2,3,1\n"},
      {"input/bound.dat", "1,2,1\n2,3,1\n"},
      {"input/puvspr2.dat", "species,pu\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n"},
      {"input/puvspr2.dat",
       "a,b,c,prob\r\n1,1,1,1\r\n1,2,0.5,1\r\n1,3,1,1\r\n2,3,1,1\r\n2,4,2,1\r\n3,5,1,1\r\n"
       "3,6,0.25,1\r\n"},
      {"input/sporder.dat", "1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n"},
      {"input/sporder.dat", "s,p,a\n3,6,0.25\n3,5,1\n2,4,2\n2,3,1\n1,3,1\n1,2,0.5\n1,1,1\n"},
      // The same amounts written otherwise.
      {"input/sporder.dat",
       "s,p,a\n1,1,1.0\n1,2,.5\n1,3,+1\n2,3,1e0\n2,4,2.000\n3,5,1\n3,6,0.2500\n"},
  };
  for (const auto& [file, content] : kClean) {
    RunDirectory run;
    Lines lines = WrittenLines(ValidSet());
    lines.push_back("MATRIXSPORDERNAME sporder.dat");
    // Written for each row, as the MATRIXSPORDERNAME line needs the file. The row's own file comes
    // second, so that it can replace this one.
    run.Write("input/sporder.dat",
              "species,pu,amount\n1,1,1\n1,2,0.5\n1,3,1\n2,3,1\n2,4,2\n3,5,1\n3,6,0.25\n");
    run.Write(file, content);
    const CheckReport report = run.Check(lines);
    EXPECT_TRUE(report.findings.empty()) << file << ": " << content << Describe(report.findings);
  }
}

// Shapes seen in real projects that Trenova runs as the files say.
TEST(InputFilesCheck, ShapesThatRunAsTheFilesSayAreClean) {
  // Near twins of the faults above: delimiters that end a line against lines of nothing else, CR
  // LF up to the last line against a last line without it, and a boundary pair in both orders
  // against the same order twice. The unit paired with itself is clean here and a warning in
  // asymmetric mode only.
  const char* const kClean[][2] = {
      // A delimiter that ends every line, the header's too.
      {"input/pu.dat",
       "id\tcost\tstatus\t\n1\t10\t0\t\n2\t10\t0\t\n3\t12.5\t0\t\n4\t8\t0\t\n5\t10\t2\t\n"
       "6\t10\t0\t\n"},
      {"input/spec.dat",
       "id,type,target,spf,name,,\n1,1,2,10,heath,,\n2,1,1.5,10,fen\n3,1,1,10,dune,\n"},
      // Line ends: CR LF to the last, or LF without a last one.
      {"input/pu.dat",
       "id,cost,status\r\n1,10,0\r\n2,10,0\r\n3,12.5,0\r\n4,8,0\r\n5,10,2\r\n6,10,0\r\n"},
      {"input/pu.dat", "id,cost,status\n1,10,0\n2,10,0\n3,12.5,0\n4,8,0\n5,10,2\n6,10,0"},
      // Each pair in both orders with one length, as an adjacency table lists them.
      {"input/bound.dat",
       "id1,id2,boundary\n1,2,1\n2,1,1\n2,3,1\n3,2,1\n3,4,1\n4,3,1\n4,5,1\n5,4,1\n1,1,2\n"},
  };
  for (const auto& [file, content] : kClean) {
    RunDirectory run;
    run.Write(file, content);
    const CheckReport report = run.Check();
    EXPECT_TRUE(report.findings.empty()) << file << ": " << content << Describe(report.findings);
  }
}

TEST(InputFilesCheck, TargetsFromTheBlockDefinitionsAreTargets) {
  RunDirectory run;
  Lines lines = WrittenLines(ValidSet());
  lines.push_back("BLOCKDEFNAME blocks.dat");
  // Without a target column this file alone would be the TargetNone fault. The three species have
  // type 1, for which blocks.dat gives the prop 0.3.
  run.Write("input/spec.dat", "id,type,spf\n1,1,10\n2,1,10\n3,1,10\n");
  run.Write("input/blocks.dat", "type,prop\n1,0.3\n");
  const CheckReport report = run.Check(lines);
  EXPECT_TRUE(report.findings.empty()) << Describe(report.findings);
}

TEST(InputFilesCheck, LinesOfOneCauseAreOneFindingWithTheirCount) {
  RunDirectory run;
  std::string units = "id,cost,status\n1,10,0\n2,10,0\n3,12.5,0\n4,8,0\n5,10,2\n6,10,0\n";
  for (int i = 0; i < 500; ++i) units += ",,\n";
  run.Write("input/pu.dat", units);
  // Unknown units 7 and 9 are two causes, each on two lines.
  run.Write("input/puvspr2.dat",
            "species,pu,amount\n1,1,1\n1,7,0.5\n1,3,1\n2,9,1\n2,7,2\n2,4,2\n3,5,1\n3,9,0.25\n");
  const CheckReport report = run.Check();
  ASSERT_EQ(report.findings.size(), 3u) << Describe(report.findings);
  const Finding& padding = report.findings[0];
  EXPECT_EQ(padding.code, Code::Record);
  EXPECT_EQ(padding.line, 8u);
  EXPECT_EQ(padding.count, 500u);
  ASSERT_EQ(padding.lines.size(), kLinesKept);
  EXPECT_EQ(padding.lines.back(), 27u);
  const std::vector<Finding> unknown = WithCode(report.findings, Code::IdUnknown);
  ASSERT_EQ(unknown.size(), 2u);
  EXPECT_EQ(unknown[0].lines, (std::vector<std::uint64_t>{3, 6}));
  EXPECT_EQ(unknown[1].lines, (std::vector<std::uint64_t>{5, 9}));
  // Causes are counted, not lines: one for the padding and two for the units, though 504 lines are
  // at fault.
  EXPECT_EQ(report.tally.errors, 3u);
}

TEST(InputFilesCheck, WithSaveLogOnAMissingOutputDirectoryIsOneError) {
  RunDirectory run;
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "SAVELOG", "SAVELOG 1");
  std::filesystem::remove(run / "output");
  const CheckReport report = run.Check(lines);
  // Counts errors rather than findings, as SAVELOG 1 brings a warning of its own even in a sound
  // directory, which the next test shows.
  EXPECT_EQ(report.tally.errors, 1u) << Describe(report.findings);
  const std::vector<Finding> missing = WithCode(report.findings, Code::DirMissing);
  ASSERT_EQ(missing.size(), 1u) << Describe(report.findings);
  EXPECT_NE(missing[0].message.find("stops at once, at its log"), std::string::npos)
      << missing[0].message;
}

TEST(InputFilesCheck, WithSaveLogOnAnInputErrorThatNamesAFileIsACrash) {
  RunDirectory run;
  Lines lines = WrittenLines(ValidSet());
  SetLine(lines, "SAVELOG", "SAVELOG 1");
  // The finding SAVELOG 1 gives when nothing else is wrong. Once an error that names a file joins
  // it, it has to turn into an error itself, not stand beside a second one.
  const std::vector<Finding> alone = WithCode(run.Check(lines).findings, Code::TrenovaFault);
  ASSERT_EQ(alone.size(), 1u) << Describe(alone);
  EXPECT_EQ(alone[0].severity, Severity::Warning);
  std::filesystem::remove(run / "input/bound.dat");
  const CheckReport report = run.Check(lines);
  const std::vector<Finding> crash = WithCode(report.findings, Code::TrenovaFault);
  ASSERT_EQ(crash.size(), 1u) << Describe(report.findings);
  EXPECT_EQ(crash[0].severity, Severity::Error);
  EXPECT_EQ(crash[0].keyword, "SAVELOG");
  EXPECT_NE(crash[0].message.find("likely to crash"), std::string::npos) << crash[0].message;
}

TEST(InputFilesCheck, WithoutThePlanningUnitsTheirIdsAreNotLookedUp) {
  RunDirectory run;
  // Without an id column the units are not known at all, which is not the same as there being
  // none. Neither unknown ids nor targets out of reach may be reported on that ground.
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
  // Sound records that keep the three targets within reach, so that no finding of another code
  // mixes in.
  records += "1,1,1\n1,2,1\n2,3,1\n2,4,1\n3,5,1\n3,6,1\n";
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
  // With the directory moved, only the INPUTDIR line leads to the files, so a check that fell back
  // on the old place would fail.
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
  // The / binds tighter than the +, so the path is joined first and the keyword is then put in
  // front of it.
  SetLine(lines, "INPUTDIR", "INPUTDIR " + run / "data/in");
  // at(0) throws when there is no finding, which fails the test instead of reading past the end.
  EXPECT_EQ(run.Check(lines).findings.at(0).file, run / "data/in" + "/pu.dat");
}

TEST(InputFilesCheck, ABackslashIsAnOrdinaryCharacterOnLinux) {
#ifdef _WIN32
  GTEST_SKIP() << "a backslash separates on Windows (test_trenova_paths_windows.cpp)";
#endif
  RunDirectory run;
  std::filesystem::create_directories(run / "data");
  // The directory data/in does exist, so a check that took the backslash for a separator would
  // find it and report nothing missing.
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
  // Two places on different Windows drives have no relative path between them, and
  // std::filesystem::relative would give an empty one. The object has to live to the end of the
  // test, as the check resolves the relative directory against the working directory.
  const velmor::test::WorkingDirectoryOnDriveOf sameDrive(run.path().parent_path());
  const std::filesystem::path relative =
      std::filesystem::relative(run.path(), std::filesystem::current_path());
  ASSERT_TRUE(!relative.empty() && relative.is_relative()) << relative;
  // The request is filled in by hand so that runDir can be the relative path; the file named in
  // the finding has to begin with it as given.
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
  // The second round leaves a directory under the file's name. On Linux a directory can be opened
  // for reading and fails only when it is read, so a test of the opening alone would miss it.
  for (const bool directory : {false, true}) {
    RunDirectory run;
    CheckControl control;
    // Called before a file is opened, when the check has already found it in place. Removing it
    // here hits the gap between the two steps, and only for puvspr2.dat.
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
    // Asks for the stop from inside the check, while it reports on the second file. No later file
    // may report after that, so spec.dat has to be the last name gathered.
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
    // The amount done may not fall back within a file. Steps of different files are not compared,
    // as each file has its own total.
    if (i > 0 && steps[i].file == steps[i - 1].file) {
      EXPECT_GE(steps[i].done, steps[i - 1].done);
    }
    // Each file has to reach its total exactly once. A second step at the end would list its name
    // twice, and a file that stopped short would be absent; both fail the comparison below, which
    // also fixes the order.
    if (steps[i].done == steps[i].total) finished.push_back(steps[i].file);
  }
  EXPECT_EQ(finished,
            (std::vector<std::string>{run / "input/pu.dat", run / "input/spec.dat",
                                      run / "input/puvspr2.dat", run / "input/bound.dat"}));
}

TEST(InputFilesCheck, TheContentKeyFollowsTheFilesNotTheParameterFile) {
  RunDirectory run;
  Lines lines = WrittenLines(ValidSet());
  // Goes the way of a real check: the lines give the checked values, the values give the plan of
  // input files, and the key is taken from that plan.
  const auto keyOf = [&](const Lines& l) {
    const ParameterFileResult result =
        CheckParameterFile(ValidSet(), l, FileStyle::Freeform, "input.dat");
    return InputFilesKeyOf(PlanInputs(result.values, "input.dat", run.path()));
  };
  const InputFilesKey key = keyOf(lines);
  // Changes what the run does but neither the names nor the content of the input files, so the key
  // must stay.
  SetLine(lines, "NUMREPS", "NUMREPS 20");
  EXPECT_EQ(keyOf(lines), key);
  run.Write("input/bound.dat", "id1,id2,boundary\n1,2,1\n");
  EXPECT_NE(keyOf(lines), key);
  const InputFilesKey changed = keyOf(lines);
  // No units.dat is written here. The key has to change all the same, because the plan now names
  // another file.
  SetLine(lines, "PUNAME", "PUNAME units.dat");
  EXPECT_NE(keyOf(lines), changed);
}

}  // namespace
}  // namespace velmor::check
