/*
 * Collects findings as causes, where the same code, severity and message make one cause whose
 * lines are merged. The first causes of a code are kept whole in findings_, further ones without
 * their text in hidden_, and those beyond that as bare numbers in the overflow arrays. lastOf_
 * runs parallel to findings_ and must grow and be cleared with it. Lists filled separately are
 * joined by Append or MergeByLine; one whose lines were numbered from its own start needs
 * ShiftLines first, since merging compares line numbers. Take ends the list and turns all that was
 * not shown into one line per code.
 */
#include "check/finding_list_p.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>

namespace velmor::check {

namespace {

// The lines of a cause as held: its kept lines, or where it has one line only, that line (in
// `one`), so that a cause of one line needs no list of its own.
std::span<const std::uint64_t> LinesHeld(const std::vector<std::uint64_t>& lines,
                                         const std::optional<std::uint64_t>& line,
                                         std::uint64_t& one) {
  // The result points into `lines` or at `one`, so both must outlive it. A cause with neither
  // lines nor a line gives an empty span.
  if (!lines.empty() || !line) return lines;
  one = *line;
  return {&one, 1};
}

// Adds `more` (in order) to the lines of a cause whose first is `line`: the first kLinesKept of
// both, in order.
void MergeLines(std::vector<std::uint64_t>& lines, std::optional<std::uint64_t>& line,
                std::span<const std::uint64_t> more) {
  if (more.empty()) return;
  // A cause of one line holds it in `line` alone; it must enter the list before others join it, or
  // it would be lost from the kept lines.
  if (lines.empty() && line) lines.push_back(*line);
  // The usual case, lines arriving in file order, needs no new list: with 19 held and 3 more, one
  // is added and the limit of 20 reached.
  if (lines.empty() || more.front() > lines.back()) {
    for (std::size_t i = 0; i < more.size() && lines.size() < kLinesKept; ++i) {
      lines.push_back(more[i]);
    }
  } else {
    std::vector<std::uint64_t> merged;
    merged.reserve(lines.size() + more.size());
    std::merge(lines.begin(), lines.end(), more.begin(), more.end(), std::back_inserter(merged));
    if (merged.size() > kLinesKept) merged.resize(kLinesKept);
    lines = std::move(merged);
  }
  // The merge can bring in an earlier line: 9 held and 5 added gives 5, 9, and the cause now
  // starts at 5.
  line = lines.front();
}

// Adds a cause of `moreCount` lines, the first of them `more` and the last `end` (0 for none),
// to the same cause's, whose last is `last`. A line counted already counts once.
void MergeCause(std::uint64_t& count, std::vector<std::uint64_t>& lines,
                std::optional<std::uint64_t>& line, std::uint64_t& last, std::uint64_t moreCount,
                std::span<const std::uint64_t> more, std::uint64_t end) {
  if (moreCount == 1 && end != 0 && end == last) return;
  count += moreCount;
  MergeLines(lines, line, more);
  last = std::max(last, end);
}

}  // namespace

std::uint64_t FindingList::KeyOf(const Finding& finding) {
  // Code and severity share one number: code 3 as an error gives 3 * 2 + 1 = 7. Adding 1 below
  // keeps the factor from being 0 for code 0 as a warning. Line, keyword and file stay out of the
  // key, so findings that differ only there are one cause.
  const std::uint64_t kind =
      static_cast<std::uint64_t>(finding.code) << 1 | (finding.severity == Severity::Error ? 1 : 0);
  return std::hash<std::string_view>()(finding.message) ^ ((kind + 1) * 0xBF58476D1CE4E5B9ULL);
}

void FindingList::Reserve(std::size_t findings) {
  findings_.reserve(findings);
  lastOf_.reserve(findings);
}

void FindingList::Add(Finding finding) {
  std::uint64_t last = finding.lines.empty() ? finding.line.value_or(0) : finding.lines.back();
  // Several lines are counted but not listed, so the last one is unknown: `line` is merely the
  // first, and taking it for the last could drop a later finding as a repeat.
  if (finding.count > 1 && finding.lines.empty()) last = 0;
  AddCause(std::move(finding), last);
}

std::size_t* FindingList::ShownOf(Code code, std::uint64_t key) {
  const std::size_t i = Index(code);
  for (std::size_t k = 0; k < shown_[i]; ++k) {
    if (shownKeys_[i][k] == key) return &shownIndex_[i][k];
  }
  return nullptr;
}

void FindingList::AddCause(Finding finding, std::uint64_t last) {
  if (finding.count == 0) finding.count = 1;
  const std::uint64_t key = KeyOf(finding);
  std::uint64_t one = 0;
  if (const std::size_t* at = ShownOf(finding.code, key)) {
    Finding& known = findings_[*at];
    MergeCause(known.count, known.lines, known.line, lastOf_[*at], finding.count,
               LinesHeld(finding.lines, finding.line, one), last);
    return;
  }
  const std::size_t i = Index(finding.code);
  // A cause already hidden stays hidden even when a place is free, as after MergeByLine has reset
  // shown_; otherwise it would stand in both lists and be counted twice.
  if (shown_[i] < kShownPerCode && hiddenAt_.find(key) == hiddenAt_.end()) {
    shownKeys_[i][shown_[i]] = key;
    // The index is taken before the push, so it is the place the finding is about to get.
    shownIndex_[i][shown_[i]] = findings_.size();
    ++shown_[i];
    if (finding.file.empty()) finding.file = file_;
    findings_.push_back(std::move(finding));
    lastOf_.push_back(last);
    return;
  }
  std::vector<std::uint64_t> lines = std::move(finding.lines);
  // A hidden cause has no field for a first line, so a single line goes into its list. Message,
  // keyword and file are dropped here.
  if (lines.empty() && finding.line) lines.push_back(*finding.line);
  AddHidden({key, finding.code, finding.severity, finding.count, std::move(lines), last});
}

void FindingList::Add(Severity severity, Code code, std::optional<std::uint64_t> line,
                      std::string keyword, std::string message) {
  Finding finding;
  finding.severity = severity;
  finding.code = code;
  finding.line = line;
  finding.keyword = std::move(keyword);
  finding.message = std::move(message);
  Add(std::move(finding));
}

void FindingList::AddHidden(Hidden hidden) {
  // Needed for causes handed over from another list, which may be hidden there but shown here.
  if (const std::size_t* at = ShownOf(hidden.code, hidden.key)) {
    Finding& known = findings_[*at];
    MergeCause(known.count, known.lines, known.line, lastOf_[*at], hidden.count, hidden.lines,
               hidden.last);
    return;
  }
  if (const auto at = hiddenAt_.find(hidden.key); at != hiddenAt_.end()) {
    Hidden& known = hidden_[at->second];
    // MergeCause wants a first line to update; this one is a stand-by for the call and is
    // discarded, as the list's front already tells it.
    std::optional<std::uint64_t> first;
    if (!known.lines.empty()) first = known.lines.front();
    MergeCause(known.count, known.lines, first, known.last, hidden.count, hidden.lines,
               hidden.last);
    return;
  }
  const std::size_t i = Index(hidden.code);
  if (hiddenKept_[i] >= kHiddenPerCode) {
    // No key is kept from here on, so the cause adds 1 however many lines it has.
    Overflow(hidden.code, hidden.severity, 1);
    return;
  }
  ++hiddenKept_[i];
  hiddenAt_.emplace(hidden.key, hidden_.size());
  hidden_.push_back(std::move(hidden));
}

void FindingList::Overflow(Code code, Severity severity, std::uint64_t causes) {
  auto& overflow = severity == Severity::Error ? overflowErrors_ : overflowWarnings_;
  overflow[Index(code)] += causes;
}

void FindingList::Count(Code code, Severity severity) {
  Overflow(code, severity, 1);
}

void FindingList::ShiftLines(std::uint64_t offset) {
  for (Finding& finding : findings_) {
    if (finding.line) *finding.line += offset;
    for (std::uint64_t& line : finding.lines) line += offset;
  }
  for (std::uint64_t& last : lastOf_) {
    // 0 means that no last line is known and must stay 0; shifted, it would pass for a real line.
    if (last != 0) last += offset;
  }
  for (Hidden& hidden : hidden_) {
    for (std::uint64_t& line : hidden.lines) line += offset;
    if (hidden.last != 0) hidden.last += offset;
  }
}

void FindingList::Append(FindingList&& later) {
  // The later part's first causes of a code are all that can still be shown: of those, at most
  // as many as this list holds are causes it knows already.
  for (std::size_t i = 0; i < later.findings_.size(); ++i) {
    AddCause(std::move(later.findings_[i]), later.lastOf_[i]);
  }
  // Hidden causes follow the shown ones, so that each finds its match if the same cause has just
  // been added as shown.
  for (Hidden& hidden : later.hidden_) AddHidden(std::move(hidden));
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    overflowErrors_[i] += later.overflowErrors_[i];
    overflowWarnings_[i] += later.overflowWarnings_[i];
  }
}

