#pragma once

// Inside the check: the records of the planning unit versus species file, the largest input.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding_list_p.h"
#include "check/id_index.h"
#include "check/table_header_p.h"
#include "check/table_records_p.h"

namespace velmor::check {

// The pairs seen in the current run of records that share one id, as a set over the other
// id's positions: a pair twice within a run is found, with memory bounded by the other
// file's ids. Clearing costs what the run touched. A run is the records in a row whose id
// reads and is the same; a record whose id does not read leaves the run as it is.
class RunPairs {
 public:
  explicit RunPairs(std::size_t others);

  // The id of a record; another than the run's starts a new run.
  void Key(std::int64_t key) {
    if (key != key_) {
      Clear();
      key_ = key;
    }
  }
  // Whether `other` was seen already in the current run.
  bool Repeated(std::uint32_t other) {
    std::uint64_t& word = bits_[other >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (other & 63);
    if (word & bit) return true;
    if (word == 0) Touch(other >> 6);
    word |= bit;
    return false;
  }

 private:
  void Clear();
  void Touch(std::uint32_t word) {
    if (touched_.size() < touched_.capacity()) {
      touched_.push_back(word);
    } else {
      overflow_ = true;
    }
  }

  std::vector<std::uint64_t> bits_;
  std::vector<std::uint32_t> touched_;  // words set, until there are too many to list
  bool overflow_ = false;
  std::int64_t key_ = std::numeric_limits<std::int64_t>::min();  // no id is this
};

// The id in column `column` of a line, when it reads: the key of a run. None for a line
// too long to be a record.
std::optional<std::int64_t> ColumnId(std::string_view line, char delimiter, std::size_t column);

class alignas(128) PuVsSpeciesRecords {
 public:
  // `species` and `units` look ids up where their files were read; `runColumn` (0 species,
  // 1 planning unit) is the id whose runs the repeated pairs are looked for in.
  PuVsSpeciesRecords(const TableHeader& header, std::string file, std::optional<IdLookup> species,
                     std::optional<IdLookup> units, std::size_t runColumn);

  // Pieces of whole lines from ReadBlocks.
  void Lines(const char* first, const char* last);
  void LongLine();
  std::uint64_t LineCount() const { return line_; }
  FindingList& Findings() { return findings_; }

 private:
  // Plain figures, "12,3456,0.5": read straight from the text up to the LF. Returns where
  // the next line starts, or nullptr for a line that needs the full reading of Line().
  static const char* PlainRecord(const char* at, char delimiter, std::int32_t& species,
                                 std::int32_t& unit);
  void Line(std::string_view line);
  void Record(std::int32_t species, std::int32_t unit) {
    if (pairs_) pairs_->Key(bySpecies_ ? species : unit);
    const std::uint32_t speciesAt = Find(speciesIds_, species);
    const std::uint32_t unitAt = Find(unitIds_, unit);
    if (speciesAt == IdIndex::kAbsent || unitAt == IdIndex::kAbsent) {
      Unknown(species, speciesAt, unit, unitAt);
      return;
    }
    if (pairs_ && pairs_->Repeated(bySpecies_ ? unitAt : speciesAt)) RepeatedPair(species, unit);
  }
  static std::uint32_t Find(const IdIndex* ids, std::int32_t id) {
    return ids == nullptr ? 0 : ids->Find(id);
  }
  void Unknown(std::int32_t species, std::uint32_t speciesAt, std::int32_t unit,
               std::uint32_t unitAt);
  void RepeatedPair(std::int32_t species, std::int32_t unit);
  void FieldProblemAt(std::size_t column, FieldType type, FieldProblem problem);

  const TableHeader& header_;
  FindingList findings_;
  std::optional<IdLookup> species_;
  std::optional<IdLookup> units_;
  const IdIndex* speciesIds_ = nullptr;
  const IdIndex* unitIds_ = nullptr;
  bool bySpecies_;
  std::optional<RunPairs> pairs_;
  std::size_t columns_;
  std::vector<std::string_view> fields_;
  std::uint64_t line_ = 0;
};

}  // namespace velmor::check
