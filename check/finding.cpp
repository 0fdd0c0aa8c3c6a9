/*
 * Gives codes, severities and counts their wording and adds findings up to a tally, which
 * TallyText then puts into words.
 */
#include "check/finding.h"

namespace velmor::check {

std::string_view CodeName(Code code) {
  // The enumerators and the table rows expand from one macro list, so a code's value is its row's
  // index.
  return kCodeTable[static_cast<std::size_t>(code)].name;
}

std::string_view SeverityName(Severity severity) {
  return severity == Severity::Error ? "error" : "warning";
}

Tally TallyOf(const std::vector<Finding>& findings) {
  Tally tally;
  for (const Finding& finding : findings) {
    // An omission line stands for many causes: it adds its own two counts and not itself, whatever
    // its severity.
    if (finding.IsOmissionCount()) {
      tally.errors += finding.omittedErrors;
      tally.warnings += finding.omittedWarnings;
    } else if (finding.severity == Severity::Error) {
      ++tally.errors;
    } else {
      ++tally.warnings;
    }
  }
  return tally;
}

namespace {

std::string Counted(std::uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string MoreLinesText(const Finding& finding) {
  if (finding.count <= 1 || finding.IsOmissionCount()) return {};
  if (!finding.line) return std::to_string(finding.count) + " times";
  return "and " + Counted(finding.count - 1, "more line", "more lines");
}

std::string TallyText(const Tally& tally) {
  return Counted(tally.errors, "error", "errors") + ", " +
         Counted(tally.warnings, "warning", "warnings");
}

}  // namespace velmor::check