void FindingList::MergeByLine(FindingList&& other) {
  using Shown = std::pair<Finding, std::uint64_t>;  // a finding and its last line
  std::vector<Shown> merged;
  merged.reserve(findings_.size() + other.findings_.size());
  const auto take = [&merged](std::vector<Finding>& findings, std::vector<std::uint64_t>& last) {
    for (std::size_t i = 0; i < findings.size(); ++i) {
      merged.emplace_back(std::move(findings[i]), last[i]);
    }
  };
  take(findings_, lastOf_);
  const auto middle = static_cast<std::ptrdiff_t>(merged.size());
  take(other.findings_, other.lastOf_);
  // Both halves must already be in order of their first lines. Findings without a line sort to the
  // end, and on equal lines this list's come first.
  std::inplace_merge(merged.begin(), merged.begin() + middle, merged.end(),
                     [](const Shown& a, const Shown& b) {
                       return a.first.line.value_or(UINT64_MAX) < b.first.line.value_or(UINT64_MAX);
                     });
  findings_.clear();
  lastOf_.clear();
  // Resetting the counts is enough to forget the old keys, since lookups read no further than
  // shown_. hidden_ and hiddenAt_ stay, so the causes added again can still meet their hidden
  // counterparts.
  shown_.fill(0);
  // Each list shows the first causes of each code it found; of both, the first in line order
  // show.
  for (Shown& shown : merged) AddCause(std::move(shown.first), shown.second);
  for (Hidden& hidden : other.hidden_) AddHidden(std::move(hidden));
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    overflowErrors_[i] += other.overflowErrors_[i];
    overflowWarnings_[i] += other.overflowWarnings_[i];
  }
}

