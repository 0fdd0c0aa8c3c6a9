#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "check/check_control.h"
#include "check/finding.h"
#include "check/id_index.h"
#include "check/input_plan.h"

namespace velmor::check {

// What a species' target asks for, as its record in the species file gives it.
struct SpeciesTarget {
  std::int32_t id = 0;
  double target = 0;  // a negative one acts as 0
  double prop = 0;    // above 0, it overrides the target
  double targetocc = 0;
  std::uint64_t line = 0;
};

// A species' records in a planning unit versus species file: how many (and of amount 0), their
// amounts (all, and over the units that are not locked out), and a sum of hashes of their units and
// amounts, to tell two files' records apart in any order.
struct SpeciesAmounts {
  std::uint64_t records = 0;
  std::uint64_t zeros = 0;  // records of amount 0, which count as occurrences
  double total = 0;
  double available = 0;
  std::uint64_t hash = 0;

  void Add(const SpeciesAmounts& other) {
    records += other.records;
    zeros += other.zeros;
    total += other.total;
    available += other.available;
    hash += other.hash;
  }
};

// What the files read so far, and the run's settings, bring to the files read after them:
// the planning unit and species ids for the cross references, the units locked out and the
// species' targets for what the targets can reach.
struct ReadIds {
  RunSettings settings;
  std::optional<IdIndex> units;
  std::string unitsFile;
  std::vector<std::uint8_t> lockedOut;  // by planning unit position: 1 locked out
  bool anyLockedOut = false;
  std::optional<IdIndex> species;
  std::string speciesFile;
  std::vector<SpeciesTarget> targets;  // by species position
  bool speciesSpf = false;             // the species file has an spf column
  // The species file, or the block definition file, has a column of targets (target, prop or
  // targetocc); the block definition file was named and could not be read.
  bool speciesTargets = false;
  bool blockTargets = false;
  bool blockUnread = false;
  // The planning unit versus species file's records by species position, once it was read
  // whole.
  std::optional<std::vector<SpeciesAmounts>> amounts;
  std::string puVsSpeciesFile;
  bool speciesOrderFile = false;  // one follows: the records' hashes are needed
};

// Hands `table` to the control's keep, where it has one; else frees it now.
template <class Table>
void Release(const CheckControl& control, Table&& table) {
  if (control.keep) control.keep(std::make_shared<std::decay_t<Table>>(std::move(table)));
}

// The content of one input file that is there: header, records, ids, with the findings
// named after the file. A planning unit or species file leaves its ids in `ids`. Sets
// `cancelled` when the control stopped it part-way.
std::vector<Finding> CheckFileContent(const InputFile& file, ReadIds& ids,
                                      const CheckControl& control, bool& cancelled);
// The same check of bytes held in memory as the file's content, where no file is opened (a
// seam for fuzzing); the findings name the file as before.
std::vector<Finding> CheckFileContent(const InputFile& file, std::string_view content, ReadIds& ids,
                                      const CheckControl& control, bool& cancelled);

}  // namespace velmor::check
