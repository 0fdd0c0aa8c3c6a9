#include "check/input_file_content.h"

#include <algorithm>
#include <filesystem>

#include "check/file_segments_p.h"
#include "check/finding_list_p.h"
#include "check/held_open_file_p.h"
#include "check/pu_species_records_p.h"
#include "check/table_header_p.h"
#include "check/table_records_p.h"
#include "params/file_system.h"

namespace velmor::check {

namespace {

namespace fs = std::filesystem;

// The line that begins the file: its text, and where the next one starts.
struct FirstLine {
  std::string text;
  // An offset in the file just past the LF, or the file's size when no LF was found.
  std::uint64_t next = 0;
  bool tooLong = false;
  bool loneCr = false;  // a CR inside it: the file's lines end in CR alone
};

std::optional<FirstLine> ReadFirstLine(BlockFile& file, std::uint64_t size) {
  FirstLine first;
  // One byte more than a line may have, so that a line of just the permitted length can be told
  // from a longer one.
  std::vector<char> buffer(
      static_cast<std::size_t>(std::min<std::uint64_t>(size, BlockFile::kLongLine + 1)));
  if (!file.Seek(0)) return std::nullopt;
  std::size_t got = 0;
  // One read may bring less than asked for; only 0 bytes mean the end or a failure, which Failed()
  // then tells apart.
  while (got < buffer.size()) {
    const std::size_t n = file.Read(buffer.data() + got, buffer.size() - got);
    if (n == 0) break;
    got += n;
  }
  if (file.Failed()) return std::nullopt;
  const std::string_view text(buffer.data(), got);
  const std::size_t lf = text.find('\n');
  if (lf == std::string_view::npos) {
    // No LF in a full buffer means too long a line; in a shorter one it is merely a last line
    // without a line end.
    first.tooLong = got > BlockFile::kLongLine;
    first.text = std::string(text.substr(0, std::min(got, BlockFile::kLongLine)));
    first.next = size;
  } else {
    first.text = std::string(text.substr(0, lf));
    first.next = lf + 1;
  }
  const std::size_t cr = first.text.find('\r');
  // A CR at the very end belongs to a CR LF and is fine: "id" CR passes, while "id" CR "1" has
  // text after it and does not.
  first.loneCr = cr != std::string::npos && cr + 1 < first.text.size();
  return first;
}

// About how many lines the bytes [begin, size) hold, from the lines of their first 64 KiB.
std::uint64_t LinesAbout(const FileSource& source, std::uint64_t begin, std::uint64_t size) {
  BlockFile file(source);
  std::vector<char> buffer(
      static_cast<std::size_t>(std::min<std::uint64_t>(size - begin, std::uint64_t{64} << 10)));
  // An estimate of 1 stands for an empty rest or one that cannot be sampled; the caller divides
  // and reserves by it, so it is not 0.
  if (buffer.empty() || !file.Seek(begin)) return 1;
  const std::size_t got = file.Read(buffer.data(), buffer.size());
  const auto lines =
      static_cast<std::uint64_t>(std::count(buffer.data(), buffer.data() + got, '\n'));
  if (got == 0 || lines == 0) return 1;
  // 65536 bytes with 4096 line ends make 16 bytes a line, so 1600000 bytes are taken for 100001
  // lines. At least 1 byte a line keeps the divisor above 0.
  return (size - begin) / std::max<std::uint64_t>(got / lines, 1) + 1;
}

// Segments a thread of a large file, and the most species for which the planning unit versus
// species file is read in that many.
constexpr unsigned kPerThread = 4;
constexpr std::size_t kSpeciesForSegments = 25000;

class FileContentCheck {
 public:
  FileContentCheck(const InputFile& file, std::optional<std::string_view> memory, ReadIds& ids,
                   const CheckControl& control)
      : file_(file),
        source_{file.where.path, memory},
        ids_(ids),
        control_(control),
        findings_(file.where.path) {}