bool FindingList::Empty() const {
  if (!findings_.empty() || !hidden_.empty()) return false;
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    // Count leaves nothing but these numbers, so a list without a single finding can still have
    // something to report.
    if (overflowErrors_[i] + overflowWarnings_[i] > 0) return false;
  }
  return true;
}

std::vector<Finding> FindingList::Take() && {
  std::vector<Finding> result = std::move(findings_);
  std::array<std::uint64_t, kCodeCount> errors = overflowErrors_;
  std::array<std::uint64_t, kCodeCount> warnings = overflowWarnings_;
  for (const Hidden& hidden : hidden_) {
    // One per cause and not per line, to match the overflow counts it is added to.
    ++(hidden.severity == Severity::Error ? errors : warnings)[Index(hidden.code)];
  }
  for (std::size_t i = 0; i < kCodeCount; ++i) {
    if (errors[i] + warnings[i] == 0) continue;
    Finding line;
    line.code = static_cast<Code>(i);
    // A single omitted error makes the whole line an error. For 2 errors and 1 warning of
    // id-unknown the text reads "3 more id-unknown findings in this file not shown (2 errors, 1
    // warning)"; the bracket is left out when only one severity occurs.
    line.severity = errors[i] > 0 ? Severity::Error : Severity::Warning;
    line.file = file_;
    line.omittedErrors = errors[i];
    line.omittedWarnings = warnings[i];
    std::string count = std::to_string(errors[i] + warnings[i]) + " more " +
                        std::string(CodeName(line.code)) + " findings in this file not shown";
    if (errors[i] > 0 && warnings[i] > 0) {
      count += " (" + std::to_string(errors[i]) + (errors[i] == 1 ? " error, " : " errors, ") +
               std::to_string(warnings[i]) + (warnings[i] == 1 ? " warning)" : " warnings)");
    }
    line.message = std::move(count);
    result.push_back(std::move(line));
  }
  return result;
}

}  // namespace velmor::check
