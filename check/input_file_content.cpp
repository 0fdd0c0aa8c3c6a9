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

// The id whose runs a planning unit versus species file comes in: the column whose value
// changes less often over the first records.
std::size_t RunColumn(const std::string& path, std::uint64_t begin, std::uint64_t size,
                      char delimiter) {
  BlockFile file(path);
  std::vector<char> buffer(
      static_cast<std::size_t>(std::min<std::uint64_t>(size - begin, std::uint64_t{256} << 10)));
  if (buffer.empty() || !file.Seek(begin)) return 0;
  const std::size_t got = file.Read(buffer.data(), buffer.size());
  const std::string_view text(buffer.data(), got);
  std::size_t changes[2] = {0, 0};
  std::optional<std::int64_t> previous[2];
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t lf = text.find('\n', at);
    if (lf == std::string_view::npos) break;
    const std::string_view line = text.substr(at, lf - at);
    for (std::size_t column = 0; column < 2; ++column) {
      const auto id = ColumnId(line, delimiter, column);
      if (previous[column] && id != previous[column]) ++changes[column];
      previous[column] = id;
    }
    at = lf + 1;
  }
  return changes[1] < changes[0] ? 1 : 0;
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
    // A file that builds ids is read in one segment, so its ids come in file order.
    const unsigned parts =
        building ? 1 : SegmentCount(size - begin, control_.threads, control_.segmentBytes);
    const std::vector<std::uint64_t> bounds = SegmentBounds(path_, begin, size, parts, nullptr);
    std::vector<NamedTableRecords> workers;
    workers.reserve(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      workers.emplace_back(file_.kind, header_, findings_.file(), building, lineBase, lookups);
    }
    const bool complete =
        Finish(RunSegments(path_, bounds, workers, control_, pacer, begin), workers, lineBase);
    if (building) {
      building->Freeze();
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
    const std::size_t runColumn = RunColumn(path_, begin, size, header_.delimiter);
    // Segments begin where the run's id changes, so that a run is read by one worker.
    const RunKey key{&ColumnId, header_.delimiter, runColumn};
    const unsigned parts = SegmentCount(size - begin, control_.threads, control_.segmentBytes);
    const std::vector<std::uint64_t> bounds = SegmentBounds(path_, begin, size, parts, &key);
    std::vector<PuVsSpeciesRecords> workers;
    workers.reserve(bounds.size() - 1);
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
      workers.emplace_back(header_, findings_.file(), species, units, runColumn);
    }
    return Finish(RunSegments(path_, bounds, workers, control_, pacer, begin), workers, lineBase);
  }

  // Gathers the segments' findings in file order; false when the check was cancelled.
  template <class Worker>
  bool Finish(const std::vector<SegmentRun>& runs, std::vector<Worker>& workers,
              std::uint64_t lineBase) {
    std::uint64_t offset = lineBase;
    bool cancelled = false;
    std::optional<RangeEnd> failure;
    int failureCode = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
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
