/*
 * Collects the findings of one file, holding back those of a code once kShownPerCode of it are
 * held and counting them by severity instead. Both Add overloads, Append and MergeByLine end in
 * the same capped Add, so the limit holds for the whole file however its parts were combined. Take
 * closes the list by turning the counts into one line a code, in the order of the enum.
 */
#include "check/finding_list_p.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace velmor::check {

void FindingList::Add(Finding finding) {
  const std::size_t i = Index(finding.code);
  if (shown_[i] < kShownPerCode) {
    ++shown_[i];
    // A finding that names its own file keeps it; the list's file only fills a gap.
    if (finding.file.empty()) finding.file = file_;
    findings_.push_back(std::move(finding));
  } else {
    Count(finding.code, finding.severity);
  }
}

void FindingList::Add(Severity severity, Code code, std::optional<std::uint64_t> line,
                      std::string keyword, std::string message) {
  if (!Shows(code)) {
    // Decided before the finding is built, so that one left out costs no more than a counter.
    Count(code, severity);
    return;
  }
  Finding finding;
  finding.severity = severity;
  finding.code = code;
  finding.file = file_;
  finding.line = line;
  finding.keyword = std::move(keyword);
  finding.message = std::move(message);
  Add(std::move(finding));
}

void FindingList::Count(Code code, Severity severity) {
  auto& omitted = severity == Severity::Error ? omittedErrors_ : omittedWarnings_;
  ++omitted[Index(code)];
}

void FindingList::ShiftLines(std::uint64_t offset) {
  for (Finding& finding : findings_) {
    if (finding.line) *finding.line += offset;
  }
}

void FindingList::Append(FindingList&& later) {
  // Added one by one so that the cap spans both lists: 15 held here and 10 there of one code make
  // 20 shown and 5 counted.
  for (Finding& finding : later.findings_) Add(std::move(finding));
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    omittedErrors_[i] += later.omittedErrors_[i];
    omittedWarnings_[i] += later.omittedWarnings_[i];
  }
}

void FindingList::MergeByLine(FindingList&& other) {
  std::vector<Finding> merged;
  merged.reserve(findings_.size() + other.findings_.size());
  const auto before = [](const Finding& a, const Finding& b) {
    // A missing line sorts as the greatest number, hence last. std::merge is stable: on the same
    // line, this list's findings come before the other's.
    return a.line.value_or(UINT64_MAX) < b.line.value_or(UINT64_MAX);
  };
  std::merge(std::make_move_iterator(findings_.begin()), std::make_move_iterator(findings_.end()),
             std::make_move_iterator(other.findings_.begin()),
             std::make_move_iterator(other.findings_.end()), std::back_inserter(merged), before);
  findings_.clear();
  // The loop below counts the shown ones afresh, while the omitted counts stay and grow: 20 and 20
  // of one code leave 20 shown and 20 more omitted.
  shown_.fill(0);
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    omittedErrors_[i] += other.omittedErrors_[i];
    omittedWarnings_[i] += other.omittedWarnings_[i];
  }
  // Each list shows the first of each code it found; of both, the first in line order show.
  for (Finding& finding : merged) Add(std::move(finding));
}

bool FindingList::Empty() const {
  if (!findings_.empty()) return false;
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    if (omittedErrors_[i] + omittedWarnings_[i] > 0) return false;
  }
  return true;
}

std::vector<Finding> FindingList::Take() && {
  std::vector<Finding> result = std::move(findings_);
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    const std::uint64_t errors = omittedErrors_[i];
    const std::uint64_t warnings = omittedWarnings_[i];
    if (errors + warnings == 0) continue;
    Finding line;
    line.code = static_cast<Code>(i);
    // One error among those left out makes the whole line an error, so warnings cannot hide it.
    line.severity = errors > 0 ? Severity::Error : Severity::Warning;
    line.file = file_;
    line.omittedErrors = errors;
    line.omittedWarnings = warnings;
    std::string count = std::to_string(errors + warnings) + " more " +
                        std::string(CodeName(line.code)) + " findings in this file not shown";
    if (errors > 0 && warnings > 0) {
      count += " (" + std::to_string(errors) + (errors == 1 ? " error, " : " errors, ") +
               std::to_string(warnings) + (warnings == 1 ? " warning)" : " warnings)");
    }
    line.message = std::move(count);
    result.push_back(std::move(line));
  }
  return result;
}

}  // namespace velmor::check
