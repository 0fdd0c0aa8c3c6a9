#pragma once

// Inside the check: the records of the planning unit versus species file, the largest input.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding_list_p.h"
#include "check/id_index.h"
#include "check/pair_table_p.h"
#include "check/table_header_p.h"
#include "check/table_records_p.h"

namespace velmor::check {

// A record whose pair is given more than once: where it stands in its segment, its ids and
// the pair's key.
struct PairSeen {
  std::uint64_t line = 0;
  std::uint64_t key = 0;
  std::int32_t species = 0;
  std::int32_t unit = 0;
};

class alignas(128) PuVsSpeciesRecords {
 public:
  // `species` and `units` look ids up where their files were read. With both, each record's
  // pair goes to `pairs` as worker `worker`; with `repeated` as well (keys in order), the
  // records of those pairs are kept instead, for the second look at the file.
  // `kind` is the planning unit versus species file, or the one in species order;
  // What the species' sums take in: the planning units locked out, by position, where any
  // is; the records' hashes, where a species-order file is set beside them.
  struct Sums {
    const std::vector<std::uint8_t>* lockedOut = nullptr;
    bool hashes = false;
  };
  PuVsSpeciesRecords(InputKind kind, const TableHeader& header, std::string file,
                     std::optional<IdLookup> species, std::optional<IdLookup> units,
                     PairTable* pairs, std::size_t worker, Sums sums,
                     const std::vector<std::uint64_t>* repeated = nullptr);

  // Pieces of whole lines from ReadBlocks.
  void Lines(const char* first, const char* last);
  void LongLine();
  std::uint64_t LineCount() const { return line_; }
  FindingList& Findings() { return findings_; }
  // The records kept in the second look, in line order.
  std::vector<PairSeen>& Seen() { return seen_; }
  // The records of each species by position, where the species file was read; not in the
  // second look.
  std::span<const SpeciesAmounts> Amounts() const {
    if (amounts_.empty()) return {};
    return std::span<const SpeciesAmounts>(amounts_).subspan(kPad, amounts_.size() - 2 * kPad);
  }

 private:
  // Plain figures, "12,3456,0.5": read straight from the text up to the LF. Returns where
  // the next line starts, or nullptr for a line that needs the full reading of Line().
  static const char* PlainRecord(const char* at, char delimiter, std::int32_t& species,
                                 std::int32_t& unit, double& amount);
  void Line(std::string_view line);
  // `amount` as Trenova reads it, 0 where it does not read.
  void Record(std::int32_t species, std::int32_t unit, double amount) {
    const std::uint32_t speciesAt = Find(speciesIds_, species);
    const std::uint32_t unitAt = Find(unitIds_, unit);
    if (speciesAt == IdIndex::kAbsent || unitAt == IdIndex::kAbsent) {
      Unknown(species, speciesAt, unit, unitAt);
      return;
    }
    if (!amounts_.empty()) Tally(speciesAt, unitAt, unit, amount);
    if (pairs_ == nullptr) return;
    const std::uint64_t key = pairs_->Key(speciesAt, unitAt);
    if (repeated_ == nullptr) {
      pairs_->Add(worker_, key);
    } else if (IsRepeated(key)) {
      seen_.push_back({line_, key, species, unit});
    }
  }
  void Tally(std::uint32_t speciesAt, std::uint32_t unitAt, std::int32_t unit, double amount);
  static std::uint32_t Find(const IdIndex* ids, std::int32_t id) {
    return ids == nullptr ? 0 : ids->Find(id);
  }
  bool IsRepeated(std::uint64_t key) const;
  void Unknown(std::int32_t species, std::uint32_t speciesAt, std::int32_t unit,
               std::uint32_t unitAt);
  void FieldProblemAt(std::size_t column, FieldType type, FieldProblem problem);

  InputKind kind_;
  const TableHeader& header_;
  FindingList findings_;
  std::optional<IdLookup> species_;
  std::optional<IdLookup> units_;
  const IdIndex* speciesIds_ = nullptr;
  const IdIndex* unitIds_ = nullptr;
  PairTable* pairs_ = nullptr;
  std::size_t worker_;
  const std::vector<std::uint64_t>* repeated_;
  std::vector<PairSeen> seen_;
  std::size_t columns_;
  Sums sums_;
  // By species position + kPad: the padding keeps the sums of workers side by side off each
  // other's cache lines.
  static constexpr std::size_t kPad = 128 / sizeof(SpeciesAmounts) + 1;
  std::vector<SpeciesAmounts> amounts_;
  std::vector<std::string_view> fields_;
  std::uint64_t line_ = 0;
};

// The findings for the records of repeated pairs, from the second look's segments in file
// order, each with the number of its first line: every record after a pair's first.
FindingList RepeatedPairFindings(std::string file, std::vector<std::vector<PairSeen>>& segments,
                                 const std::vector<std::uint64_t>& firstLines);

}  // namespace velmor::check
