#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::check {

// error: the run stops, or its result silently differs from what Velmor shows.
// warning: the run goes on, but probably not as meant.
enum class Severity { Error, Warning };

// The stable codes, in the order of the report: the parameter file's, then the input files'.
enum class Code {
  KeywordElsewhere,
  KeywordRepeated,
  KeywordUnknown,
  KeywordDefault,
  ValueMisread,
  ValueEmpty,
  RequiredMissing,
  ValueRange,
  FormattedStyle,
  LineEnds,
  TrenovaFault,
  DirMissing,
  DirNotWritable,
  FileMissing,
  Header,
  Record,
  IdDuplicate,
  IdUnknown,
  SpeciesOrder,
  RunEndless,
  TargetUnreachable,
};

inline constexpr std::size_t kCodeCount = 21;

// "keyword-elsewhere", "id-unknown", ...
std::string_view CodeName(Code code);
std::string_view SeverityName(Severity severity);

struct Finding {
  Severity severity = Severity::Error;
  Code code = Code::Record;
  std::string file;                   // as the user would open it
  std::optional<std::uint64_t> line;  // 1-based
  std::string keyword;                // the keyword, or an input file's column; empty for none
  std::string message;                // what Trenova will do and what to change
  // The keyword whose value the finding concerns: the parameter's own, or for the content of
  // an input file the keyword that names the file. Empty when none is.
  std::string concerns;
  // On the line that stands for findings left out of the report: how many of this code in
  // this file there were beyond those shown, of each severity. 0 on every other finding.
  std::uint64_t omittedErrors = 0;
  std::uint64_t omittedWarnings = 0;

  bool IsOmissionCount() const { return omittedErrors + omittedWarnings > 0; }
};

// Errors and warnings, counting the findings an omission line stands for.
struct Tally {
  std::uint64_t errors = 0;
  std::uint64_t warnings = 0;
};
Tally TallyOf(const std::vector<Finding>& findings);
// "1 error, 2 warnings".
std::string TallyText(const Tally& tally);

}  // namespace velmor::check