  // Returns false when the check was cancelled.
  bool Run() {
    // The hook is optional and comes before the file is opened, while it can still act on the
    // path.
    if (control_.beforeOpen) control_.beforeOpen(file_system::NativePath(source_.path));
    BlockFile file(source_);
    std::error_code error;
    // Content in memory has its own size and leaves `error` clear; for a file on disk a failed
    // size query counts like a failed open.
    const std::uintmax_t size = source_.memory
                                    ? source_.memory->size()
                                    : fs::file_size(file_system::NativePath(source_.path), error);
    if (!file.IsOpen() || error) {
      Vanished("could not be opened", file.FailureCode());
      // True although nothing was read: the finding tells of the failure, and false is kept for
      // cancelling.
      return true;
    }
    ProgressPacer pacer(control_, findings_.file(), size);
    pacer.Report(0, true);
    const bool complete = Read(file, size, pacer);
    // Sent whatever Read returned, so the progress also reaches the file's size when the check
    // stopped at the header.
    pacer.Report(size, true);
    return complete;
  }

  std::vector<Finding> Take() && { return std::move(findings_).Take(); }

 private:
  // A file that was there when the check began, and then could not be read: `failure` is the
  // code of the failed open or read, 0 when there was none.
  void Vanished(const std::string& what, int failure) {
    // Code 0 does not count as held open, so a failure without a code gets the general text below.
    if (HeldOpenElsewhere(failure)) {
      findings_.Add(Severity::Error, Code::FileMissing, std::nullopt, file_.where.keyword,
                    "The file " + what + " during the check: " + HeldOpenText(failure) +
                        ". While it does, Trenova cannot open it either. " + kCloseItThere);
      return;
    }
    findings_.Add(Severity::Error, Code::FileMissing, std::nullopt, file_.where.keyword,
                  "The file " + what +
                      " during the check: it disappeared or changed meanwhile. Check again "
                      "once it is in place.");
  }

  bool Read(BlockFile& file, std::uint64_t size, ProgressPacer& pacer) {
    if (size == 0) {
      findings_.Add(Severity::Error, Code::Header, std::nullopt, "",
                    "The file is empty: Trenova finds no header and no records in it. Write its "
                    "header line and records.");
      return true;
    }
    const std::optional<FirstLine> first = ReadFirstLine(file, size);
    if (!first) {
      Vanished("could not be read", file.FailureCode());
      return true;
    }
    if (first->loneCr) {
      findings_.Add(Severity::Error, Code::LineEnds, 1, "",
                    "The lines of this file end in CR alone: Trenova ends a line only at a LF, "
                    "so it reads the file as one line, its header, without records. Save the "
                    "file with CR LF or LF line ends.");
      return true;
    }
    if (first->tooLong) {
      findings_.Add(Severity::Error, Code::Header, 1, "",
                    "Line 1 is longer than 64 KiB: it is no header Trenova can read. Begin the "
                    "file with its header line.");
      return true;
    }
    header_ = ReadHeader(file_.kind, first->text, findings_);
    const bool targets =
        ColumnOf(header_, "target") || ColumnOf(header_, "prop") || ColumnOf(header_, "targetocc");
    if (file_.kind == InputKind::Species) ids_.speciesTargets = targets;
    if (file_.kind == InputKind::BlockDefinitions) ids_.blockTargets = targets;
    if (!header_.usable) return true;
    const bool complete = Records(size, *first, pacer);
    if (complete && !first->text.empty() && first->text.back() == '\r' && first->next < size) {
      UnendedLastLine(size);
    }
    return complete;
  }

  // Trenova reads the last value of a CR LF file's last line as empty when no line end follows.
  void UnendedLastLine(std::uint64_t size) {
    BlockFile file(source_);
    char last = '\n';
    if (!file.Seek(size - 1) || file.Read(&last, 1) != 1 || last == '\n' || last == '\r') return;
    const std::string named = file_.kind == InputKind::Species
                                  ? "names this file"
                                  : "names the species file, though the line is in this one";
    findings_.Add(Severity::Error, Code::LineEnds, lastLine_, "",
                  "This last line of a file with CR LF line ends has no line end: Trenova reads "
                  "its last value as empty and stops the run at this line, with a message that " +
                      named +
                      ". End the line with CR LF: a line end after the last record mends "
                      "it.");
  }

