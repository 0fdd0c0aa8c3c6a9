#pragma once

// Inside the check: the records of the input files, as the segments of a file hand them out.
// Each worker keeps its findings with lines counted from its segment's start.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/block_file_p.h"
#include "check/finding_list_p.h"
#include "check/id_index.h"
#include "check/input_file_content.h"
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
// A line of `delimiter`s and white space only, with at least one delimiter.
bool OnlyDelimiters(std::string_view line, char delimiter);
// Whether a line is no record to read: an empty one, which Trenova skips (but in a block
// definition file, where it stops the run), one that holds only a CR, one of delimiters only,
// or one too long; all but the skipped one are reported.
bool PassedOver(std::string_view line, std::uint64_t lineNumber, FindingList& findings,
                InputKind kind, char delimiter);
std::string ShortRecordMessage(std::size_t fields, std::size_t columns);
std::string UnknownIdMessage(const IdLookup& lookup, std::int32_t id, InputKind kind);
std::string DuplicateIdMessage(InputKind kind, std::int32_t id, std::uint64_t firstLine);

// A boundary file's pairs, each with its length and first line: a pair given twice counts
// in symmetric mode in either order, in asymmetric mode in the order given.
class BoundaryPairs {
 public:
  struct First {
    double length = 0;
    std::uint64_t line = 0;
    std::int32_t from = 0;  // its first id, as given
  };
  explicit BoundaryPairs(bool asymmetric) : asymmetric_(asymmetric) {}
  // The pair's first record when it was seen already; else keeps this one.
  std::optional<First> Seen(std::int32_t a, std::int32_t b, double length, std::uint64_t line);

 private:
  bool asymmetric_;
  std::unordered_map<std::uint64_t, First> pairs_;
};

// What a planning unit's or a species' record tells the later files, kept beside its id.
struct RecordFacts {
  bool lockedOut = false;  // a unit of status 3 or more
  double target = 0;       // a species' target, prop and occurrence target
  double prop = 0;
  double targetocc = 0;
};

// The files read by column name (planning units, species, block definitions), and the small
// ones read by position (boundaries, penalties).
// Aligned apart: side by side, workers share no line of the cache.
class alignas(128) NamedTableRecords {
 public:
  // With `keepIds`, the ids of the id column are kept with their lines and facts, for
  // IdsInOrder(). A boundary file's repeated pairs are looked for only when it is read in one
  // segment, whose lines then begin after `lineBase`.
  NamedTableRecords(InputKind kind, const TableHeader& header, std::string file, bool keepIds,
                    std::vector<IdLookup> lookups, const RunSettings& settings = {},
                    bool wholeFile = false, std::uint64_t lineBase = 0);

  void Lines(const char* first, const char* last) {
    ForEachLine(first, last, [this](std::string_view line) { Line(line); });
  }
  void LongLine();
  std::uint64_t LineCount() const { return line_; }
  std::uint64_t Records() const { return records_; }
  std::uint64_t FreeUnits() const { return freeUnits_; }
  FindingList& Findings() { return findings_; }
  // The ids kept, in line order, and the line of each in the segment.
  std::vector<std::int32_t>& Ids() { return ids_; }
  std::vector<std::uint64_t>& IdLines() { return idLines_; }
  // A species' record's facts; of a planning unit's, only whether it is locked out (1).
  std::vector<RecordFacts>& Facts() { return facts_; }
  std::vector<std::uint8_t>& LockedOut() { return lockedOut_; }
  // Room for about `records` ids kept, so that their lists do not grow by doubling.
  void Reserve(std::size_t records) {
    ids_.reserve(records);
    idLines_.reserve(records);
    if (kind_ == InputKind::PlanningUnits) {
      lockedOut_.reserve(records);
    } else {
      facts_.reserve(records);
    }
  }

 private:
  void Line(std::string_view line);
  // The value of a known column in the current record, where it reads.
  std::optional<double> Value(const std::optional<std::size_t>& column) const;
  RecordFacts Unit();
  RecordFacts SpeciesRecord();
  void Boundary();

  InputKind kind_;
  const TableHeader& header_;
  FindingList findings_;
  bool keepIds_;
  std::optional<std::size_t> idColumn_;
  // The columns a record's facts come from, found once by name.
  std::optional<std::size_t> statusColumn_;
  std::optional<std::size_t> targetColumn_;
  std::optional<std::size_t> propColumn_;
  std::optional<std::size_t> targetoccColumn_;
  std::array<std::optional<std::size_t>, 2> clumpingColumns_;     // target2, sepnum
  std::array<std::optional<std::size_t>, 2> probabilityColumns_;  // ptarget1d, ptarget2d
  std::vector<std::int32_t> ids_;
  std::vector<std::uint64_t> idLines_;
  std::vector<RecordFacts> facts_;
  std::vector<std::uint8_t> lockedOut_;
  std::vector<IdLookup> lookups_;
  bool asymmetric_;
  std::uint64_t lineBase_;
  std::optional<BoundaryPairs> pairs_;
  std::vector<std::string_view> fields_;
  // Whether each field of the current record read as its column's number, and an integer's
  // value, as the record's read found them.
  std::vector<std::uint8_t> reads_;
  std::vector<std::int32_t> integers_;
  std::uint64_t line_ = 0;
  std::uint64_t records_ = 0;
  std::uint64_t freeUnits_ = 0;
};

}  // namespace velmor::check
