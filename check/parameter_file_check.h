#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "check/finding.h"
#include "params/file_style.h"
#include "params/run_parameters.h"
#include "params/trenova_line_scan.h"

namespace velmor::check {

// A value Trenova will take from the parameter file: the last line that reads.
struct TrenovaValue {
  TrenovaRead read;
  std::optional<std::uint64_t> line;  // 1-based; none for a formatted file
};

// What Trenova takes from the parameter file, for each keyword it reads.
class TrenovaValues {
 public:
  // The keyword's value, or nullptr when Trenova takes none (absent, or empty on every line).
  const TrenovaValue* Of(std::string_view keyword) const;
  void Set(std::size_t keywordIndex, TrenovaValue value);

 private:
  // By the keyword's position in TrenovaKeywords(), in that order: only the keywords a file
  // sets, which are few.
  std::vector<std::pair<std::size_t, TrenovaValue>> values_;
};

struct ParameterFileResult {
  std::vector<Finding> findings;  // at most 20 of one code, then a count line
  TrenovaValues values;
};

// What Trenova reads of a parameter file beyond the lines Velmor reads.
struct TrenovaLines {
  // The lines after the file's first Ctrl-Z, where Velmor stops reading and Trenova reads on.
  std::vector<std::string> afterCtrlZ;
  // The first line (1-based) that ends in a CR alone, which Trenova joins with the next.
  std::optional<std::uint64_t> loneCr;
};

// What Trenova 4 makes of a parameter file. `params` is the set as Velmor reads or shows it,
// `lines` the file's lines as they are or will be written (without line ends), `fileName`
// the file as the findings name it. A file in the formatted style, which Trenova does not
// read, is checked as the freeform file Velmor would write from `params`; its lines are then
// not looked at.
ParameterFileResult CheckParameterFile(const TRunParameters& params,
                                       std::span<const std::string> lines, FileStyle style,
                                       const std::string& fileName,
                                       const TrenovaLines& beyond = {});

// A parameter file's content split into lines at CR LF, LF or a lone CR, as Trenova and
// Velmor both see the lines of a file with any of these line ends.
std::vector<std::string> ParameterFileLines(std::string_view content);

// A parameter file's bytes as the two programs take them: Velmor's lines, up to the first
// Ctrl-Z, and what Trenova reads beyond them.
struct ParameterText {
  std::vector<std::string> lines;
  TrenovaLines beyond;
};
ParameterText SplitParameterText(std::string_view content);

}  // namespace velmor::check