  // The records after the header line.
  bool Records(std::uint64_t size, const FirstLine& first, ProgressPacer& pacer) {
    const std::uint64_t begin = header_.firstLineIsData ? 0 : first.next;
    const std::uint64_t lineBase = header_.firstLineIsData ? 0 : 1;
    switch (file_.kind) {
      case InputKind::PlanningUnits:
        ids_.lockedOut.clear();
        ids_.anyLockedOut = false;
        return Named(size, begin, lineBase, pacer, &ids_.units.emplace(), {});
      case InputKind::Species:
        ids_.targets.clear();
        ids_.speciesSpf = ColumnOf(header_, "spf").has_value();
        return Named(size, begin, lineBase, pacer, &ids_.species.emplace(), {});
      case InputKind::Boundaries:
        return Named(size, begin, lineBase, pacer, nullptr, BoundaryLookups());
      case InputKind::Penalties:
        return Named(size, begin, lineBase, pacer, nullptr, SpeciesLookup());
      case InputKind::BlockDefinitions:
        if (!ColumnOf(header_, "spf") && ids_.species && !ids_.speciesSpf) {
          findings_.Add(Severity::Error, Code::Header, 1, "spf",
                        "Neither this file nor the species file has an spf column: Trenova "
                        "gives the species an undefined penalty factor (seen: 0, which makes an "
                        "empty reserve). Add an spf column to one of them.");
        }
        return Named(size, begin, lineBase, pacer, nullptr, {});
      case InputKind::PuVsSpecies:
      case InputKind::SpeciesOrder:
        break;
    }
    return PuVsSpecies(size, begin, lineBase, pacer);
  }

  std::vector<IdLookup> BoundaryLookups() const {
    std::vector<IdLookup> lookups;
    if (!ids_.units) return lookups;
    // Both columns of a boundary record name a planning unit, so each is looked up in the same
    // index. The pointers lead into ids_, whose index must stay in place while the workers run.
    for (std::size_t column : {0, 1}) {
      lookups.push_back({column, &*ids_.units, "planning unit", ids_.unitsFile});
    }
    return lookups;
  }

  std::vector<IdLookup> SpeciesLookup() const {
    if (!ids_.species) return {};
    return {{0, &*ids_.species, "species", ids_.speciesFile}};
  }

  bool Named(std::uint64_t size, std::uint64_t begin, std::uint64_t lineBase, ProgressPacer& pacer,
             IdIndex* building, const std::vector<IdLookup>& lookups) {
    // A boundary file is read in one segment, so that its repeated pairs meet in one table.
    const bool whole = file_.kind == InputKind::Boundaries;
    const unsigned parts =
        whole ? 1 : SegmentCount(size - begin, control_.threads, control_.segmentBytes, kPerThread);
    const std::vector<std::uint64_t> bounds = SegmentBounds(source_, begin, size, parts);
    std::vector<NamedTableRecords> workers;
    workers.reserve(bounds.size() - 1);
    // A little more than each segment's share of the lines, for the ids kept.
    const std::uint64_t share =
        building ? LinesAbout(source_, begin, size) / (bounds.size() - 1) * 9 / 8 + 16 : 0;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      workers.emplace_back(file_.kind, header_, findings_.file(), building != nullptr, lookups,
                           ids_.settings, whole, lineBase);
      workers.back().Reserve(static_cast<std::size_t>(share));
    }
    std::vector<std::uint64_t> firstLines;
    const bool complete = Finish(RunSegments(source_, bounds, workers, control_, pacer, begin),
                                 workers, lineBase, firstLines);
    if (building) {
      // The segments' ids in file order, so that a repeated id names its first line.
      std::vector<std::span<const std::int32_t>> parts;
      std::vector<std::size_t> starts;
      std::size_t count = 0;
      for (NamedTableRecords& worker : workers) {
        parts.emplace_back(worker.Ids());
        starts.push_back(count);
        count += worker.Ids().size();
      }
      // The segment of a position among the ids, and the position in its segment.
      const auto where = [&](std::size_t position) {
        const auto i = static_cast<std::size_t>(
            std::upper_bound(starts.begin(), starts.end(), position) - starts.begin() - 1);
        return std::pair{i, position - starts[i]};
      };
      const auto lineAt = [&](std::size_t position) {
        const auto [i, at] = where(position);
        return firstLines[i] + workers[i].IdLines()[at];
      };
      FindingList repeated(findings_.file());
      const std::string& column = header_.names[*ColumnOf(header_, "id")];
      const std::vector<IdIndex::Repeat> repeats = building->Build(parts);
      for (const IdIndex::Repeat& repeat : repeats) {
        const auto [i, at] = where(repeat.position);
        const std::int32_t id = workers[i].Ids()[at];
        repeated.Report(Severity::Error, Code::IdDuplicate, lineAt(repeat.position), column,
                        [&] { return DuplicateIdMessage(file_.kind, id, lineAt(repeat.first)); });
      }
      findings_.MergeByLine(std::move(repeated));
      (file_.kind == InputKind::Species ? ids_.speciesFile : ids_.unitsFile) = findings_.file();
      if (file_.kind == InputKind::PlanningUnits) {
        KeepUnits(workers, repeats, count);
      } else {
        // In file order, so that a later record of an id shadows the earlier one.
        for (std::size_t i = 0; i < workers.size(); ++i) {
          const std::vector<std::int32_t>& idsHere = workers[i].Ids();
          for (std::size_t k = 0; k < idsHere.size(); ++k) {
            Keep(building->Find(idsHere[k]), idsHere[k], firstLines[i] + workers[i].IdLines()[k],
                 workers[i].Facts()[k]);
          }
        }
      }
    }
    if (complete && file_.kind == InputKind::PlanningUnits) Units(workers);
    Release(control_, std::move(workers));
    return complete;
  }

