#pragma once

// What every fuzz target of the check's input files asks of arbitrary bytes as a file of one
// kind: the check of its content never fails and never crashes; it shows at most 20 causes of
// a code, each on lines the file has, in order; and read in several segments (one after
// another, as workers read them) it finds exactly what it finds read in one.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "check/input_file_content.h"

namespace velmor::fuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "check fuzz target: %s\n", what);
  std::abort();
}

// Planning units 1 to 50 and species 1 to 10, as if their files had been read.
inline const check::ReadIds& KnownIds() {
  static const check::ReadIds ids = [] {
    const auto oneTo = [](std::int32_t last) {
      std::vector<std::int32_t> ids;
      for (std::int32_t id = 1; id <= last; ++id) ids.push_back(id);
      check::IdIndex index;
      index.Build({ids});
      return index;
    };
    check::ReadIds known;
    known.units = oneTo(50);
    known.unitsFile = "pu.dat";
    known.species = oneTo(10);
    known.speciesFile = "spec.dat";
    return known;
  }();
  return ids;
}

// The name the findings give the input: short enough to need no allocation of its own.
inline constexpr const char* kFuzzedFile = "fuzzed.dat";

inline std::vector<check::Finding> CheckAs(check::InputKind kind, std::string_view content,
                                           unsigned threads) {
  // The planning unit and species files make their own ids.
  const bool ownIds = kind == check::InputKind::PlanningUnits || kind == check::InputKind::Species;
  check::ReadIds ids = ownIds ? check::ReadIds{} : KnownIds();
  check::InputFile file;
  file.kind = kind;
  file.where.path = kFuzzedFile;
  check::CheckControl control;
  control.threads = threads;
  control.segmentBytes = 64;
  control.sideBySide = false;
  bool cancelled = false;
  std::vector<check::Finding> findings =
      check::CheckFileContent(file, content, ids, control, cancelled);
  if (cancelled) Fail("cancelled without a stop");
  return findings;
}

inline bool Same(const std::vector<check::Finding>& a, const std::vector<check::Finding>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].line != b[i].line || a[i].code != b[i].code || a[i].message != b[i].message ||
        a[i].count != b[i].count || a[i].lines != b[i].lines ||
        a[i].omittedErrors != b[i].omittedErrors || a[i].omittedWarnings != b[i].omittedWarnings) {
      return false;
    }
  }
  return true;
}

// The findings of any check, of a file of `lines` lines named `file`.
inline void CheckFindings(const std::vector<check::Finding>& findings, std::string_view file,
                          std::uint64_t lines) {
  std::array<std::size_t, check::kCodeCount> shown{};
  for (const check::Finding& finding : findings) {
    if (finding.file != file) Fail("a finding names another file");
    if (finding.message.empty()) Fail("a finding without message");
    if (finding.line && (*finding.line == 0 || *finding.line > lines)) {
      Fail("a line beyond the file");
    }
    if (finding.IsOmissionCount()) continue;
    if (++shown[static_cast<std::size_t>(finding.code)] > 20) {
      Fail("more than 20 causes of a code shown");
    }
    if (finding.count < std::max<std::size_t>(finding.lines.size(), 1)) {
      Fail("a cause counts fewer lines than it keeps");
    }
    if (!finding.lines.empty() &&
        (finding.lines.size() > check::kLinesKept || finding.lines.front() != finding.line ||
         !std::is_sorted(finding.lines.begin(), finding.lines.end()) ||
         std::adjacent_find(finding.lines.begin(), finding.lines.end()) != finding.lines.end() ||
         finding.lines.back() > lines)) {
      Fail("a cause's lines are not the first of its lines in order");
    }
  }
}

// One input of a target: the content as a file of `kind`, or of `second` where it begins with
// a '#', which is then left out (so that one target covers two kinds read alike, each input
// checked once).
inline int FuzzInputFile(check::InputKind kind, std::optional<check::InputKind> second,
                         const std::uint8_t* data, std::size_t size) {
  std::string_view content(reinterpret_cast<const char*>(data), size);
  if (second && content.starts_with('#')) {
    kind = *second;
    content.remove_prefix(1);
  }
  const auto lines =
      static_cast<std::uint64_t>(std::count(content.begin(), content.end(), '\n')) + 1;
  const std::vector<check::Finding> alone = CheckAs(kind, content, 1);
  CheckFindings(alone, kFuzzedFile, lines);
  if (!Same(alone, CheckAs(kind, content, 3))) {
    Fail("segments read side by side found something else");
  }
  return 0;
}

}  // namespace velmor::fuzz
