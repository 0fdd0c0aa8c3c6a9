/*
 * Reads the records of a planning unit versus species file, reports those that do not read and
 * gathers sums by species. Lines takes a block of text and tries the quick PlainRecord on each
 * line; whatever that declines goes to Line, which splits the fields and reports their faults.
 * Both ways hand the ids and the amount to Record. The line count in line_ is shared by all of
 * them and numbers the findings. RepeatedPairFindings joins what separate segments saw of the
 * repeated pairs, in file order.
 */
#include "check/pu_species_records_p.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <unordered_map>

namespace velmor::check {

PuVsSpeciesRecords::PuVsSpeciesRecords(InputKind kind, const TableHeader& header, std::string file,
                                       std::optional<IdLookup> species,
                                       std::optional<IdLookup> units, PairTable* pairs,
                                       std::size_t worker, Sums sums,
                                       const std::vector<std::uint64_t>* repeated)
    : kind_(kind),
      header_(header),
      findings_(std::move(file)),
      species_(std::move(species)),
      units_(std::move(units)),
      pairs_(pairs),
      worker_(worker),
      repeated_(repeated),
      columns_(header.withProb ? 4 : 3),
      sums_(sums) {
  if (species_) speciesIds_ = species_->ids;
  if (units_) unitIds_ = units_->ids;
  // One entry a species, with kPad entries before and after them. They exist only when the species
  // are known and no list of repeated pairs was given, so Tally must not be called otherwise.
  if (species_ && repeated_ == nullptr) amounts_.resize(speciesIds_->Size() + 2 * kPad);
}

namespace {

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// An amount that reads as a real, converted exactly: plain decimals of up to 15 digits by one
// division of two exact doubles, which rounds correctly; the rest by from_chars.
double AmountValue(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  std::uint64_t mantissa = 0;
  int digits = 0;
  int fraction = -1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    // Stops before a 16th significant digit: 15 digits stay below 2^53, so the mantissa is an
    // exact double.
    if (c < '0' || c > '9' || digits == 15) break;
    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    // Leading zeros do not count as digits but do count in the fraction: "0.0025" gives mantissa
    // 25, 2 digits and fraction 4, so 25 / 10000.
    if (mantissa != 0) ++digits;
    if (fraction >= 0) ++fraction;
  }
  // An exponent or a 16th digit stops the loop early and so fails this test. Powers of ten are
  // exact doubles up to 1e22, hence the limit; without a '.' the fraction is -1 and the divisor 1.
  if (i == text.size() && fraction <= 22) {
    const double value = static_cast<double>(mantissa) / kPowersOfTen[std::max(fraction, 0)];
    return negative ? -value : value;
  }
  double value = 0;
  // from_chars accepts no leading '+'. Empty text has already returned above, so front() is valid
  // here.
  if (text.front() == '+') text.remove_prefix(1);
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void PuVsSpeciesRecords::Tally(std::uint32_t speciesAt, std::uint32_t unitAt, std::int32_t unit,
                               double value) {
  // speciesAt must be the position of a known species; kPad skips the entries in front.
  SpeciesAmounts& species = amounts_[speciesAt + kPad];
  ++species.records;
  if (value == 0) ++species.zeros;
  species.total += value;
  const std::vector<std::uint8_t>* lockedOut = sums_.lockedOut;
  // The amount counts as available unless the unit is marked as locked out; a position past the
  // end of the list counts as not locked.
  if (lockedOut == nullptr || unitAt >= lockedOut->size() || (*lockedOut)[unitAt] == 0) {
    species.available += value;
  }
  // Adding 0.0 turns -0 into 0, so that both hash alike.
  if (!sums_.hashes) return;
  // A sum of mixed hashes of unit and amount, the same in any order of records.
  std::uint64_t mixed = std::bit_cast<std::uint64_t>(value + 0.0) ^
                        (std::uint64_t{static_cast<std::uint32_t>(unit)} * 0x9E3779B97F4A7C15ULL);
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
  // The sum wraps and does not depend on the order. With an exclusive or, two equal records would
  // cancel out; added, they still show.
  species.hash += mixed ^ (mixed >> 31);
}

// Needs the list of repeated keys to be set and sorted in ascending order.
bool PuVsSpeciesRecords::IsRepeated(std::uint64_t key) const {
  return std::binary_search(repeated_->begin(), repeated_->end(), key);
}

void PuVsSpeciesRecords::LongLine() {
  // The line counts although its content is not read, so the lines after it keep their right
  // numbers.
  ++line_;
  findings_.Add(Severity::Error, Code::Record, line_, "", LongLineMessage());
}

namespace {

inline bool Digit(char c) {
  // A character below '0' wraps round to a large value, '/' to 255 for one, so a single comparison
  // covers both ends.
  return static_cast<unsigned char>(c - '0') < 10;
}

// One to nine digits: an id that reads and fits an int. More digits go to the full reading,
// before the value could leave the range. The text ends in a LF, which stops every loop.
inline const char* PlainId(const char* at, std::int32_t& id) {
  std::int32_t value = 0;
  int digits = 0;
  for (; Digit(*at); ++at) {
    // Nine digits make at most 999999999, which fits an int32. Leading zeros count too, and a sign
    // is no digit, so such ids are left to the full reading. `id` is written only on success.
    if (++digits > 9) return nullptr;
    value = value * 10 + (*at - '0');
  }
  if (digits == 0) return nullptr;
  id = value;
  return at;
}

}  // namespace

const char* PuVsSpeciesRecords::PlainRecord(const char* at, char delimiter, std::int32_t& species,
                                            std::int32_t& unit, double& amount) {
  // Returns the start of the next line, or nullptr for anything but the plainest form. nullptr
  // does not mean that the record is wrong, only that Line has to decide; the ids may already have
  // been written by then.
  at = PlainId(at, species);
  if (at == nullptr || *at != delimiter) return nullptr;
  at = PlainId(at + 1, unit);
  if (at == nullptr || *at != delimiter) return nullptr;
  // The amount: digits with at most one '.', so that it reads and cannot leave the range;
  // their value gathered on the way, exact while it stays below 2^53.
  const char* const start = ++at;
  const bool negative = *at == '-';
  if (negative) ++at;
  const char* digits = at;
  std::uint64_t mantissa = 0;
  // The mantissa may wrap on a long number; it is used only for up to 15 digits, where it cannot.
  for (; Digit(*at); ++at) mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
  std::ptrdiff_t count = at - digits;
  std::ptrdiff_t fraction = 0;
  if (*at == '.') {
    digits = ++at;
    for (; Digit(*at); ++at) mantissa = mantissa * 10 + static_cast<unsigned>(*at - '0');
    fraction = at - digits;
    count += fraction;
  }
  // At least one digit is needed, so "." or "-" alone is declined. A decimal of 300 characters
  // stays below the largest double, about 1.8e308.
  if (count == 0 || at - start > 300) return nullptr;
  // "12.5" gives mantissa 125 and fraction 1, so 125 / 10. Leading zeros count here, unlike in
  // AmountValue, so 0.0000000000000012 with its 17 digits takes the other branch.
  if (count <= 15 && fraction <= 22) {
    // One division of two exact doubles rounds as a full conversion does.
    const double value = fraction == 0 ? static_cast<double>(mantissa)
                                       : static_cast<double>(mantissa) / kPowersOfTen[fraction];
    amount = negative ? -value : value;
  } else {
    amount = AmountValue(std::string_view(start, static_cast<std::size_t>(at - start)));
  }
  if (*at == '\r') ++at;
  if (*at != '\n') return nullptr;
  return at + 1;
}

void PuVsSpeciesRecords::Lines(const char* first, const char* last) {
  // The quick reading knows three columns; with a prob column every line goes through Line.
  const bool plain = columns_ == 3;
  const char delimiter = header_.delimiter;
  std::uint64_t line = line_;
  while (first < last) {
    std::int32_t species = 0;
    std::int32_t unit = 0;
    double amount = 0;
    if (const char* next = plain ? PlainRecord(first, delimiter, species, unit, amount) : nullptr) {
      // Set before Record, as findings are numbered from line_.
      line_ = ++line;
      Record(species, unit, amount);
      first = next;
      continue;
    }
    // The block must end in a LF: the search then always finds one, and the digit loops of the
    // quick reading stop in time.
    const char* end =
        static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(last - first)));
    // Line raises line_ itself, so it is given the count before this line and the local count is
    // taken back from it.
    line_ = line;
    Line(std::string_view(first, static_cast<std::size_t>(end - first)));
    line = line_;
    first = end + 1;
  }
  line_ = line;
}

