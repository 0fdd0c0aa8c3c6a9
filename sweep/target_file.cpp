/*
 * Turns the text of a run's target file into one record a feature. Columns are looked up by their
 * header names, and each line is first brought to the header's field count, so that the same
 * indices fit every row.
 */
#include "sweep/target_file.h"

#include "sweep/output_lines.h"
#include "sweep/output_table.h"
#include "sweep/shown_text.h"
#include "sweep/sweep_failure.h"
#include "sweep/tsv_field.h"

namespace velmor::sweep {

namespace {

// A record's fields, its name spanning as many fields as the record has more than the header.
std::vector<std::string_view> TargetFields(const OutputColumns& columns, std::size_t nameColumn,
                                           std::string_view line, std::size_t lineNumber) {
  std::vector<std::string_view> fields = OutputFields(line);
  // Past this return there are more fields than columns, so the unsigned subtraction cannot wrap.
  if (fields.size() <= columns.Count()) return columns.RecordFields(line, lineNumber);
  const std::size_t extra = fields.size() - columns.Count();
  const std::string_view first = fields[nameColumn];
  const std::string_view last = fields[nameColumn + extra];
  // The fields are views into one line, so a view from the first part's start to the last part's
  // end takes in the delimiters between them. Under four columns with the name second,
  // 7,Frog,green,12,yes has one field extra, and the name becomes Frog,green.
  fields[nameColumn] = std::string_view(
      first.data(), static_cast<std::size_t>(last.data() - first.data()) + last.size());
  const auto from = fields.begin() + static_cast<std::ptrdiff_t>(nameColumn) + 1;
  // Drops the parts now inside the name, which puts 12 back at index 2.
  fields.erase(from, from + static_cast<std::ptrdiff_t>(extra));
  return fields;
}

}  // namespace

std::vector<FeatureTarget> ParseTargets(std::string_view text) {
  const std::vector<std::string_view> lines = OutputTextLines(text);
  if (lines.empty()) throw SweepFormatError("it is empty");
  const OutputColumns columns(lines[0]);
  const std::size_t idColumn = columns.At("Conservation Feature");
  const std::size_t nameColumn = columns.At("Feature Name");
  const std::size_t targetColumn = columns.At("Target");
  const std::size_t metColumn = columns.At("Target Met");

  std::vector<FeatureTarget> targets;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Blank lines are skipped but still counted, so the numbers in errors match the file.
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> fields = TargetFields(columns, nameColumn, lines[i], i + 1);
    const std::string_view met = fields[metColumn];
    if (met != "yes" && met != "no" && !met.empty()) {
      throw SweepFormatError("line " + std::to_string(i + 1) + ": Target Met is '" +
                             ShownValue(met) + "', not yes, no or empty");
    }
    // The text is copied, as the views last only as long as the caller's buffer.
    FeatureTarget target{std::string(fields[idColumn]), std::string(fields[nameColumn]),
                         OutputNumber(fields[targetColumn], i + 1, "Target"), std::nullopt};
    if (!met.empty()) target.met = met == "yes";
    targets.push_back(std::move(target));
  }
  return targets;
}

}  // namespace velmor::sweep
