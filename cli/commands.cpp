/*
 * Carries out a parsed Invocation: RunCommand picks show, set or convert, which load a parameter
 * file into memory and print it, change and save it, or save it in the other style. Status 0 means
 * done and 1 that set refused the values before writing; exceptions from loading and saving pass
 * through.
 */
#include "cli/commands.h"

#include <filesystem>

#include "cli/field_values.h"
#include "cli/json_set.h"
#include "cli/json_show.h"
#include "cli/save_refusals.h"
#include "params/file_system.h"
#include "params/parameter_fields.h"
#include "params/parameter_file.h"

namespace velmor::cli {

namespace {

void PrintSet(const TRunParameters& params, std::ostream& out) {
  for (const FieldInfo& field : DeclaredFields()) {
    out << field.name << '=' << FieldText(params, field) << '\n';
  }
}

void Assign(TRunParameters& params, const Assignment& assignment) {
  // Dereferenced without a test: the keyword has to be one that ParseAssignment has already looked
  // up.
  const FieldInfo& field = *FieldByKeyword(assignment.keyword);
  ApplyFieldValue(params, field, ConvertFieldValue(field, assignment.value));
}

int Show(const Invocation& invocation, std::ostream& out) {
  const LoadedFile file = LoadParameterFile(invocation.file, invocation.style);
  if (invocation.json) {
    out << ParametersJson(file, invocation.style);
    return 0;
  }
  PrintSet(file.params, out);
  for (const auto& keyword : file.missing) out << "missing=" << keyword << '\n';
  for (const auto& line : file.kept) out << "extra=" << line << '\n';
  return 0;
}

int Set(const Invocation& invocation, std::ostream& err) {
  // The JSON is read first, so that a usage error in it comes before any file is touched.
  std::vector<FieldAssignment> fromJson;
  if (invocation.jsonFile) {
    fromJson = JsonParameters(ReadJsonInput(*invocation.jsonFile), *invocation.jsonFile);
  }
  // Stays as constructed when no file exists, which is how set makes a new one.
  LoadedFile file;
  std::error_code error;
  // A path that cannot even be examined is read anyway, so that its failure is reported.
  if (std::filesystem::exists(file_system::NativePath(invocation.file), error) || error) {
    file = LoadParameterFile(invocation.file, invocation.style);
  }
  for (const FieldAssignment& assignment : fromJson) {
    ApplyFieldValue(file.params, *assignment.field, assignment.value);
  }
  // Applied after the JSON and in order, so the command line wins over the JSON and a later
  // assignment over an earlier one.
  for (const Assignment& assignment : invocation.assignments) Assign(file.params, assignment);
  // Checked on the final values, before the save, so a refusal leaves the file as it was.
  if (!PassesSaveChecks(file.params, err)) return 1;
  SaveParameterFile(file, invocation.file, invocation.style);
  return 0;
}

int Convert(const Invocation& invocation) {
  // The whole source is in memory before the target is written, so both may be the same path.
  LoadedFile file = LoadParameterFile(invocation.file, invocation.style);
  SaveParameterFile(file, invocation.target, OtherStyle(invocation.style));
  return 0;
}

}  // namespace

int RunCommand(const Invocation& invocation, std::ostream& out, std::ostream& err) {
  switch (invocation.command) {
    case Command::Show:
      return Show(invocation, out);
    case Command::Set:
      return Set(invocation, err);
    case Command::Convert:
      return Convert(invocation);
  }
  return 2;
}

}  // namespace velmor::cli