void PuVsSpeciesRecords::Unknown(std::int32_t species, std::uint32_t speciesAt, std::int32_t unit,
                                 std::uint32_t unitAt) {
  const auto report = [this](const std::optional<IdLookup>& lookup, std::int32_t id,
                             std::uint32_t at) {
    // Without a lookup there is nothing to check an id against. Callers that have only one id to
    // check pass 0 as the other's position, which reports nothing for it.
    if (at != IdIndex::kAbsent || !lookup) return;
    findings_.Report(Severity::Error, Code::IdUnknown, line_,
                     lookup->column == 0 ? "species" : "pu",
                     [&] { return UnknownIdMessage(*lookup, id, kind_); });
  };
  report(species_, species, speciesAt);
  report(units_, unit, unitAt);
}

// `column` picks both the name and the field, so fields_ must still hold the split of the current
// line.
void PuVsSpeciesRecords::FieldProblemAt(std::size_t column, FieldType type, FieldProblem problem) {
  static constexpr std::string_view kNames[] = {"species", "pu", "amount", "prob"};
  findings_.Report(Severity::Error, FieldCode(problem), line_, kNames[column], [&] {
    return FieldMessage(kNames[column], fields_[column], type, problem, RecordConsequence(kind_));
  });
}

void PuVsSpeciesRecords::Line(std::string_view line) {
  ++line_;
  if (PassedOver(line, line_, findings_, kind_, header_.delimiter)) return;
  SplitFields(line, header_.delimiter, fields_);
  // Only too few fields are a fault here; those beyond the expected columns are not looked at.
  if (fields_.size() < columns_) {
    findings_.Report(Severity::Error, Code::Record, line_, "",
                     [&] { return ShortRecordMessage(fields_.size(), columns_); });
    return;
  }
  // The fields are all read before any is reported, so one record can give a finding for each of
  // them.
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
  // Two ids that read are enough for a record: an amount that does not read goes in as 0, and a
  // faulty prob does not hold it back.
  if (species.problem == FieldProblem::None && unit.problem == FieldProblem::None) {
    Record(species.integer, unit.integer,
           amount.problem == FieldProblem::None ? AmountValue(fields_[2]) : 0.0);
    return;
  }
  // The id that reads is still looked up.
  if (species.problem == FieldProblem::None) {
    Unknown(species.integer, Find(speciesIds_, species.integer), 0, 0);
  }
  if (unit.problem == FieldProblem::None) {
    Unknown(0, 0, unit.integer, Find(unitIds_, unit.integer));
  }
}

