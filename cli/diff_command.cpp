/*
 * Compares two parameter files of the same style and prints what differs. RunDiff loads both
 * files, then goes through the fields, the extra lines and the missing keywords in that order,
 * adding every printed difference to one count. That count decides between exit status 0 and 1,
 * while failures leave as exceptions and get the entry's own status.
 */
#include "cli/diff_command.h"

#include <algorithm>

#include "cli/argument_scan.h"
#include "cli/failure_report.h"
#include "cli/field_values.h"
#include "cli/line_diff.h"
#include "cli/usage_error.h"
#include "params/parameter_file.h"

namespace velmor::cli {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Prints "missing in NAME: KEYWORD" for each keyword that `in` lacks and `other` does not.
int MissingOnlyIn(const char* name, const std::vector<std::string>& in,
                  const std::vector<std::string>& other, std::ostream& out) {
  int count = 0;
  for (const std::string& keyword : in) {
    // Both lists name absent keywords, so one found in both is missing from both files and is no
    // difference.
    if (Contains(other, keyword)) continue;
    out << "missing in " << name << ": " << keyword << '\n';
    ++count;
  }
  return count;
}

int RunDiff(const ScannedArguments& scanned, std::ostream& out, std::ostream&) {
  if (scanned.Positional().size() != 2) throw UsageError("diff takes two files, A and B");
  const FileStyle style = scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;
  // Must come before the loads, because the separator decides how the values in the files are
  // read.
  UseSeparator(scanned.Separator());
  const auto load = [style](const std::string& path) {
    return NamingFile(path, [&] { return LoadParameterFile(path, style); });
  };
  const LoadedFile a = load(scanned.Positional()[0]);
  const LoadedFile b = load(scanned.Positional()[1]);

  int differences = 0;
  for (const FieldInfo& field : DeclaredFields()) {
    // A field the style has no place for cannot come from either file, so it is not compared.
    if (!StyleHolds(field, style)) continue;
    // Reals compare as numbers, so 1 and 1.00000000000000E+0000 agree.
    const FieldValue valueA = FieldValueOf(a.params, field);
    const FieldValue valueB = FieldValueOf(b.params, field);
    if (valueA == valueB) continue;
    out << field.keyword << ": " << FieldValueText(valueA) << " -> " << FieldValueText(valueB)
        << '\n';
    ++differences;
  }
  // An extra line that was changed shows as one removed and one added, so it counts twice; the
  // exit status only asks whether the count is zero.
  for (const LineChange& change : LineDiff(a.kept, b.kept)) {
    out << change.mark << ' ' << change.line << '\n';
    ++differences;
  }
  differences += MissingOnlyIn("A", a.missing, b.missing, out);
  differences += MissingOnlyIn("B", b.missing, a.missing, out);
  return differences == 0 ? 0 : 1;
}

}  // namespace

// The failure status is 2 because 1 already means that the files differ.
const CommandEntry kDiffCommand = {
    .name = "diff",
    .options = {kFormattedOption, kSeparatorOption},
    .operands = "A B",
    .operandsComplete = Completes::Files,
    .summary = "compare two files (exit 0: alike, 1: different, 2: trouble)",
    .help =
        "Reads A and B (both in the same style) and prints, in the set's order,\n"
        "KEYWORD: VALUE_A -> VALUE_B for each parameter whose values differ (values\n"
        "as show prints them; reals compare as numbers, so 1 and\n"
        "1.00000000000000E+0000 agree), then the extra lines as a line diff (- LINE\n"
        "for a line only in A, + LINE for one only in B), then for the freeform style\n"
        "the keywords missing in one file and not the other (missing in A: KEYWORD,\n"
        "missing in B: KEYWORD). Exits as diff(1) does, unlike the other commands: 0\n"
        "when nothing differs, 1 when something does, 2 when a file cannot be read or\n"
        "on a usage error.\n",
    .failureStatus = 2,
    .run = RunDiff,
};

}  // namespace velmor::cli