  // Which units are locked out, by position. A record's position is its place among the
  // records; a repeated id's records count at its first's position, the last of them
  // shadowing the others, and leave their own positions free.
  void KeepUnits(std::vector<NamedTableRecords>& workers,
                 const std::vector<IdIndex::Repeat>& repeats, std::size_t records) {
    std::vector<std::uint8_t>& locked = ids_.lockedOut;
    locked.clear();
    locked.reserve(records);
    bool any = false;
    for (NamedTableRecords& worker : workers) {
      const std::vector<std::uint8_t>& part = worker.LockedOut();
      // Appended in file order, so that the index here is the position Build gave the record. This
      // needs one mark from the worker for each id it kept.
      locked.insert(locked.end(), part.begin(), part.end());
      any = any || std::find(part.begin(), part.end(), 1) != part.end();
    }
    for (const IdIndex::Repeat& repeat : repeats) {
      // For the ids 5, 7, 5 the repeat is {2, 0}: mark 2 moves to place 0 and place 2 is cleared.
      // Repeats come in file order, so the last record of an id has its way.
      locked[repeat.first] = locked[repeat.position];
      locked[repeat.position] = 0;
    }
    ids_.anyLockedOut = any;
  }

  // What a record of the species file at `position` tells the later files.
  void Keep(std::uint32_t position, std::int32_t id, std::uint64_t line, const RecordFacts& facts) {
    if (position == IdIndex::kAbsent) return;
    if (ids_.targets.size() <= position) ids_.targets.resize(position + 1);
    ids_.targets[position] = {id, facts.target, facts.prop, facts.targetocc, line};
  }

  // Judges the file as a whole, from the sums over all segments: no records at all, or records
  // without a free unit in a run that anneals. The first case rules out the second, so one finding
  // at most is added.
  void Units(const std::vector<NamedTableRecords>& workers) {
    std::uint64_t records = 0;
    std::uint64_t free = 0;
    for (const NamedTableRecords& worker : workers) {
      records += worker.Records();
      free += worker.FreeUnits();
    }
    if (records == 0) {
      // Without units, every id of the later files would be reported.
      ids_.units.reset();
      findings_.Add(Severity::Error, Code::TrenovaFault, std::nullopt, "",
                    "The file holds no planning units, only its header: Trenova crashes on a "
                    "problem without planning units. Add the planning units' records.");
    } else if (free == 0 && ids_.settings.anneals) {
      findings_.Add(Severity::Error, Code::RunEndless, std::nullopt, "status",
                    "Every planning unit is locked (status 2 or 3), and the run mode anneals: "
                    "the annealing looks for a free unit to change for ever, and the run never "
                    "ends. Free at least one unit (status 0 or 1), or choose a run mode without "
                    "annealing.");
    }
  }

  bool PuVsSpecies(std::uint64_t size, std::uint64_t begin, std::uint64_t lineBase,
                   ProgressPacer& pacer) {
    std::vector<PuVsSpeciesRecords> workers;
    std::optional<PairTable> pairs;
    const bool complete = PuVsSpecies(size, begin, lineBase, pacer, workers, pairs);
    Release(control_, std::move(workers));
    Release(control_, std::move(pairs));
    return complete;
  }

