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
  std::uint64_t next = 0;
  bool tooLong = false;
};

std::optional<FirstLine> ReadFirstLine(BlockFile& file, std::uint64_t size) {
  FirstLine first;
  std::vector<char> buffer(
      static_cast<std::size_t>(std::min<std::uint64_t>(size, BlockFile::kLongLine + 1)));
  if (!file.Seek(0)) return std::nullopt;
  std::size_t got = 0;
  while (got < buffer.size()) {
    const std::size_t n = file.Read(buffer.data() + got, buffer.size() - got);
    if (n == 0) break;
    got += n;
  }
  if (file.Failed()) return std::nullopt;
  const std::string_view text(buffer.data(), got);
  const std::size_t lf = text.find('\n');
  if (lf == std::string_view::npos) {
    first.tooLong = got > BlockFile::kLongLine;
    first.text = std::string(text.substr(0, std::min(got, BlockFile::kLongLine)));
    first.next = size;
  } else {
    first.text = std::string(text.substr(0, lf));
    first.next = lf + 1;
  }
  return first;
}

// About how many lines the bytes [begin, size) hold, from the lines of their first 64 KiB.
std::uint64_t LinesAbout(const std::string& path, std::uint64_t begin, std::uint64_t size) {
  BlockFile file(path);
  std::vector<char> buffer(
      static_cast<std::size_t>(std::min<std::uint64_t>(size - begin, std::uint64_t{64} << 10)));
  if (buffer.empty() || !file.Seek(begin)) return 1;
  const std::size_t got = file.Read(buffer.data(), buffer.size());
  const auto lines =
      static_cast<std::uint64_t>(std::count(buffer.data(), buffer.data() + got, '\n'));
  if (got == 0 || lines == 0) return 1;
  return (size - begin) / std::max<std::uint64_t>(got / lines, 1) + 1;
}

class FileContentCheck {
 public:
  FileContentCheck(const InputFile& file, ReadIds& ids, const CheckControl& control)
      : file_(file),
        path_(file.where.path),
        ids_(ids),
        control_(control),
        findings_(file.where.path) {}

