#include "cli/file_command_entries.h"

#include <filesystem>
#include <optional>

#include "cli/argument_scan.h"
#include "cli/field_values.h"
#include "cli/json_set.h"
#include "cli/json_show.h"
#include "cli/save_refusals.h"
#include "cli/usage_error.h"
#include "params/file_system.h"
#include "params/file_values.h"
#include "params/parameter_fields.h"
#include "params/parameter_file.h"

namespace velmor::cli {

namespace {

struct Assignment {
  std::string keyword;
  std::string value;
};

// KEYWORD=VALUE, its keyword known and a string value one that reads back as set.
Assignment ParseAssignment(const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) throw UsageError("expected KEYWORD=VALUE, got '" + text + "'");
  Assignment assignment{text.substr(0, equals), text.substr(equals + 1)};
  const FieldInfo& field = KnownField(assignment.keyword);
  if (KindOf(field) == ValueKind::String) {
    CheckStoredString(field, FileValueToString(assignment.value, field.capacity));
  }
  return assignment;
}

FileStyle StyleOf(const ScannedArguments& scanned) {
  return scanned.Flag("--formatted") ? FileStyle::Formatted : FileStyle::Freeform;
}

void PrintSet(const TRunParameters& params, std::ostream& out) {
  for (const FieldInfo& field : DeclaredFields()) {
    out << field.name << '=' << FieldText(params, field) << '\n';
  }
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream&) {
  const ScannedArguments scanned(
      args, {{"--formatted", false}, {"--separator", true}, {"--json", false}});
  const std::optional<char> separator = scanned.Separator();
  if (scanned.Positional().size() != 1) throw UsageError("show takes one FILE");
  UseSeparator(separator);
  const FileStyle style = StyleOf(scanned);
  const LoadedFile file = LoadParameterFile(scanned.Positional()[0], style);
  if (scanned.Flag("--json")) {
    out << ParametersJson(file, style);
    return 0;
  }
  PrintSet(file.params, out);
  for (const auto& keyword : file.missing) out << "missing=" << keyword << '\n';
  for (const auto& line : file.kept) out << "extra=" << line << '\n';
  return 0;
}

int RunSet(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
  const ScannedArguments scanned(args,
                                 {{"--formatted", false}, {"--separator", true}, {"--json", true}});
  const std::optional<char> separator = scanned.Separator();
  const std::optional<std::string> jsonFile = scanned.Value("--json");
  const std::vector<std::string>& positional = scanned.Positional();
  if (positional.size() < (jsonFile ? 1u : 2u)) {
    throw UsageError("set takes FILE and KEYWORD=VALUE..., or --json JSON_FILE and FILE");
  }
  std::vector<Assignment> assignments;
  for (std::size_t i = 1; i < positional.size(); ++i) {
    assignments.push_back(ParseAssignment(positional[i]));
  }
  UseSeparator(separator);
  const std::string& path = positional[0];
  const FileStyle style = StyleOf(scanned);

  // The JSON is read first, so that a usage error in it comes before any file is touched.
  std::vector<FieldAssignment> fromJson;
  if (jsonFile) fromJson = JsonParameters(ReadJsonInput(*jsonFile), *jsonFile);
  LoadedFile file;
  std::error_code error;
  // A path that cannot even be examined is read anyway, so that its failure is reported.
  if (std::filesystem::exists(file_system::NativePath(path), error) || error) {
    file = LoadParameterFile(path, style);
  }
  for (const FieldAssignment& assignment : fromJson) {
    ApplyFieldValue(file.params, *assignment.field, assignment.value);
  }
  for (const Assignment& assignment : assignments) {
    const FieldInfo& field = *FieldByKeyword(assignment.keyword);
    ApplyFieldValue(file.params, field, ConvertFieldValue(field, assignment.value));
  }
  if (!PassesSaveChecks(file.params, err)) return 1;
  SaveParameterFile(file, path, style);
  return 0;
}

int RunConvert(const std::vector<std::string>& args, std::ostream&, std::ostream&) {
  const ScannedArguments scanned(args, {{"--separator", true}, {"--to", true}});
  const std::optional<char> separator = scanned.Separator();
  const std::optional<std::string> to = scanned.Value("--to");
  if (!to) throw UsageError("convert needs --to");
  if (*to != "freeform" && *to != "formatted") throw UsageError("--to takes freeform or formatted");
  if (scanned.Positional().size() != 2) throw UsageError("convert takes SOURCE and TARGET");
  UseSeparator(separator);
  // The source is in the style that is not the target's.
  const FileStyle target = *to == "freeform" ? FileStyle::Freeform : FileStyle::Formatted;
  LoadedFile file = LoadParameterFile(scanned.Positional()[0], OtherStyle(target));
  SaveParameterFile(file, scanned.Positional()[1], target);
  return 0;
}

}  // namespace

const CommandEntry kShowCommand = {
    "show",
    "[--formatted] [--separator C] [--json] FILE",
    "print every parameter of a file",
    "Prints one name=value line per parameter in the set's order (reals with '.',\n"
    "whatever the separator), then for a freeform file missing=KEYWORD for each\n"
    "keyword the file lacks that Trenova warns about, then extra=LINE for each\n"
    "line beyond Velmor's own layout (comments, foreign keywords, notes).\n"
    "\n"
    "--json            print one JSON object instead: \"style\", \"parameters\" (by\n"
    "                  KEYWORD in declared order; the formatted style: the 26 it\n"
    "                  holds), \"missing\" and \"extra\"; integers as JSON integers,\n"
    "                  reals as the shortest number that reads back the same,\n"
    "                  strings that are not UTF-8 read as Latin-1\n",
    1,
    RunShow,
};

const CommandEntry kSetCommand = {
    "set",
    "[--formatted] [--separator C] [--json JSON_FILE|-] FILE [KEYWORD=VALUE]...",
    "change parameters of a file, or make a new one",
    "Reads FILE when it exists (otherwise starts from an empty set), applies the\n"
    "assignments in order (KEYWORD is a file keyword such as BLM, NUMITNS or\n"
    "SCENNAME, exact case), checks the three values a save checks and writes FILE\n"
    "back in its style. A freeform write keeps the extra lines and writes the\n"
    "boundary and block-definition names only when they are set.\n"
    "\n"
    "--json JSON_FILE  apply the \"parameters\" of a show --json object first (from\n"
    "                  the standard input for -), in declared order; an unknown\n"
    "                  keyword or a value of the wrong JSON type is a usage error\n",
    1,
    RunSet,
};

const CommandEntry kConvertCommand = {
    "convert",
    "[--separator C] --to freeform|formatted SOURCE TARGET",
    "write a file in the other style",
    "Reads SOURCE in the other style and writes TARGET in the --to style; SOURCE\n"
    "and TARGET may be the same file.\n"
    "\n"
    "--to STYLE        the style to write: freeform or formatted\n",
    1,
    RunConvert,
};

}  // namespace velmor::cli
