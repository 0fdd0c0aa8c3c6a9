#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  TrenovaValues();
  // The keyword's value, or nullptr when Trenova takes none (absent, or empty on every line).
  const TrenovaValue* Of(std::string_view keyword) const;
  void Set(std::size_t keywordIndex, TrenovaValue value);

 private:
  std::vector<std::optional<TrenovaValue>> values_;
};

struct ParameterFileResult {
  std::vector<Finding> findings;  // at most 20 of one code, then a count line
  TrenovaValues values;
};

// What Trenova 4 makes of a parameter file. `params` is the set as Velmor reads or shows it,
// `lines` the file's lines as they are or will be written (without line ends), `fileName`
// the file as the findings name it. A file in the formatted style, which Trenova does not
// read, is checked as the freeform file Velmor would write from `params`; its lines are then
// not looked at.
ParameterFileResult CheckParameterFile(const TRunParameters& params,
                                       std::span<const std::string> lines, FileStyle style,
                                       const std::string& fileName);

// A parameter file's content split into lines at CR LF, LF or a lone CR, as Trenova and
// Velmor both see the lines of a file with any of these line ends.
std::vector<std::string> ParameterFileLines(std::string_view content);

}  // namespace velmor::check