  // Returns false when the check was cancelled.
  bool Run() {
    if (control_.beforeOpen) control_.beforeOpen(file_system::NativePath(path_));
    BlockFile file(path_);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file_system::NativePath(path_), error);
    if (!file.IsOpen() || error) {
      Vanished("could not be opened", file.FailureCode());
      return true;
    }
    ProgressPacer pacer(control_, findings_.file(), size);
    pacer.Report(0, true);
    const bool complete = Read(file, size, pacer);
    pacer.Report(size, true);
    return complete;
  }

  std::vector<Finding> Take() && { return std::move(findings_).Take(); }

 private:
  // A file that was there when the check began, and then could not be read: `failure` is the
  // code of the failed open or read, 0 when there was none.
  void Vanished(const std::string& what, int failure) {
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
    if (first->tooLong) {
      findings_.Add(Severity::Error, Code::Header, 1, "",
                    "Line 1 is longer than 64 KiB: it is no header Trenova can read. Begin the "
                    "file with its header line.");
      return true;
    }
    header_ = ReadHeader(file_.kind, first->text, findings_);
    if (!header_.usable) return true;
    const std::uint64_t begin = header_.firstLineIsData ? 0 : first->next;
    const std::uint64_t lineBase = header_.firstLineIsData ? 0 : 1;
    switch (file_.kind) {
      case InputKind::PlanningUnits:
        return Named(size, begin, lineBase, pacer, &ids_.units.emplace(), {});
      case InputKind::Species:
        return Named(size, begin, lineBase, pacer, &ids_.species.emplace(), {});
      case InputKind::Boundaries:
        return Named(size, begin, lineBase, pacer, nullptr, BoundaryLookups());
      case InputKind::BlockDefinitions:
        return Named(size, begin, lineBase, pacer, nullptr, {});
      case InputKind::PuVsSpecies:
        break;
    }
    return PuVsSpecies(size, begin, lineBase, pacer);
  }

  std::vector<IdLookup> BoundaryLookups() const {
    std::vector<IdLookup> lookups;
    if (!ids_.units) return lookups;
    for (std::string_view name : {"id1", "id2"}) {
      if (const auto column = ColumnOf(header_, name)) {
        lookups.push_back({*column, &*ids_.units, "planning unit", ids_.unitsFile});
      }
    }
    return lookups;
  }

  bool Named(std::uint64_t size, std::uint64_t begin, std::uint64_t lineBase, ProgressPacer& pacer,
             IdIndex* building, const std::vector<IdLookup>& lookups) {
    const unsigned parts = SegmentCount(size - begin, control_.threads, control_.segmentBytes);
    const std::vector<std::uint64_t> bounds = SegmentBounds(path_, begin, size, parts);
    std::vector<NamedTableRecords> workers;
    workers.reserve(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      workers.emplace_back(file_.kind, header_, findings_.file(), building != nullptr, lookups);
    }
    std::vector<std::uint64_t> firstLines;
    const bool complete = Finish(RunSegments(path_, bounds, workers, control_, pacer, begin),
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
      for (const IdIndex::Repeat& repeat : building->Build(parts)) {
        const auto [i, at] = where(repeat.position);
        const std::int32_t id = workers[i].Ids()[at];
        repeated.Report(Severity::Error, Code::IdDuplicate, lineAt(repeat.position), column,
                        [&] { return DuplicateIdMessage(file_.kind, id, lineAt(repeat.first)); });
      }
      findings_.MergeByLine(std::move(repeated));
      (file_.kind == InputKind::Species ? ids_.speciesFile : ids_.unitsFile) = findings_.file();
    }
    return complete;
  }

  bool PuVsSpecies(std::uint64_t size, std::uint64_t begin, std::uint64_t lineBase,
                   ProgressPacer& pacer) {
    std::optional<IdLookup> species;
    std::optional<IdLookup> units;
    if (ids_.species) species = IdLookup{0, &*ids_.species, "species", ids_.speciesFile};
    if (ids_.units) units = IdLookup{1, &*ids_.units, "planning unit", ids_.unitsFile};
    const unsigned parts = SegmentCount(size - begin, control_.threads, control_.segmentBytes);
    const std::vector<std::uint64_t> bounds = SegmentBounds(path_, begin, size, parts);
    const std::size_t count = bounds.size() - 1;
    // The pairs are looked at over the positions of both ids, when both their files were read.
    std::optional<PairTable> pairs;
    if (species && units) {
      pairs.emplace(ids_.species->Size(), ids_.units->Size(), LinesAbout(path_, begin, size),
                    count);
    }
    PairTable* const table = pairs ? &*pairs : nullptr;
    std::vector<PuVsSpeciesRecords> workers;
    workers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      workers.emplace_back(header_, findings_.file(), species, units, table, i);
    }
    std::vector<std::uint64_t> firstLines;
    if (!Finish(RunSegments(path_, bounds, workers, control_, pacer, begin), workers, lineBase,
                firstLines)) {
      return false;
    }
    if (!pairs) return true;
    const std::vector<std::uint64_t> repeated = pairs->Repeated();
    if (repeated.empty()) return true;
    return RepeatedPairs(bounds, firstLines, species, units, *pairs, repeated);
  }

  // A second look at the file for the records of the pairs given more than once, so that each
  // repeat names the pair's first line. Its progress is not reported again.
  bool RepeatedPairs(const std::vector<std::uint64_t>& bounds,
                     const std::vector<std::uint64_t>& firstLines,
                     const std::optional<IdLookup>& species, const std::optional<IdLookup>& units,
                     PairTable& pairs, const std::vector<std::uint64_t>& repeated) {
    CheckControl quiet = control_;
    quiet.progress = nullptr;
    ProgressPacer silent(quiet, findings_.file(), 0);
    std::vector<PuVsSpeciesRecords> workers;
    workers.reserve(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      workers.emplace_back(header_, findings_.file(), species, units, &pairs, i, &repeated);
    }
    const std::vector<SegmentRun> runs = RunSegments(path_, bounds, workers, quiet, silent, 0);
    for (const SegmentRun& run : runs) {
      if (run.end == RangeEnd::Cancelled) return false;
      // The file changed since the first look, which said so.
      if (run.end != RangeEnd::Complete) return true;
    }
    std::vector<std::vector<PairSeen>> seen;
    seen.reserve(workers.size());
    for (PuVsSpeciesRecords& worker : workers) seen.push_back(std::move(worker.Seen()));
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
  std::string path_;
  ReadIds& ids_;
  const CheckControl& control_;
  FindingList findings_;
  TableHeader header_;
};

}  // namespace

std::vector<Finding> CheckFileContent(const InputFile& file, ReadIds& ids,
                                      const CheckControl& control, bool& cancelled) {
  FileContentCheck check(file, ids, control);
  cancelled = !check.Run();
  return std::move(check).Take();
}

}  // namespace velmor::check
