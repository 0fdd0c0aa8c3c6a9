#pragma once

// Inside the check: the records of the planning unit versus species file, the largest input.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/finding_list.h"
#include "check/table_header.h"
#include "check/table_records.h"

namespace velmor::check {

// The pairs seen in the current run of records that share one id, as a set over the other
// id's positions: a pair twice within a run is found, with memory bounded by the other
// file's ids. Clearing costs what the run touched.
class RunPairs {
 public:
  explicit RunPairs(std::size_t others);
  // Whether `other` was seen already in the run of `key`; another key starts a new run.
  bool Repeated(std::int64_t key, std::uint32_t other);

 private:
  void Clear();

  std::vector<std::uint64_t> bits_;
  std::vector<std::uint32_t> touched_;  // words set, until there are too many to list
  bool overflow_ = false;
  std::optional<std::int64_t> key_;
};

// The id in column `column` of a line, when it reads: the key of a run.
std::optional<std::int64_t> ColumnId(std::string_view line, char delimiter, std::size_t column);

class PuVsSpeciesRecords {
 public:
  // `species` and `units` look ids up where their files were read; `runColumn` (0 species,
  // 1 planning unit) is the id whose runs the repeated pairs are looked for in.
  PuVsSpeciesRecords(const TableHeader& header, std::string file, std::optional<IdLookup> species,
                     std::optional<IdLookup> units, std::optional<std::size_t> runColumn);

  void Line(std::string_view line, bool tooLong);
  FindingList& Findings() { return findings_; }

 private:
  void FieldProblemAt(std::size_t column, FieldType type, FieldProblem problem);
  std::uint32_t Look(const std::optional<IdLookup>& lookup, std::int32_t id);

  const TableHeader& header_;
  FindingList findings_;
  std::optional<IdLookup> species_;
  std::optional<IdLookup> units_;
  std::optional<std::size_t> runColumn_;
  std::optional<RunPairs> pairs_;
  std::size_t columns_;
  std::vector<std::string_view> fields_;
  std::uint64_t line_ = 0;
};

}  // namespace velmor::check
