#pragma once

// Inside the check: the parts of the parameter-file check.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "check/finding.h"
#include "check/parameter_file_check.h"
#include "params/run_parameters.h"
#include "params/trenova_keywords.h"
#include "params/trenova_line_scan.h"

namespace velmor::check::detail {

// The findings of the parameter file before they are ordered and limited.
class ParameterFindings {
 public:
  explicit ParameterFindings(bool withLines) : withLines_(withLines) {}

  // `lineIndex` counts from 0.
  void Add(Severity severity, Code code, std::optional<std::size_t> lineIndex,
           std::string_view keyword, std::string message);
  // " (line N)" for a reference to another line, or nothing where lines are not shown.
  std::string LineRef(std::size_t lineIndex) const;
  bool WithLines() const { return withLines_; }

  // Ordered by line, those without a line after; the order found within a line.
  std::vector<Finding> Ordered(const std::string& file) &&;

 private:
  struct Entry {
    std::optional<std::size_t> line;
    Finding finding;
  };
  bool withLines_;
  std::vector<Entry> entries_;
};

// Every line where Trenova finds one keyword.
struct Hit {
  std::size_t line = 0;
  std::size_t position = 0;  // of the keyword in the line
  TrenovaRead read;
};

struct KeywordLines {
  const TrenovaKeyword* keyword = nullptr;
  std::vector<Hit> hits;
  // The line Velmor reads the keyword from; for a keyword outside the set, the first line
  // that Trenova reads it from with the keyword first.
  std::optional<std::size_t> home;
  // The hit whose value Trenova keeps: the last that reads.
  std::optional<std::size_t> winner;
};

// The lines of each keyword that Velmor or Trenova finds on a line, in the order of
// TrenovaKeywords(). Velmor reads only the first `velmorCount` lines; Trenova reads them all.
std::vector<KeywordLines> ScanKeywords(std::span<const std::string> lines, std::size_t velmorCount);

// keyword-elsewhere, keyword-repeated, value-misread and value-empty for one keyword.
void CheckKeywordLines(const KeywordLines& scan, const TRunParameters& params,
                       std::span<const std::string> lines, ParameterFindings& findings);

// A line that likely means a keyword that Trenova does not see in it: lower case, or a
// misspelling. By keyword, the first such line.
struct MeantLine {
  const TrenovaKeyword* keyword = nullptr;
  std::size_t line = 0;
  std::string word;  // as written
};
using MeantLines = std::vector<MeantLine>;

// keyword-unknown, on the lines that are no keyword line: neither one that Velmor reads a
// keyword from (`homeLines`, by line) nor one that begins with a keyword Trenova reads.
MeantLines CheckUnknownKeywords(std::span<const std::string> lines,
                                const std::vector<bool>& homeLines, ParameterFindings& findings);

// required-missing, keyword-default, value-range and Trenova's own faults, on the values
// Trenova takes; `meant` names the lines that were likely meant for a missing keyword,
// `unreadable` tells the keywords on a line whose value stops the run.
void CheckValues(const TrenovaValues& values, const MeantLines& meant,
                 const std::function<bool(std::string_view)>& unreadable,
                 ParameterFindings& findings);

}  // namespace velmor::check::detail
