#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/code_table.h"

namespace velmor::check {

// error: the run stops, or its result silently differs from what Velmor shows.
// warning: the run goes on, but probably not as meant.
enum class Severity { Error, Warning };

// The stable codes, in the order of the report: the parameter file's, then the input files'.
enum class Code {
#define VELMOR_CODE_ENUMERATOR(code, name, severity, finds, severities) code,
  VELMOR_CHECK_CODES(VELMOR_CODE_ENUMERATOR)
#undef VELMOR_CODE_ENUMERATOR
};

// A code's row of the table: its name ("keyword-elsewhere", "id-unknown", ...), the severity
// it mostly takes, and the README's texts of what it finds and of the severities it takes.
struct CodeRow {
  Code code;
  std::string_view name;
  Severity severity;
  std::string_view finds;
  std::string_view severities;
};

inline constexpr CodeRow kCodeTable[] = {
#define VELMOR_CODE_ROW(code, name, severity, finds, severities) \
  {Code::code, name, Severity::severity, finds, severities},
    VELMOR_CHECK_CODES(VELMOR_CODE_ROW)
#undef VELMOR_CODE_ROW
};

inline constexpr std::size_t kCodeCount = std::size(kCodeTable);

std::string_view CodeName(Code code);
std::string_view SeverityName(Severity severity);

// The lines of a cause that a finding keeps.
inline constexpr std::size_t kLinesKept = 20;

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
  // One finding stands for one cause: the lines of the file that give the same message. How
  // many there are, and for a cause of more than one line, the first kLinesKept of them in
  // order (`line` is the first).
  std::uint64_t count = 1;
  std::vector<std::uint64_t> lines;
  // On the line that stands for findings left out of the report: how many of this code in
  // this file there were beyond those shown, of each severity. 0 on every other finding.
  std::uint64_t omittedErrors = 0;
  std::uint64_t omittedWarnings = 0;

  bool IsOmissionCount() const { return omittedErrors + omittedWarnings > 0; }
};

// "and 3 more lines" for a cause on several lines ("4 times" for one without a line); empty for
// a cause of one.
std::string MoreLinesText(const Finding& finding);

// Errors and warnings (causes), counting the causes an omission line stands for.
struct Tally {
  std::uint64_t errors = 0;
  std::uint64_t warnings = 0;
};
Tally TallyOf(const std::vector<Finding>& findings);
// "1 error, 2 warnings".
std::string TallyText(const Tally& tally);

}  // namespace velmor::check