FindingList RepeatedPairFindings(std::string file, std::vector<std::vector<PairSeen>>& segments,
                                 const std::vector<std::uint64_t>& firstLines) {
  FindingList findings(std::move(file));
  std::unordered_map<std::uint64_t, std::uint64_t> first;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    for (const PairSeen& seen : segments[i]) {
      // Lines within a segment are relative: with 1000 in firstLines and 5 in the segment, the
      // line is 1005. firstLines needs an entry for each segment.
      const std::uint64_t line = firstLines[i] + seen.line;
      const auto inserted = first.try_emplace(seen.key, line);
      if (inserted.second) continue;
      const std::uint64_t firstLine = inserted.first->second;
      findings.Report(Severity::Error, Code::IdDuplicate, line, "", [&] {
        return "Species " + std::to_string(seen.species) + " and planning unit " +
               std::to_string(seen.unit) + " are paired again (first on line " +
               std::to_string(firstLine) +
               "): Trenova keeps one record of the pair but counts both among the planning "
               "unit's records, so it reads a record of the next planning unit as this unit's "
               "own and sums the wrong amounts. Remove the repeated record.";
      });
    }
    // Swapping with an empty vector gives the memory back at once, which clear() would not. The
    // caller's segments are empty afterwards.
    std::vector<PairSeen>().swap(segments[i]);
  }
  return findings;
}

}  // namespace velmor::check
