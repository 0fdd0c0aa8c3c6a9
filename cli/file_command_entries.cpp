/*
 * Implements the commands that print, change and convert parameter files, and defines their table
 * entries. Each one checks its arguments, sets the decimal separator, loads a LoadedFile and then
 * prints it or saves it. The separator has to be set before a file is loaded or a number
 * converted, since both depend on it. File work runs inside NamingFile, so a failure that names no
 * file yet gets the path in use. Refusals in set are written to the error stream and return 1
 * ahead of the save, while usage errors are thrown.
 */
#include "cli/file_command_entries.h"

#include <filesystem>
#include <optional>

#include "cli/argument_scan.h"
#include "cli/failure_report.h"
#include "cli/field_values.h"
#include "cli/json_set.h"
#include "cli/json_show.h"
#include "cli/kept_line_refusal.h"
#include "cli/other_keyword_set.h"
#include "cli/save_refusals.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "params/file_system.h"
#include "params/file_values.h"
#include "params/parameter_fields.h"
#include "params/parameter_file.h"
#include "params/text_file.h"
#include "params/trenova_line_scan.h"

namespace velmor::cli {

namespace {

// KEYWORD=VALUE: a parameter by any name `show` prints, or another keyword Trenova reads;
// a string value one that reads back as set.
struct Assignment {
  // ParseAssignment sets exactly one of field and other, and RunSet handles the two kinds in
  // separate passes.
  const FieldInfo* field = nullptr;
  const TrenovaKeyword* other = nullptr;
  std::string value;
};

Assignment ParseAssignment(const std::string& text) {
  // The first '=' splits the text, so a value may hold more of them: A=b=c gives the name A and
  // the value b=c, and A= gives an empty value.
  const auto equals = text.find('=');
  if (equals == std::string::npos)
    throw UsageError("expected KEYWORD=VALUE, got '" + ShownValue(text) + "'");
  const std::string name = text.substr(0, equals);
  Assignment assignment;
  assignment.value = text.substr(equals + 1);
  // This lookup comes first, so KnownField sees only names that are not among these other
  // keywords.
  assignment.other = OtherTrenovaKeyword(name);
  if (assignment.other) {
    CheckOtherKeywordValue(*assignment.other, assignment.value);
    return assignment;
  }
  assignment.field = &KnownField(name);
  // Only strings are checked at this point. Converting a number depends on the separator, which
  // RunSet sets after all assignments are parsed, so that waits for ConvertFieldValue.
  if (KindOf(*assignment.field) == ValueKind::String) {
    // The checks look at the text made for the field's capacity, not at the text as typed.
    const std::string stored = FileValueToString(assignment.value, assignment.field->capacity);
    CheckStoredString(*assignment.field, stored);
    CheckKeywordFree(assignment.field->keyword, stored);
  }
  return assignment;
}

// A freeform file that exists and has content, but no line on which Trenova finds a keyword,
// is some other file: a save would replace it with a parameter file.
bool IsOtherFile(const std::string& path) {
  const std::string content = ReadFileBytes(path);
  // An empty file has no content to lose, so set may fill it.
  if (content.empty()) return false;
  for (std::string_view line : SplitLines(content)) {
    // A single line with a keyword is enough to accept the file, whatever else it holds.
    if (HoldsTrenovaKeyword(line)) return false;
  }
  return true;
}

FileStyle StyleOf(const ScannedArguments& scanned) {
  return scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;
}

// Takes no style, so it prints every declared field, even for a formatted file that holds only 26
// of them.
void PrintSet(const TRunParameters& params, std::ostream& out) {
  for (const FieldInfo& field : DeclaredFields()) {
    out << field.name << '=' << FieldText(params, field) << '\n';
  }
}

int RunShow(const ScannedArguments& scanned, std::ostream& out, std::ostream&) {
  const std::optional<char> separator = scanned.Separator();
  if (scanned.Positional().size() != 1) throw UsageError("show takes one FILE");
  UseSeparator(separator);
  const FileStyle style = StyleOf(scanned);
  const std::string& path = scanned.Positional()[0];
  const LoadedFile file = NamingFile(path, [&] { return LoadParameterFile(path, style); });
  if (scanned.Flag("--json")) {
    // The object carries the missing keywords and extra lines itself, so the name=value output is
    // skipped altogether.
    out << ParametersJson(file, style);
    return 0;
  }
  PrintSet(file.params, out);
  for (const auto& keyword : file.missing) out << "missing=" << keyword << '\n';
  for (const auto& line : file.kept) out << "extra=" << line << '\n';
  return 0;
}

// Works in fixed stages: parse the arguments, read the JSON, load FILE, apply the JSON, apply the
// assignments, check, save. The save is the last step, so any earlier refusal or exception leaves
// FILE as it was.
int RunSet(const ScannedArguments& scanned, std::ostream&, std::ostream& err) {
  const std::optional<char> separator = scanned.Separator();
  const std::optional<std::string> jsonFile = scanned.Value("--json");
  const std::vector<std::string>& positional = scanned.Positional();
  // With --json FILE alone is enough; without it at least one assignment must follow. One operand
  // is thus refused without --json (1 < 2) and accepted with it (1 < 1 is false).
  if (positional.size() < (jsonFile ? 1u : 2u)) {
    throw UsageError("set takes FILE and KEYWORD=VALUE..., or --json JSON_FILE and FILE");
  }
  std::vector<Assignment> assignments;
  // Operand 0 is FILE. All assignments are parsed before any file is read, so a malformed one
  // stops the command early.
  for (std::size_t i = 1; i < positional.size(); ++i) {
    assignments.push_back(ParseAssignment(positional[i]));
  }
  UseSeparator(separator);
  const std::string& path = positional[0];
  const FileStyle style = StyleOf(scanned);

  // The JSON is read first, so that a usage error in it comes before any file is touched.
  JsonFile fromJson;
  if (jsonFile) {
    fromJson =
        NamingFile(*jsonFile, [&] { return JsonParameters(ReadJsonInput(*jsonFile), *jsonFile); });
  }
  // Stays as constructed when FILE does not exist, which is the empty set a new file starts from.
  // For a path that is simply absent exists returns false and leaves the error clear, so only that
  // case skips the load.
  LoadedFile file;
  std::error_code error;
  // A path that cannot even be examined is read anyway, so that its failure is reported.
  if (std::filesystem::exists(file_system::NativePath(path), error) || error) {
    // Tested before the load, and for the freeform style only.
    if (style == FileStyle::Freeform && IsOtherFile(path)) {
      err << "velmor-cli: " << path
          << ": no line holds a keyword that Trenova reads, so this is no parameter file "
             "(nothing was written)\n";
      return 1;
    }
    file = NamingFile(path, [&] { return LoadParameterFile(path, style); });
  }
  // The JSON goes in before the command line, so an assignment wins over it: with BLM 0.3 in the
  // JSON and BLM=0.5 as an operand, 0.5 is saved.
  for (const FieldAssignment& assignment : fromJson.parameters) {
    ApplyFieldValue(file.params, *assignment.field, assignment.value);
  }
  // Lines the JSON carries replace the file's own; the formatted style holds none.
  if (style == FileStyle::Freeform && fromJson.extra) {
    file.kept = std::move(*fromJson.extra);
    // The recorded places belong to the lines just replaced, so they must go with them.
    file.keptAt.clear();
  }
  if (style == FileStyle::Freeform && fromJson.tail) {
    file.tail = std::move(*fromJson.tail);
    // The new tail comes from the JSON and starts at no line of FILE.
    file.tailAt = 0;
  }
  for (const Assignment& assignment : assignments) {
    if (assignment.field) {
      // The kept lines tested here are those the save will write, including any taken from the
      // JSON. The formatted style keeps no other lines, so nothing there can override a field.
      if (style == FileStyle::Freeform &&
          KeptLineOverrides(file, path, assignment.field->keyword, err)) {
        return 1;
      }
      // A value that does not convert throws from here, still ahead of the save.
      ApplyFieldValue(file.params, *assignment.field,
                      ConvertFieldValue(*assignment.field, assignment.value));
    }
  }
  // After every field, so that BOUNDNAME holds what is saved.
  for (const Assignment& assignment : assignments) {
    // These keywords wait for the second pass even when they come first on the command line; among
    // themselves they keep the order given.
    if (assignment.other &&
        !SetOtherKeyword(file, path, style, *assignment.other, assignment.value, err)) {
      return 1;
    }
  }
  // Checks the final values, once the file, the JSON and the assignments have all had their say.
  if (!PassesSaveChecks(file.params, err)) return 1;
  // Comes after the last refusal, so dropped lines are named only when the save is about to be
  // tried.
  if (style == FileStyle::Freeform) ListDroppedLines(file, path, err);
  NamingFile(path, [&] { SaveParameterFile(file, path, style); });
  return 0;
}

// A formatted file holds 26 of the parameters and nothing else: each keyword whose value would
// be lost, each kept line and the tail are named, and the file is still written.
void ListWhatTheFormattedStyleDrops(const LoadedFile& file, const std::string& source,
                                    std::ostream& err) {
  // A freshly constructed set serves as the measure of loss: a field equal to it carries nothing
  // worth naming, so only values that differ are reported.
  const TRunParameters unset;
  for (const FieldInfo& field : DeclaredFields()) {
    if (StyleHolds(field, FileStyle::Formatted)) continue;
    if (FieldValueOf(file.params, field) == FieldValueOf(unset, field)) continue;
    err << "velmor-cli: " << source << ": the formatted style has no " << field.keyword
        << " line: " << ShownValue(FieldText(file.params, field)) << " is not written\n";
  }
  ListDroppedLines(file, source, err);
  const std::vector<NumberedLine> lines = LinesASaveKeeps(file);
  // One index serves both lists, so LinesASaveKeeps has to give its entries in the order of
  // file.kept, one for each kept line.
  for (std::size_t i = 0; i < file.kept.size(); ++i) {
    err << "velmor-cli: " << source
        << ": the formatted style keeps no other lines: " << LinePlace(file, i, lines[i].number)
        << " is not written: \"" << ShownValue(lines[i].text) << "\"\n";
  }
  // The tail is reported by its size in bytes and its first line, and its content is not printed.
  if (!file.tail.empty()) {
    err << "velmor-cli: " << source << ": the formatted style keeps nothing after a Ctrl-Z: the "
        << file.tail.size() << " bytes from line " << file.tailAt << " on are not written\n";
  }
}

int RunConvert(const ScannedArguments& scanned, std::ostream&, std::ostream& err) {
  const std::optional<char> separator = scanned.Separator();
  const std::optional<std::string> to = scanned.Value("--to");
  if (!to) throw UsageError("convert needs --to");
  // Only these two words pass, so the choice of style further down can treat anything but freeform
  // as formatted.
  if (*to != "freeform" && *to != "formatted") throw UsageError("--to takes freeform or formatted");
  if (scanned.Positional().size() != 2) throw UsageError("convert takes SOURCE and TARGET");
  UseSeparator(separator);
  // The source is in the style that is not the target's.
  const FileStyle target = *to == "freeform" ? FileStyle::Freeform : FileStyle::Formatted;
  const std::string& source = scanned.Positional()[0];
  // The whole source is in memory before the target is written, which is what lets both be the
  // same path. With --to formatted, OtherStyle makes this a freeform read.
  LoadedFile file =
      NamingFile(source, [&] { return LoadParameterFile(source, OtherStyle(target)); });
  // These are notices, not refusals: the save follows and the exit status stays 0.
  if (target == FileStyle::Formatted) ListWhatTheFormattedStyleDrops(file, source, err);
  const std::string& targetPath = scanned.Positional()[1];
  NamingFile(targetPath, [&] { SaveParameterFile(file, targetPath, target); });
  return 0;
}

}  // namespace

// The --json option has no argument here, which makes it a flag; RunShow asks for it with Flag.
const CommandEntry kShowCommand = {
    .name = "show",
    .options = {kFormattedOption,
                kSeparatorOption,
                {.name = "--json",
                 .help = "print one JSON object instead: \"style\", \"parameters\" (by\n"
                         "KEYWORD in declared order; the formatted style: the 26 it\n"
                         "holds), \"missing\", \"extra\" and \"tail\" (what follows a\n"
                         "Ctrl-Z, or null); integers as JSON integers, reals as the\n"
                         "shortest number that reads back the same; strings, extra\n"
                         "lines and the tail byte for byte ({\"bytes\": ...} where\n"
                         "they are not UTF-8)"}},
    .operands = "FILE",
    .operandsComplete = Completes::Files,
    .summary = "print every parameter of a file",
    .help =
        "Prints one name=value line per parameter in the set's order (reals with '.',\n"
        "whatever the separator), then for a freeform file missing=KEYWORD for each\n"
        "keyword the file lacks that Trenova warns about, then extra=LINE for each\n"
        "line beyond Velmor's own layout (comments, foreign keywords, notes).\n",
    .failureStatus = 1,
    .run = RunShow,
};

// Here --json takes a value, unlike in show, and RunSet asks for it with Value. The usage text
// adds the '-' form, which the argument name used in the option's help line leaves out.
const CommandEntry kSetCommand = {
    .name = "set",
    .options = {kFormattedOption,
                kSeparatorOption,
                {.name = "--json",
                 .argument = "JSON_FILE",
                 .help = "apply a show --json object first (from the standard input\n"
                         "for -): its \"parameters\" in declared order, its \"extra\"\n"
                         "and \"tail\" where it holds them; an unknown keyword or a\n"
                         "value of the wrong JSON type is a usage error",
                 .usage = "JSON_FILE|-",
                 .completes = Completes::Files}},
    .operands = "FILE [KEYWORD=VALUE]...",
    .operandsComplete = Completes::FileThenSetNames,
    .summary = "change parameters of a file, or make a new one",
    .help =
        "Reads FILE when it exists (otherwise starts from an empty set), applies the\n"
        "assignments in order, checks the three values a save checks and writes FILE\n"
        "back in its style. KEYWORD is any name show prints (a file keyword such as\n"
        "BLM or NUMITNS, or a field name such as blm or iterations; exact case), or\n"
        "another keyword Trenova reads (SAVESPEC, MATRIXSPORDERNAME, ...), which goes\n"
        "to its plain extra line. A freeform write keeps the extra lines and what\n"
        "follows a Ctrl-Z, names each keyword line it drops, and writes the boundary\n"
        "and block-definition names only when they are set. A KEYWORD that a kept\n"
        "line would override for Trenova, and a file with no keyword of Trenova's, are\n"
        "refused (exit 1).\n",
    .failureStatus = 1,
    .run = RunSet,
};

// There is no --formatted option, because --to settles the style of both files. The usage text
// feeds the synopsis and, split at '|', the words the completion offers, so its two words must
// stay the same as those RunConvert compares with.
const CommandEntry kConvertCommand = {
    .name = "convert",
    .options = {kSeparatorOption,
                {.name = "--to",
                 .argument = "STYLE",
                 .help = "the style to write: freeform or formatted",
                 .usage = "freeform|formatted",
                 .required = true,
                 .completes = Completes::Choices}},
    .operands = "SOURCE TARGET",
    .operandsComplete = Completes::Files,
    .summary = "write a file in the other style",
    .help =
        "Reads SOURCE in the other style and writes TARGET in the --to style; SOURCE\n"
        "and TARGET may be the same file. --to formatted names on stderr what that\n"
        "style cannot hold (keywords, extra lines, what follows a Ctrl-Z).\n",
    .failureStatus = 1,
    .run = RunConvert,
};

}  // namespace velmor::cli
