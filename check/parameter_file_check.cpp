/*
 * Works out what Trenova takes from a parameter file and what there is to report about it.
 * SplitParameterText and ParameterFileLines cut the raw text into lines and note what lies beyond
 * Velmor's reading. CheckParameterFile chooses the lines to look at, scans them keyword by
 * keyword, then looks for misspelt keywords and last checks the values, each step using what the
 * ones before gathered. The findings pile up in ParameterFindings in the order found and are
 * sorted once, at the end.
 */
#include "check/parameter_file_check.h"

#include <algorithm>

#include "check/finding_list_p.h"
#include "check/parameter_file_parts_p.h"
#include "params/freeform_file.h"

namespace velmor::check {

namespace {

// Binary search, so the entries must stay sorted by keyword index. The result may be the end or
// the entry of a later keyword, and callers compare the index before they use it.
template <class Values>
auto At(Values& values, std::size_t keywordIndex) {
  return std::lower_bound(values.begin(), values.end(), keywordIndex,
                          [](const auto& entry, std::size_t index) { return entry.first < index; });
}

}  // namespace

// A name outside Trenova's table and a keyword without a value both give nullptr. The pointer
// leads into values_, so a later Set may leave it dangling.
const TrenovaValue* TrenovaValues::Of(std::string_view keyword) const {
  const TrenovaKeyword* entry = FindTrenovaKeyword(keyword);
  if (entry == nullptr) return nullptr;
  const auto at = At(values_, IndexOf(*entry));
  return at != values_.end() && at->first == IndexOf(*entry) ? &at->second : nullptr;
}

// Inserting at the place At returns keeps the entries sorted, which every lookup relies on. A
// second Set for a keyword replaces its value.
void TrenovaValues::Set(std::size_t keywordIndex, TrenovaValue value) {
  const auto at = At(values_, keywordIndex);
  if (at != values_.end() && at->first == keywordIndex) {
    at->second = std::move(value);
  } else {
    values_.emplace(at, keywordIndex, std::move(value));
  }
}

namespace detail {

void ParameterFindings::Add(Severity severity, Code code, std::optional<std::size_t> lineIndex,
                            std::string_view keyword, std::string message) {
  Entry entry;
  entry.line = lineIndex;
  entry.finding.severity = severity;
  entry.finding.code = code;
  if (lineIndex && withLines_) entry.finding.line = *lineIndex + 1;
  entry.finding.keyword = std::string(keyword);
  entry.finding.message = std::move(message);
  entries_.push_back(std::move(entry));
}

std::string ParameterFindings::LineRef(std::size_t lineIndex) const {
  if (!withLines_) return {};
  return " (line " + std::to_string(lineIndex + 1) + ")";
}

// Callable only on an rvalue, because it moves the findings out and leaves the entries spent.
std::vector<Finding> ParameterFindings::Ordered(const std::string& file) && {
  // The style first, as it concerns the whole file; then by line; then those without one.
  const auto rank = [this](std::size_t i) {
    if (entries_[i].finding.code == Code::FormattedStyle) return 0;
    return entries_[i].line ? 1 : 2;
  };
  // The entries are large: their places are sorted.
  std::vector<std::size_t> order(entries_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A stable sort keeps findings on one line, and those without a line, in the order they were
  // added. The line is read only at rank 1, where it is sure to be set.
  std::stable_sort(order.begin(), order.end(), [this, &rank](std::size_t a, std::size_t b) {
    if (rank(a) != rank(b)) return rank(a) < rank(b);
    return rank(a) == 1 && *entries_[a].line < *entries_[b].line;
  });
  FindingList list(file);
  list.Reserve(entries_.size());
  for (const std::size_t i : order) list.Add(std::move(entries_[i].finding));
  return std::move(list).Take();
}

}  // namespace detail

namespace {

// The freeform file Velmor writes from the set, as lines.
std::vector<std::string> FreeformLinesOf(const TRunParameters& params) {
  TRunParameters copy = params;
  const ThresholdValues threshold{params.costthresh, params.tpf1, params.tpf2};
  return ParameterFileLines(FreeformFileText(copy, threshold, "", !params.boundaryname.empty(),
                                             !params.blockdefname.empty()));
}

}  // namespace

ParameterFileResult CheckParameterFile(const TRunParameters& params,
                                       std::span<const std::string> velmorLines, FileStyle style,
                                       const std::string& fileName, const TrenovaLines& beyond) {
  const bool formatted = style == FileStyle::Formatted;
  // Trenova reads Velmor's lines and those after a Ctrl-Z.
  std::vector<std::string> all;
  // A view of either the caller's lines or `all`. `all` is filled before the view is set and must
  // not change afterwards, or the view would dangle.
  std::span<const std::string> lines = velmorLines;
  if (formatted) {
    all = FreeformLinesOf(params);
    lines = all;
  } else if (!beyond.afterCtrlZ.empty()) {
    // The indexes run on across the Ctrl-Z: with 10 lines before it and 3 after, the first of
    // those has index 10.
    all.assign(velmorLines.begin(), velmorLines.end());
    all.insert(all.end(), beyond.afterCtrlZ.begin(), beyond.afterCtrlZ.end());
    lines = all;
  }
  // Tells the scan where Velmor stops reading; in the freeform text made from a formatted file
  // every line counts as read.
  const std::size_t velmorCount = formatted ? all.size() : velmorLines.size();
  detail::ParameterFindings findings(!formatted);
  if (formatted) {
    findings.Add(Severity::Error, Code::FormattedStyle, std::nullopt, "",
                 "The file is in the formatted style, which Trenova 4 does not read. Save it in "
                 "the freeform style (velmor-cli convert --to freeform); the rest of this check "
                 "is on the freeform file Velmor would write.");
  } else if (beyond.loneCr) {
    // loneCr counts from 1 and Add from 0, hence the subtraction.
    findings.Add(Severity::Error, Code::LineEnds, *beyond.loneCr - 1, "",
                 "This line ends in a CR alone: Trenova ends a line only at a LF, so it reads "
                 "this line and the next as one, and the run stops. Save the file with CR LF or "
                 "LF line ends (Velmor's save writes CR LF).");
  }

  ParameterFileResult result;
  // One flag a line here, one flag a keyword in `unreadable`. The loop must fill both completely
  // before the two checks after it use them.
  std::vector<bool> homeLines(lines.size(), false);
  std::vector<bool> unreadable(TrenovaKeywords().size(), false);
  for (const detail::KeywordLines& scan : detail::ScanKeywords(lines, velmorCount)) {
    const TrenovaKeyword& keyword = *scan.keyword;
    detail::CheckKeywordLines(scan, params, lines, findings);
    if (scan.home) homeLines[*scan.home] = true;
    for (const detail::Hit& hit : scan.hits) {
      // One bad line is enough, even if another line gives the keyword a value: a keyword can be
      // unreadable and still have a winner.
      if (hit.read.outcome == TrenovaRead::Outcome::NoNumber ||
          hit.read.outcome == TrenovaRead::Outcome::OutOfRange) {
        unreadable[IndexOf(keyword)] = true;
      }
    }
    if (scan.winner) {
      // The winner is a place in scan.hits, not a line number.
      const detail::Hit& hit = scan.hits[*scan.winner];
      TrenovaValue value;
      value.read = hit.read;
      // For a formatted file the lines are those of the generated text, so the value carries no
      // line number.
      if (!formatted) value.line = hit.line + 1;
      result.values.Set(IndexOf(keyword), std::move(value));
    }
  }
  const detail::MeantLines meant = detail::CheckUnknownKeywords(lines, homeLines, findings);
  detail::CheckValues(
      result.values, meant,
      [&unreadable](std::string_view keyword) {
        const TrenovaKeyword* entry = FindTrenovaKeyword(keyword);
        return entry != nullptr && unreadable[IndexOf(*entry)];
      },
      findings);
  result.findings = std::move(findings).Ordered(fileName);
  return result;
}

ParameterText SplitParameterText(std::string_view content) {
  ParameterText text;
  const std::size_t ctrlZ = content.find('\x1a');
  // Without a Ctrl-Z, ctrlZ is npos and substr takes the whole content; the loop's test against
  // ctrlZ then always holds too.
  text.lines = ParameterFileLines(content.substr(0, ctrlZ));
  if (ctrlZ != std::string_view::npos) {
    text.beyond.afterCtrlZ = ParameterFileLines(content.substr(ctrlZ + 1));
  }
  // A CR that ends the file joins nothing.
  std::uint64_t line = 1;
  for (std::size_t i = 0; i < content.size() && i < ctrlZ; ++i) {
    // Only a LF raises the count. For "A\r\nB\rC" the CR after B is followed by C, so loneCr
    // becomes 2.
    if (content[i] == '\n') ++line;
    if (content[i] == '\r') {
      if (i + 1 < content.size() && content[i + 1] == '\n') continue;
      // The test is against the whole content, so a CR right before the Ctrl-Z counts as a lone
      // one.
      if (i + 1 < content.size()) text.beyond.loneCr = line;
      break;
    }
  }
  return text;
}

std::vector<std::string> ParameterFileLines(std::string_view content) {
  std::vector<std::string> lines;
  // At most one line a line end, and one after the last.
  lines.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n') +
                                         std::count(content.begin(), content.end(), '\r')) +
                1);
  std::size_t begin = 0;
  // "a\r\n\nb" gives "a", "" and "b". A line end that closes the content adds no empty line after
  // it, and empty content gives no lines.
  while (begin < content.size()) {
    const std::size_t end = content.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
      lines.emplace_back(content.substr(begin));
      break;
    }
    lines.emplace_back(content.substr(begin, end - begin));
    begin = end + 1;
    // Steps over the LF of a CR LF, which would otherwise count as an empty line of its own.
    if (content[end] == '\r' && begin < content.size() && content[begin] == '\n') ++begin;
  }
  return lines;
}

}  // namespace velmor::check
