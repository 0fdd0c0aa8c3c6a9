#include "check/pu_species_records.h"

#include <algorithm>

namespace velmor::check {

RunPairs::RunPairs(std::size_t others) : bits_((others + 63) / 64) {
  touched_.reserve(std::max<std::size_t>(64, bits_.size() / 8));
}

void RunPairs::Clear() {
  if (overflow_) {
    std::fill(bits_.begin(), bits_.end(), 0);
  } else {
    for (std::uint32_t word : touched_) bits_[word] = 0;
  }
  touched_.clear();
  overflow_ = false;
}

bool RunPairs::Repeated(std::int64_t key, std::uint32_t other) {
  if (key_ != key) {
    Clear();
    key_ = key;
  }
  const std::uint32_t word = other >> 6;
  const std::uint64_t bit = std::uint64_t{1} << (other & 63);
  std::uint64_t& slot = bits_[word];
  if (slot & bit) return true;
  if (slot == 0) {
    if (touched_.size() < touched_.capacity()) {
      touched_.push_back(word);
    } else {
      overflow_ = true;
    }
  }
  slot |= bit;
  return false;
}

std::optional<std::int64_t> ColumnId(std::string_view line, char delimiter, std::size_t column) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < column; ++k) {
    const std::size_t at = line.find(delimiter, start);
    if (at == std::string_view::npos) return std::nullopt;
    start = at + 1;
  }
  const std::size_t end = std::min(line.find(delimiter, start), line.size());
  const std::string_view field = TrimField(line.substr(start, end - start));
  const FieldRead read = ReadField(field, FieldType::Integer);
  if (read.problem != FieldProblem::None) return std::nullopt;
  return read.integer;
}

PuVsSpeciesRecords::PuVsSpeciesRecords(const TableHeader& header, std::string file,
                                       std::optional<IdLookup> species,
                                       std::optional<IdLookup> units,
                                       std::optional<std::size_t> runColumn)
    : header_(header),
      findings_(std::move(file)),
      species_(std::move(species)),
      units_(std::move(units)),
      runColumn_(runColumn),
      columns_(header.withProb ? 4 : 3) {
  // The pairs of a run are kept over the positions of the other id.
  const std::optional<IdLookup>& other = runColumn == 0 ? units_ : species_;
  if (runColumn && other) pairs_.emplace(other->ids->Size());
}

void PuVsSpeciesRecords::FieldProblemAt(std::size_t column, FieldType type, FieldProblem problem) {
  static constexpr std::string_view kNames[] = {"species", "pu", "amount", "prob"};
  findings_.Report(Severity::Error, Code::Record, line_, kNames[column], [&] {
    return FieldMessage(kNames[column], fields_[column], type, problem,
                        RecordConsequence(InputKind::PuVsSpecies));
  });
}

std::uint32_t PuVsSpeciesRecords::Look(const std::optional<IdLookup>& lookup, std::int32_t id) {
  if (!lookup) return IdIndex::kAbsent;
  const std::uint32_t position = lookup->ids->Find(id);
  if (position == IdIndex::kAbsent) {
    findings_.Report(Severity::Error, Code::IdUnknown, line_,
                     lookup->column == 0 ? "species" : "pu",
                     [&] { return UnknownIdMessage(*lookup, id, InputKind::PuVsSpecies); });
  }
  return position;
}

void PuVsSpeciesRecords::Line(std::string_view line, bool tooLong) {
  ++line_;
  if (IsEmptyLine(line)) return;
  if (tooLong) {
    findings_.Add(Severity::Error, Code::Record, line_, "", LongLineMessage());
    return;
  }
  SplitFields(line, header_.delimiter, fields_);
  if (fields_.size() < columns_) {
    findings_.Report(Severity::Error, Code::Record, line_, "",
                     [&] { return ShortRecordMessage(fields_.size(), columns_); });
    return;
  }
  const FieldRead species = ReadField(fields_[0], FieldType::Integer);
  const FieldRead unit = ReadField(fields_[1], FieldType::Integer);
  const FieldRead amount = ReadField(fields_[2], FieldType::Real);
  if (species.problem != FieldProblem::None) {
    FieldProblemAt(0, FieldType::Integer, species.problem);
  }
  if (unit.problem != FieldProblem::None) FieldProblemAt(1, FieldType::Integer, unit.problem);
  if (amount.problem != FieldProblem::None) FieldProblemAt(2, FieldType::Real, amount.problem);
  if (columns_ == 4) {
    const FieldRead prob = ReadField(fields_[3], FieldType::Real);
    if (prob.problem != FieldProblem::None) FieldProblemAt(3, FieldType::Real, prob.problem);
  }
  const std::uint32_t speciesAt =
      species.problem == FieldProblem::None ? Look(species_, species.integer) : IdIndex::kAbsent;
  const std::uint32_t unitAt =
      unit.problem == FieldProblem::None ? Look(units_, unit.integer) : IdIndex::kAbsent;
  if (!pairs_) return;
  const bool bySpecies = *runColumn_ == 0;
  const FieldRead& key = bySpecies ? species : unit;
  const std::uint32_t other = bySpecies ? unitAt : speciesAt;
  if (key.problem != FieldProblem::None || other == IdIndex::kAbsent) return;
  if (!pairs_->Repeated(key.integer, other)) return;
  findings_.Report(Severity::Warning, Code::IdDuplicate, line_, "", [&] {
    return "Species " + std::to_string(species.integer) + " and planning unit " +
           std::to_string(unit.integer) +
           " are paired again (an earlier record holds the same pair): Trenova reads both "
           "records. Remove the repeated one.";
  });
}

}  // namespace velmor::check
