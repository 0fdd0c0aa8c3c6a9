#include "sweep/summary_file.h"

#include <cmath>
#include <unordered_map>

#include "sweep/output_lines.h"
#include "sweep/output_table.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"

namespace velmor::sweep {

namespace {

struct Column {
  const char* name;
  double SummaryRow::*member;
};

// Matched to the header by name, so the order here need not be the file's; at_ is indexed in step
// with this table.
constexpr Column kColumns[] = {
    {"Score", &SummaryRow::score},
    {"Cost", &SummaryRow::cost},
    {"Planning_Units", &SummaryRow::planningUnits},
    {"Connectivity", &SummaryRow::boundary},
    {"Penalty", &SummaryRow::penalty},
    {"Shortfall", &SummaryRow::shortfall},
    {"Missing_Values", &SummaryRow::missingValues},
    {"MPM", &SummaryRow::mpm},
};

// Takes a summary's lines as they come.
class SummaryParser {
 public:
  void Take(std::string_view line, std::size_t number) {
    if (number == 1) {
      columns_.emplace(line);
      runColumn_ = columns_->At("Run_Number");
      for (std::size_t c = 0; c < std::size(kColumns); ++c) at_[c] = columns_->At(kColumns[c].name);
      return;
    }
    if (line.empty()) return;
    const std::vector<std::string_view> fields = columns_->RecordFields(line, number);
    SummaryRow row;
    const double run = OutputNumber(fields[runColumn_], number, "Run_Number");
    // The negated range test also turns away NaN, and the upper bound keeps the cast in range
    // where long has 32 bits; 2.5 passes the range but fails the floor test.
    if (!(run >= 1 && run < 1e9) || run != std::floor(run)) {
      throw SweepFormatError("line " + std::to_string(number) + ": run number '" +
                             ShownValue(fields[runColumn_]) + "' is no run");
    }
    row.run = static_cast<long>(run);
    // emplace leaves an existing entry alone, so on a repeat the message can name the line that
    // had the run first.
    const auto [earlier, added] = lineOfRun_.emplace(row.run, number);
    if (!added) {
      throw SweepFormatError("line " + std::to_string(number) + ": run " + std::to_string(row.run) +
                             " is on line " + std::to_string(earlier->second) + " already");
    }
    for (std::size_t c = 0; c < std::size(kColumns); ++c) {
      row.*kColumns[c].member = OutputNumber(fields[at_[c]], number, kColumns[c].name);
    }
    summary_.rows.push_back(row);
  }

  Summary Finish(const OutputLines& lines) {
    if (lines.Lines() == 0 && lines.Rest().empty()) throw SweepFormatError("it is empty");
    summary_.cutShort = !lines.Rest().empty();
    return std::move(summary_);
  }

 private:
  std::optional<OutputColumns> columns_;
  std::size_t runColumn_ = 0;
  std::size_t at_[std::size(kColumns)] = {};
  std::unordered_map<long, std::size_t> lineOfRun_;
  Summary summary_;
};

}  // namespace

Summary ParseSummary(std::string_view text) {
  SummaryParser parser;
  OutputLines lines([&parser](std::string_view line, std::size_t n) { parser.Take(line, n); });
  lines.Feed(text);
  return parser.Finish(lines);
}

std::optional<Summary> ReadSummaryFile(const std::string& path) {
  SummaryParser parser;
  OutputLines lines([&parser](std::string_view line, std::size_t n) { parser.Take(line, n); });
  // A missing file returns before Finish, which would otherwise report it as empty.
  if (!FeedFile(path, lines)) return std::nullopt;
  return parser.Finish(lines);
}

}  // namespace velmor::sweep
