#include "check/table_records_p.h"

namespace velmor::check {

std::string_view RecordConsequence(InputKind kind) {
  switch (kind) {
    case InputKind::PlanningUnits:
    case InputKind::Species:
    case InputKind::Boundaries:
      return "Trenova stops the run at this line";
    case InputKind::PuVsSpecies:
    case InputKind::BlockDefinitions:
      break;
  }
  return "Trenova cannot read the record as meant";
}

std::string LongLineMessage() {
  return "This line is longer than 64 KiB: it is no record Trenova can read. Split it into "
         "records, one a line.";
}

bool PassedOver(std::string_view line, std::uint64_t lineNumber, FindingList& findings) {
  if (IsEmptyLine(line)) return true;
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
  missing[0] = static_cast<char>(missing[0] - 'a' + 'A');
  if (kind == InputKind::Boundaries) {
    return missing + "Trenova stops the run at this line. Add " + what + " to " + lookup.otherFile +
           " or remove the record.";
  }
  return missing +
         "Trenova reports it as ignored, but then uses the id as a position, which gives wrong "
         "results or a crash. Add " +
         what + " to " + lookup.otherFile + " or remove the record.";
}

std::string DuplicateIdMessage(InputKind kind, std::int32_t id, std::uint64_t firstLine) {
  const std::string what = kind == InputKind::Species ? "species" : "planning unit";
  return "The " + what + " id " + std::to_string(id) + " appears again (first on line " +
         std::to_string(firstLine) +
         "): Trenova's later record shadows the earlier one. Give each " + what + " its own id.";
}

NamedTableRecords::NamedTableRecords(InputKind kind, const TableHeader& header, std::string file,
                                     bool keepIds, std::vector<IdLookup> lookups)
    : kind_(kind),
      header_(header),
      findings_(std::move(file)),
      keepIds_(keepIds),
      idColumn_(ColumnOf(header, "id")),
      lookups_(std::move(lookups)) {}

void NamedTableRecords::LongLine() {
  ++line_;
  findings_.Add(Severity::Error, Code::Record, line_, "", LongLineMessage());
}

void NamedTableRecords::Line(std::string_view line) {
  ++line_;
  if (PassedOver(line, line_, findings_)) return;
  SplitFields(line, header_.delimiter, fields_);
  std::size_t columns = header_.names.size();
  if (fields_.size() < columns) {
    findings_.Report(Severity::Error, Code::Record, line_, "",
                     [&] { return ShortRecordMessage(fields_.size(), columns); });
    // The values there are still read, so that an id there counts.
    columns = fields_.size();
  }
  for (std::size_t i = 0; i < columns; ++i) {
    const std::optional<FieldType> type = header_.types[i];
    if (!type) continue;
    const FieldRead read = ReadField(fields_[i], *type);
    if (read.problem != FieldProblem::None) {
      findings_.Report(Severity::Error, Code::Record, line_, header_.names[i], [&] {
        return FieldMessage(header_.names[i], fields_[i], *type, read.problem,
                            RecordConsequence(kind_));
      });
      continue;
    }
    if (keepIds_ && idColumn_ && i == *idColumn_) {
      ids_.push_back(read.integer);
      idLines_.push_back(line_);
    }
  }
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
