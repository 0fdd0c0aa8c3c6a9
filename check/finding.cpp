/*
 * Puts codes, severities and totals into the report's words and adds up the findings of a list.
 * Names are matched to the enum by position alone, so both change together.
 */
#include "check/finding.h"

#include <array>

namespace velmor::check {

std::string_view CodeName(Code code) {
  // With too few names std::array fills the rest with empty views and still compiles, so a new
  // code needs its name here as well as a higher kCodeCount.
  static constexpr std::array<std::string_view, kCodeCount> kNames = {
      "keyword-elsewhere",  "keyword-repeated", "keyword-unknown",  "keyword-default",
      "value-misread",      "value-empty",      "required-missing", "value-range",
      "formatted-style",    "line-ends",        "trenova-fault",    "dir-missing",
      "dir-not-writable",   "file-missing",     "header",           "record",
      "id-duplicate",       "id-unknown",       "species-order",    "run-endless",
      "target-unreachable",
  };
  return kNames[static_cast<std::size_t>(code)];
}

std::string_view SeverityName(Severity severity) {
  return severity == Severity::Error ? "error" : "warning";
}

Tally TallyOf(const std::vector<Finding>& findings) {
  Tally tally;
  for (const Finding& finding : findings) {
    if (finding.IsOmissionCount()) {
      // An omission line counts for what it stands for, not for itself: 3 errors and 1 warning
      // left out add 3 and 1.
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

std::string TallyText(const Tally& tally) {
  return Counted(tally.errors, "error", "errors") + ", " +
         Counted(tally.warnings, "warning", "warnings");
}

}  // namespace velmor::check
