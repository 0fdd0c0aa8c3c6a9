/*
 * Checks the records of an input file line by line and gathers the findings, along with the ids
 * and facts that later files are checked against. Lines() hands each line to Line(), which drops
 * what is no record, splits the rest into fields and reads each by its column's type. The results
 * stay in fields_, reads_ and integers_ for the current record, and Unit() and SpeciesRecord()
 * draw on them through Value(), so they must run after the fields are read. Boundary() reads its
 * three fields itself and looks for repeated pairs. Line numbers count from the segment's start.
 */
#include "check/table_records_p.h"

#include <algorithm>

#include "params/trenova_line_scan.h"

namespace velmor::check {

// The text is set into the middle of a FieldMessage sentence, after a colon and before a full
// stop, so it must stay a clause without an end mark.
std::string_view RecordConsequence(InputKind kind) {
  switch (kind) {
    case InputKind::PlanningUnits:
    case InputKind::Species:
    case InputKind::Boundaries:
      return "Trenova stops the run at this line";
    case InputKind::PuVsSpecies:
    case InputKind::SpeciesOrder:
    case InputKind::Penalties:
    case InputKind::BlockDefinitions:
      break;
  }
  return "Trenova cannot read the record as meant";
}

// Shared by PassedOver and NamedTableRecords::LongLine. The limit is written out in the text, so
// it does not follow BlockFile::kLongLine if that changes.
std::string LongLineMessage() {
  return "This line is longer than 64 KiB: it is no record Trenova can read. Split it into "
         "records, one a line.";
}

// The delimiter is tested before white space because a TAB can be both: the other way round, a
// line of tabs in a tab-delimited file would never set `any`. ", ,," gives true, while a line of
// spaces alone gives false and goes on to be read as a record.
bool OnlyDelimiters(std::string_view line, char delimiter) {
  bool any = false;
  for (const char c : line) {
    if (c == delimiter) {
      any = true;
    } else if (!IsStreamSpace(c)) {
      return false;
    }
  }
  return any;
}

// When this returns true the caller must not split the line, and whatever had to be said about it
// has been added to `findings`. The tests go from the narrowest form to the widest, so a line gets
// one finding at most.
bool PassedOver(std::string_view line, std::uint64_t lineNumber, FindingList& findings,
                InputKind kind, char delimiter) {
  if (IsEmptyLine(line)) {
    if (kind == InputKind::BlockDefinitions) {
      findings.Add(Severity::Error, Code::Record, lineNumber, "",
                   "An empty line in the block definition file stops the run, with a message "
                   "that names the species file. Remove the empty line.");
    }
    return true;
  }
  if (IsBareCr(line)) {
    findings.Report(Severity::Error, Code::LineEnds, lineNumber, "", [] {
      return std::string(
          "This line holds only a CR (a blank line of a file with CR LF line ends): Trenova "
          "does not skip it and stops the run with a record error that names another file. "
          "Remove the blank line.");
    });
    return true;
  }
  if (OnlyDelimiters(line, delimiter)) {
    findings.Add(Severity::Error, Code::Record, lineNumber, "",
                 "This line holds only delimiters (a spreadsheet's padding): Trenova reads it as "
                 "a record of empty values and stops the run at the first such line. Remove the "
                 "lines that hold only delimiters.");
    return true;
  }
  // A line of exactly kLongLine bytes still counts as a record; one byte more is reported.
  if (line.size() <= BlockFile::kLongLine) return false;
  findings.Add(Severity::Error, Code::Record, lineNumber, "", LongLineMessage());
  return true;
}

std::string ShortRecordMessage(std::size_t fields, std::size_t columns) {
  return "This record has " + std::to_string(fields) + (fields == 1 ? " value" : " values") +
         " for the header's " + std::to_string(columns) +
         " columns: Trenova cannot read it as meant. Give every column a value.";
}

std::string UnknownIdMessage(const IdLookup& lookup, std::int32_t id, InputKind kind) {
  const std::string what = lookup.what + " " + std::to_string(id);
  std::string missing = what + " is not in " + lookup.otherFile + ": ";
  // Turns the first letter into a capital for the start of the sentence, while `what` stays in
  // lower case for use further on: "planning unit 7" becomes "Planning unit 7". This arithmetic
  // needs lookup.what to begin with a lower-case ASCII letter.
  missing[0] = static_cast<char>(missing[0] - 'a' + 'A');
  if (kind == InputKind::Boundaries) {
    return missing + "Trenova stops the run at this line. Add " + what + " to " + lookup.otherFile +
           " or remove the record.";
  }
  if (kind == InputKind::SpeciesOrder) {
    return missing + "Trenova crashes on this record. Add " + what + " to " + lookup.otherFile +
           " or remove the record.";
  }
  if (kind == InputKind::Penalties) {
    return missing + "Trenova writes this penalty over the first species' penalty instead. Add " +
           what + " to " + lookup.otherFile + " or remove the record.";
  }
  return missing +
         "Trenova reports it as ignored, but then uses the id as a position, which gives wrong "
         "results or a crash. Add " +
         what + " to " + lookup.otherFile + " or remove the record.";
}

// Every kind other than Species is worded as a planning unit. `firstLine` goes into the text as it
// is, so it must already be a line of the file, not of a segment.
std::string DuplicateIdMessage(InputKind kind, std::int32_t id, std::uint64_t firstLine) {
  const std::string what = kind == InputKind::Species ? "species" : "planning unit";
  return "The " + what + " id " + std::to_string(id) + " appears again (first on line " +
         std::to_string(firstLine) +
         "): Trenova's later record shadows the earlier one. Give each " + what + " its own id.";
}

std::optional<BoundaryPairs::First> BoundaryPairs::Seen(std::int32_t a, std::int32_t b,
                                                        double length, std::uint64_t line) {
  // Kept before the swap below, so that the caller can tell a pair given in reverse from one given
  // again in the same order.
  const std::int32_t from = a;
  if (!asymmetric_ && b < a) std::swap(a, b);
  // Packs both ids into one key, the first in the upper 32 bits. In symmetric mode 7,3 is swapped
  // to 3,7 and gets the key 3 * 2^32 + 7 = 12884901895, the same as 3,7. The casts to uint32_t
  // come first because a negative id would otherwise be sign-extended and overwrite the upper
  // half.
  const std::uint64_t key =
      (std::uint64_t{static_cast<std::uint32_t>(a)} << 32) | static_cast<std::uint32_t>(b);
  // try_emplace leaves an existing entry alone, so a third record of a pair is also compared with
  // the first, not with the second.
  const auto [at, added] = pairs_.try_emplace(key, First{length, line, from});
  if (added) return std::nullopt;
  return at->second;
}

namespace {

// SpeciesRecord() pairs these names by index with the positions ColumnsOf() finds, so both arrays
// must keep one order.
constexpr std::array<std::string_view, 2> kClumpingColumns{"target2", "sepnum"};
constexpr std::array<std::string_view, 2> kProbabilityColumns{"ptarget1d", "ptarget2d"};

std::array<std::optional<std::size_t>, 2> ColumnsOf(const TableHeader& header,
                                                    const std::array<std::string_view, 2>& names) {
  return {ColumnOf(header, names[0]), ColumnOf(header, names[1])};
}

}  // namespace

// `header` is kept by reference and must outlive this object. A column the header lacks leaves its
// position empty, which Value() later turns into no value.
NamedTableRecords::NamedTableRecords(InputKind kind, const TableHeader& header, std::string file,
                                     bool keepIds, std::vector<IdLookup> lookups,
                                     const RunSettings& settings, bool wholeFile,
                                     std::uint64_t lineBase)
    : kind_(kind),
      header_(header),
      findings_(std::move(file)),
      keepIds_(keepIds),
      idColumn_(ColumnOf(header, "id")),
      statusColumn_(ColumnOf(header, "status")),
      targetColumn_(ColumnOf(header, "target")),
      propColumn_(ColumnOf(header, "prop")),
      targetoccColumn_(ColumnOf(header, "targetocc")),
      clumpingColumns_(ColumnsOf(header, kClumpingColumns)),
      probabilityColumns_(ColumnsOf(header, kProbabilityColumns)),
      lookups_(std::move(lookups)),
      asymmetric_(settings.asymmetric),
      lineBase_(lineBase) {
  // Without pairs_, Boundary() skips the search for repeats. A worker that sees one segment of
  // several could miss a pair whose first record lies in another.
  if (kind == InputKind::Boundaries && wholeFile) pairs_.emplace(asymmetric_);
}

// For a line that does not come through Line(). It must still be counted, or the numbers of the
// lines after it would be one too low; it is not counted as a record.
void NamedTableRecords::LongLine() {
  ++line_;
  findings_.Add(Severity::Error, Code::Record, line_, "", LongLineMessage());
}

// Gives nothing when the column is absent, lies past the end of a short record or did not read.
// reads_ is nonzero only for a column that has a type, which is why the type can be dereferenced
// below. Integers come from the record's read; reals are converted here, on demand.
std::optional<double> NamedTableRecords::Value(const std::optional<std::size_t>& column) const {
  if (!column || *column >= fields_.size() || *column >= reads_.size() || !reads_[*column]) {
    return std::nullopt;
  }
  return *header_.types[*column] == FieldType::Integer ? integers_[*column]
                                                       : RealOf(fields_[*column]);
}

RecordFacts NamedTableRecords::Unit() {
  const std::optional<double> status = Value(statusColumn_);
  // 2 locks a unit in, 3 and more lock it out; a negative status acts as 0.
  if (!status || *status < 2) ++freeUnits_;
  if (status && *status > 3) {
    findings_.Report(Severity::Warning, Code::Record, line_, "status", [&] {
      return "Status " + NumberText(*status) +
             " is no status Trenova knows (0 free, 1 in the starting reserve, 2 locked in, 3 "
             "locked out): it locks the unit out without a word. Write 3 if that is meant.";
    });
  }
  RecordFacts facts;
  facts.lockedOut = status && *status >= 3;
  return facts;
}

// Both loops pass over values that are absent, unreadable, zero or negative, so a column filled
// with 0 gives no finding.
RecordFacts NamedTableRecords::SpeciesRecord() {
  for (std::size_t c = 0; c < clumpingColumns_.size(); ++c) {
    const std::string_view column = kClumpingColumns[c];
    const std::optional<double> value = Value(clumpingColumns_[c]);
    if (!value || *value <= 0) continue;
    findings_.Report(Severity::Error, Code::TrenovaFault, line_, column, [&] {
      return std::string(column) + " " + NumberText(*value) +
             " asks for clumping, and Trenova 4 crashes in its clumping code on any species "
             "with target2 or sepnum above 0. Make it 0.";
    });
  }
  for (std::size_t c = 0; c < probabilityColumns_.size(); ++c) {
    const std::string_view column = kProbabilityColumns[c];
    const std::optional<double> value = Value(probabilityColumns_[c]);
    if (!value || *value <= 0) continue;
    findings_.Report(Severity::Warning, Code::TrenovaFault, line_, column, [&] {
      return std::string(column) + " " + NumberText(*value) +
             " is a probability target, which Trenova 4 inverts: its penalty rewards the "
             "opposite of the target. Leave probability targets at 0 with Trenova 4.";
    });
  }
  RecordFacts facts;
  // A negative target becomes 0, while prop and targetocc keep their sign. A missing or unreadable
  // value counts as 0 in all three.
  facts.target = std::max(0.0, Value(targetColumn_).value_or(0));
  facts.prop = Value(propColumn_).value_or(0);
  facts.targetocc = Value(targetoccColumn_).value_or(0);
  return facts;
}

// Takes the fields by position: two ids, then the length. Line() calls it only for records with at
// least three columns to read, which the indexing below relies on. A field with a problem ends the
// check silently here, as Line() reports on the fields.
void NamedTableRecords::Boundary() {
  const FieldRead a = ReadField(fields_[0], FieldType::Integer);
  const FieldRead b = ReadField(fields_[1], FieldType::Integer);
  const FieldRead length = ReadField(fields_[2], FieldType::Real);
  if (a.problem != FieldProblem::None || b.problem != FieldProblem::None ||
      length.problem != FieldProblem::None) {
    return;
  }
  if (asymmetric_ && a.integer == b.integer) {
    findings_.Report(Severity::Warning, Code::Record, line_, "", [&] {
      return "Planning unit " + std::to_string(a.integer) +
             " is paired with itself, which counts only in symmetric mode: with "
             "ASYMMETRICCONNECTIVITY on, Trenova passes over it. Remove the record, or give the "
             "unit's fixed boundary another way.";
    });
  }
  if (!pairs_) return;
  // Converted again because ReadField may leave `real` at 0 where it did not need the value, and
  // two such zeros would make different lengths look equal.
  const double value = RealOf(fields_[2]);
  // The first record's line ends up inside the message text, so it is stored as a line of the file
  // by adding lineBase_; the finding itself carries the segment's line_.
  const auto first = pairs_->Seen(a.integer, b.integer, value, lineBase_ + line_);
  if (!first) return;
  // The lengths are compared as converted values, not as text, so "1" and "1.0" are the same
  // length.
  const bool same = first->length == value;
  // A pair in both orders with one length, as adjacency tables list them: Trenova folds it into
  // the pair meant.
  if (!asymmetric_ && same && first->from != a.integer) return;
  // In symmetric mode, 3,7 given twice with one length is a warning, since dropping the repeat
  // changes nothing; with two lengths it is an error, as one of them is lost. In asymmetric mode a
  // repeat is always an error, because the lengths add up.
  const Severity severity = !asymmetric_ && same ? Severity::Warning : Severity::Error;
  findings_.Report(severity, Code::IdDuplicate, line_, "", [&] {
    const std::string pair = "Planning units " + std::to_string(a.integer) + " and " +
                             std::to_string(b.integer) + " are paired again (first on line " +
                             std::to_string(first->line) + ")";
    if (asymmetric_) {
      return pair + ": with ASYMMETRICCONNECTIVITY on, Trenova adds both lengths (" +
             NumberText(first->length) + " and " + NumberText(value) +
             "). Keep one record for the pair, with the length meant.";
    }
    if (same) {
      return pair +
             " with the same length: Trenova keeps the first and drops this one. Remove "
             "the repeated record.";
    }
    return pair + " with another length: Trenova keeps the first (" + NumberText(first->length) +
           ") and drops this one (" + NumberText(value) +
           "). Keep one record for the pair, with the length meant.";
  });
}

void NamedTableRecords::Line(std::string_view line) {
  ++line_;
  if (PassedOver(line, line_, findings_, kind_, header_.delimiter)) return;
  // The fields are views into `line`, good only while this line is handled, so whatever outlives
  // the record is stored as a number.
  SplitFields(line, header_.delimiter, fields_);
  ++records_;
  // `needed` leaves out empty names at the header's end, while the test for too many values allows
  // for them. With the header "id,cost," it is 2 of 3 names, so "1,5" and "1,5," both pass, but
  // "1,5,," has four fields and is reported for a planning unit or species file.
  std::size_t columns = header_.needed;
  if (fields_.size() < columns) {
    findings_.Report(Severity::Error, Code::Record, line_, "",
                     [&] { return ShortRecordMessage(fields_.size(), columns); });
    // The values there are still read, so that an id there counts.
    columns = fields_.size();
  } else if (fields_.size() > std::max(columns, header_.names.size()) &&
             (kind_ == InputKind::PlanningUnits || kind_ == InputKind::Species)) {
    findings_.Report(Severity::Error, Code::Record, line_, "", [&] {
      return "This record has " + std::to_string(fields_.size()) + " values for the header's " +
             std::to_string(columns) +
             " columns: Trenova then reads it by position, in its own order of columns, not by "
             "the header's names, so values land in other columns (a cost becomes a status, "
             "say). Give the record one value for each header column.";
    });
  }
  std::optional<std::int32_t> id;
  // reads_ is cleared for each record, but integers_ is only resized and may hold an earlier
  // record's number in an ignored column. A value in it therefore counts only where reads_ is 1.
  reads_.assign(columns, 0);
  integers_.resize(columns);
  for (std::size_t i = 0; i < columns; ++i) {
    const std::optional<FieldType> type = header_.types[i];
    if (!type) continue;
    const FieldRead read = ReadField(fields_[i], *type);
    reads_[i] = read.problem == FieldProblem::None ? 1 : 0;
    integers_[i] = read.integer;
    if (read.problem != FieldProblem::None) {
      findings_.Report(Severity::Error, FieldCode(read.problem), line_, header_.names[i], [&] {
        return FieldMessage(header_.names[i], fields_[i], *type, read.problem,
                            RecordConsequence(kind_));
      });
      continue;
    }
    // Reached only when the field read without a problem, so an id with text after it, such as
    // "12a", is reported but not kept.
    if (idColumn_ && i == *idColumn_) id = read.integer;
  }
  RecordFacts facts;
  if (kind_ == InputKind::PlanningUnits) facts = Unit();
  if (kind_ == InputKind::Species) facts = SpeciesRecord();
  // `columns` was lowered to the number of fields for a short record, so this also keeps
  // Boundary() from indexing past them.
  if (kind_ == InputKind::Boundaries && columns >= 3) Boundary();
  // ids_, idLines_ and either lockedOut_ or facts_ grow together, so one index means the same
  // record in each. Adding to one without the others would tie facts to the wrong id.
  if (keepIds_ && id) {
    ids_.push_back(*id);
    idLines_.push_back(line_);
    if (kind_ == InputKind::PlanningUnits) {
      lockedOut_.push_back(facts.lockedOut ? 1 : 0);
    } else {
      facts_.push_back(facts);
    }
  }
  // Each lookup's `ids` must be set, as it is used without a test. A column missing from a short
  // record is skipped, and so is an id that does not read, so that one bad field is not also
  // reported as an unknown id.
  for (const IdLookup& lookup : lookups_) {
    if (lookup.column >= columns) continue;
    const FieldRead read = ReadField(fields_[lookup.column], FieldType::Integer);
    if (read.problem != FieldProblem::None || lookup.ids->Find(read.integer) != IdIndex::kAbsent) {
      continue;
    }
    findings_.Report(Severity::Error, Code::IdUnknown, line_, header_.names[lookup.column],
                     [&] { return UnknownIdMessage(lookup, read.integer, kind_); });
  }
}

}  // namespace velmor::check
