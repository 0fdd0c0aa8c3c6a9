// Arbitrary bytes as an input file of a run: the first byte picks the kind of file, the rest
// is its content. The check of its content never fails and never crashes; it shows at most
// 20 findings of a code, each on a line the file has; and read in several segments (one after
// another, as workers read them) it finds exactly what it finds read in one.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "check/input_file_content.h"

namespace {

namespace check = velmor::check;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_check_input_file: %s\n", what);
  std::abort();
}

// Planning units 1 to 50 and species 1 to 10, as if their files had been read.
check::ReadIds KnownIds() {
  check::ReadIds ids;
  ids.units.emplace();
  for (std::int32_t id = 1; id <= 50; ++id) ids.units->Insert(id, static_cast<std::uint64_t>(id));
  ids.units->Freeze();
  ids.unitsFile = "pu.dat";
  ids.species.emplace();
  for (std::int32_t id = 1; id <= 10; ++id) ids.species->Insert(id, static_cast<std::uint64_t>(id));
  ids.species->Freeze();
  ids.speciesFile = "spec.dat";
  return ids;
}

// The name the findings give the input.
constexpr const char* kName = "input/fuzzed.dat";

std::vector<check::Finding> Check(check::InputKind kind, std::string_view content,
                                  unsigned threads) {
  static const check::ReadIds known = KnownIds();
  check::ReadIds ids = known;
  check::InputFile file;
  file.kind = kind;
  file.where.path = kName;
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

bool Same(const std::vector<check::Finding>& a, const std::vector<check::Finding>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].line != b[i].line || a[i].code != b[i].code || a[i].message != b[i].message ||
        a[i].omittedErrors != b[i].omittedErrors || a[i].omittedWarnings != b[i].omittedWarnings) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto kind = static_cast<check::InputKind>(data[0] % check::kInputKindCount);
  const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::uint64_t lines =
      static_cast<std::uint64_t>(std::count(data + 1, data + size, '\n')) + 1;

  const std::vector<check::Finding> alone = Check(kind, content, 1);
  std::array<std::size_t, check::kCodeCount> shown{};
  for (const check::Finding& finding : alone) {
    if (finding.file != kName) Fail("a finding names another file");
    if (finding.message.empty()) Fail("a finding without message");
    if (finding.line && (*finding.line == 0 || *finding.line > lines))
      Fail("a line beyond the file");
    if (!finding.IsOmissionCount() && ++shown[static_cast<std::size_t>(finding.code)] > 20) {
      Fail("more than 20 findings of a code shown");
    }
  }
  if (!Same(alone, Check(kind, content, 3))) {
    Fail("segments read side by side found something else");
  }
  return 0;
}