  // The planning unit versus species file, its workers and pairs left for the caller to free.
  bool PuVsSpecies(std::uint64_t size, std::uint64_t begin, std::uint64_t lineBase,
                   ProgressPacer& pacer, std::vector<PuVsSpeciesRecords>& workers,
                   std::optional<PairTable>& pairs) {
    std::optional<IdLookup> species;
    std::optional<IdLookup> units;
    if (ids_.species) species = IdLookup{0, &*ids_.species, "species", ids_.speciesFile};
    if (ids_.units) units = IdLookup{1, &*ids_.units, "planning unit", ids_.unitsFile};
    // Each segment sums the species' records of its own: more than one a thread only where
    // those sums stay small.
    const unsigned perThread =
        ids_.species && ids_.species->Size() > kSpeciesForSegments ? 1 : kPerThread;
    const unsigned parts =
        SegmentCount(size - begin, control_.threads, control_.segmentBytes, perThread);
    const std::vector<std::uint64_t> bounds = SegmentBounds(source_, begin, size, parts);
    const std::size_t count = bounds.size() - 1;
    // The pairs are looked at over the positions of both ids, when both their files were read.
    if (species && units) {
      pairs.emplace(ids_.species->Size(), ids_.units->Size(), LinesAbout(source_, begin, size),
                    count);
    }
    PairTable* const table = pairs ? &*pairs : nullptr;
    workers.reserve(count);
    // Where no unit is locked out, or no species-order file follows, the sums skip that part.
    PuVsSpeciesRecords::Sums sums;
    sums.lockedOut = ids_.units && ids_.anyLockedOut ? &ids_.lockedOut : nullptr;
    sums.hashes = file_.kind == InputKind::SpeciesOrder || ids_.speciesOrderFile;
    for (std::size_t i = 0; i < count; ++i) {
      workers.emplace_back(file_.kind, header_, findings_.file(), species, units, table, i, sums);
    }
    std::vector<std::uint64_t> firstLines;
    if (!Finish(RunSegments(source_, bounds, workers, control_, pacer, begin), workers, lineBase,
                firstLines)) {
      return false;
    }
    Amounts(workers);
    if (!pairs) return true;
    const std::vector<std::uint64_t> repeated = pairs->Repeated();
    if (repeated.empty()) return true;
    return RepeatedPairs(bounds, firstLines, species, units, *pairs, repeated);
  }

  // The species' records summed over the segments: for the targets, or to set the
  // species-order file beside the planning unit versus species file.
  void Amounts(const std::vector<PuVsSpeciesRecords>& workers) {
    if (!ids_.species) return;
    // One entry for each species position, so a species without records here keeps its default
    // amounts and still takes part in the comparison.
    std::vector<SpeciesAmounts> amounts(ids_.species->Size());
    for (const PuVsSpeciesRecords& worker : workers) {
      const std::span<const SpeciesAmounts> part = worker.Amounts();
      for (std::size_t i = 0; i < part.size() && i < amounts.size(); ++i) amounts[i].Add(part[i]);
    }
    // The planning unit versus species file has to be checked before the species-order file: it
    // leaves its sums and its name here, and without them the comparison is skipped.
    if (file_.kind == InputKind::PuVsSpecies) {
      ids_.amounts = std::move(amounts);
      ids_.puVsSpeciesFile = findings_.file();
    } else if (ids_.amounts) {
      CompareOrder(amounts);
    }
  }

  // The species-order file against the planning unit versus species file, species by species.
  void CompareOrder(const std::vector<SpeciesAmounts>& order) {
    const std::vector<SpeciesAmounts>& main = *ids_.amounts;
    for (std::size_t i = 0; i < order.size() && i < main.size(); ++i) {
      // Both sides use the positions of the species index, so equal places mean the same species.
      // An equal record count and an equal hash are taken for the same records; the records
      // themselves are not compared.
      if (order[i].records == main[i].records && order[i].hash == main[i].hash) continue;
      findings_.Report(Severity::Error, Code::SpeciesOrder, std::nullopt, "", [&] {
        // A species without an entry in targets has no known id and is written as "?".
        const std::string species =
            "Species " + (i < ids_.targets.size() ? std::to_string(ids_.targets[i].id) : "?");
        const std::string counts = std::to_string(order[i].records) + " records here and " +
                                   std::to_string(main[i].records) + " in " + ids_.puVsSpeciesFile;
        // Three cases: 0 records here against 12 there is a missing species, 12 against 12 with
        // another hash means other units or amounts, and 10 against 12 is told by the counts.
        const std::string what =
            order[i].records == 0 ? species + " has no record here (" + counts +
                                        "): Trenova misses it in every run's penalties"
            : order[i].records == main[i].records
                ? species + " has other planning units or amounts here than in " +
                      ids_.puVsSpeciesFile + ": Trenova works out its penalty from these"
                : species + " has " + counts + ": Trenova works out its penalty from these";
        return what + ". Write this file again from " + ids_.puVsSpeciesFile +
               ", sorted by species.";
      });
    }
  }

