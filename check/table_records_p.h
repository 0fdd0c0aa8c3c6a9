#pragma once

// Inside the check: the records of the input files, as the segments of a file hand them out.
// Each worker keeps its findings with lines counted from its segment's start.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/block_file_p.h"
#include "check/finding_list_p.h"
#include "check/id_index.h"
#include "check/input_plan.h"
#include "check/table_header_p.h"

namespace velmor::check {

// A column whose ids must be in another file's ids.
struct IdLookup {
  std::size_t column = 0;
  const IdIndex* ids = nullptr;
  std::string what;       // "planning unit", "species"
  std::string otherFile;  // the file that holds them, as the findings name it
};

// What a record that does not read makes Trenova do.
std::string_view RecordConsequence(InputKind kind);

std::string LongLineMessage();
// Whether a line is no record to read: an empty one, which Trenova skips, or one too long,
// which is reported.
bool PassedOver(std::string_view line, std::uint64_t lineNumber, FindingList& findings);
std::string ShortRecordMessage(std::size_t fields, std::size_t columns);
std::string UnknownIdMessage(const IdLookup& lookup, std::int32_t id, InputKind kind);
std::string DuplicateIdMessage(InputKind kind, std::int32_t id, std::uint64_t firstLine);

// The files read by column name: planning units, species, boundaries, block definitions.
// Aligned apart: side by side, workers share no line of the cache.
class alignas(128) NamedTableRecords {
 public:
  // With `keepIds`, the ids of the id column are kept with their lines, for IdsInOrder().
  NamedTableRecords(InputKind kind, const TableHeader& header, std::string file, bool keepIds,
                    std::vector<IdLookup> lookups);

  void Lines(const char* first, const char* last) {
    ForEachLine(first, last, [this](std::string_view line) { Line(line); });
  }
  void LongLine();
  std::uint64_t LineCount() const { return line_; }
  FindingList& Findings() { return findings_; }
  // The ids kept, in line order, and the line of each in the segment.
  std::vector<std::int32_t>& Ids() { return ids_; }
  std::vector<std::uint64_t>& IdLines() { return idLines_; }

 private:
  void Line(std::string_view line);

  InputKind kind_;
  const TableHeader& header_;
  FindingList findings_;
  bool keepIds_;
  std::optional<std::size_t> idColumn_;
  std::vector<std::int32_t> ids_;
  std::vector<std::uint64_t> idLines_;
  std::vector<IdLookup> lookups_;
  std::vector<std::string_view> fields_;
  std::uint64_t line_ = 0;
};

}  // namespace velmor::check