  // A second look at the file for the records of the pairs given more than once, so that each
  // repeat names the pair's first line. Its progress is not reported again.
  bool RepeatedPairs(const std::vector<std::uint64_t>& bounds,
                     const std::vector<std::uint64_t>& firstLines,
                     const std::optional<IdLookup>& species, const std::optional<IdLookup>& units,
                     PairTable& pairs, const std::vector<std::uint64_t>& repeated) {
    // A copy without the progress callback, so that the bar does not run twice; the other
    // settings, such as the stop, still apply.
    CheckControl quiet = control_;
    quiet.progress = nullptr;
    ProgressPacer silent(quiet, findings_.file(), 0);
    std::vector<PuVsSpeciesRecords> workers;
    workers.reserve(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      // Takes the same bounds as the first look, so that firstLines still fits the segments. The
      // list of repeated pairs is handed over by address and must outlive the workers.
      workers.emplace_back(file_.kind, header_, findings_.file(), species, units, &pairs, i,
                           PuVsSpeciesRecords::Sums{}, &repeated);
    }
    const std::vector<SegmentRun> runs = RunSegments(source_, bounds, workers, quiet, silent, 0);
    for (const SegmentRun& run : runs) {
      if (run.end == RangeEnd::Cancelled) return false;
      // The file changed since the first look, which said so.
      if (run.end != RangeEnd::Complete) return true;
    }
    std::vector<std::vector<PairSeen>> seen;
    seen.reserve(workers.size());
    for (PuVsSpeciesRecords& worker : workers) seen.push_back(std::move(worker.Seen()));
    // The repeats are worked out over all segments together, since a pair's first record may lie
    // in another segment than its repeat, and are then sorted in among the findings already held.
    findings_.MergeByLine(RepeatedPairFindings(findings_.file(), seen, firstLines));
    return true;
  }

  // Gathers the segments' findings in file order; false when the check was cancelled.
  // `firstLines` receives the number of the line before each segment's first.
  template <class Worker>
  bool Finish(const std::vector<SegmentRun>& runs, std::vector<Worker>& workers,
              std::uint64_t lineBase, std::vector<std::uint64_t>& firstLines) {
    std::uint64_t offset = lineBase;
    bool cancelled = false;
    std::optional<RangeEnd> failure;
    int failureCode = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      firstLines.push_back(offset);
      FindingList& part = workers[i].Findings();
      part.ShiftLines(offset);
      findings_.Append(std::move(part));
      offset += runs[i].lines;
      lastLine_ = offset;
      if (runs[i].end == RangeEnd::Cancelled) cancelled = true;
      if (runs[i].end == RangeEnd::ReadFailed || runs[i].end == RangeEnd::EndedEarly) {
        if (!failure) {
          failure = runs[i].end;
          failureCode = runs[i].failure;
        }
      }
    }
    if (failure == RangeEnd::ReadFailed) Vanished("could not be read to its end", failureCode);
    if (failure == RangeEnd::EndedEarly) Vanished("became shorter", 0);
    return !cancelled;
  }

  const InputFile& file_;
  FileSource source_;
  ReadIds& ids_;
  const CheckControl& control_;
  FindingList findings_;
  TableHeader header_;
  std::uint64_t lastLine_ = 0;  // the number of the file's last line, once read
};

}  // namespace

std::vector<Finding> CheckFileContent(const InputFile& file, ReadIds& ids,
                                      const CheckControl& control, bool& cancelled) {
  // Without content in memory the file is read from its path on disk.
  FileContentCheck check(file, std::nullopt, ids, control);
  cancelled = !check.Run();
  return std::move(check).Take();
}

std::vector<Finding> CheckFileContent(const InputFile& file, std::string_view content, ReadIds& ids,
                                      const CheckControl& control, bool& cancelled) {
  // Checks the given bytes in place of those on disk; findings still name the path in `file`,
  // which need not hold the same content.
  FileContentCheck check(file, content, ids, control);
  cancelled = !check.Run();
  return std::move(check).Take();
}

}  // namespace velmor::check
