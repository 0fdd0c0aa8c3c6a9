#include "commands.h"

#include <filesystem>
#include <sstream>
#include <type_traits>

#include "file_values.h"
#include "parameter_fields.h"
#include "parameter_file.h"
#include "params/file_system.h"
#include "save_checks.h"
#include "value_text.h"

namespace velmor::cli {

namespace {

void PrintSet(const TRunParameters& params, std::ostream& out) {
  for (const FieldInfo& field : DeclaredFields()) {
    out << field.name << '=';
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(params.*member)>;
          if constexpr (std::is_same_v<Value, double>) {
            out << RealToFieldText(params.*member, '.');
          } else if constexpr (std::is_same_v<Value, std::int32_t>) {
            out << IntToFileText(params.*member);
          } else {
            out << params.*member;
          }
        },
        field.member);
    out << '\n';
  }
}

void Assign(TRunParameters& params, const Assignment& assignment) {
  const FieldInfo& field = *FieldByKeyword(assignment.keyword);
  std::visit(
      [&](auto member) {
        using Value = std::remove_cvref_t<decltype(params.*member)>;
        if constexpr (std::is_same_v<Value, double>) {
          params.*member = FileValueToReal(assignment.value);
        } else if constexpr (std::is_same_v<Value, std::int32_t>) {
          params.*member = FileValueToInt(assignment.value);
        } else {
          params.*member = FileValueToString(assignment.value, field.capacity);
        }
      },
      field.member);
}

// The checks a save makes; prints each refusal, then the count.
bool Validate(const TRunParameters& params, std::ostream& err) {
  int errors = 0;
  for (const auto& refusal : {CheckBoundaryModifier(params.blm), CheckIterations(params.iterations),
                              CheckRepeats(params.repeats)}) {
    if (refusal) {
      err << *refusal << '\n';
      ++errors;
    }
  }
  if (errors == 0) return true;
  err << ErrorCountMessage(errors) << '\n';
  return false;
}

int Show(const Invocation& invocation, std::ostream& out) {
  const LoadedFile file = LoadParameterFile(invocation.file, invocation.formatted);
  PrintSet(file.params, out);
  for (const auto& keyword : file.missing) out << "missing=" << keyword << '\n';
  for (const auto& line : file.kept) out << "extra=" << line << '\n';
  return 0;
}

int Set(const Invocation& invocation, std::ostream& err) {
  LoadedFile file;
  std::error_code error;
  // A path that cannot even be examined is read anyway, so that its failure is reported.
  if (std::filesystem::exists(file_system::NativePath(invocation.file), error) || error) {
    file = LoadParameterFile(invocation.file, invocation.formatted);
  }
  for (const Assignment& assignment : invocation.assignments) Assign(file.params, assignment);
  if (!Validate(file.params, err)) return 1;
  SaveParameterFile(file, invocation.file, invocation.formatted);
  return 0;
}

int Convert(const Invocation& invocation) {
  LoadedFile file = LoadParameterFile(invocation.file, invocation.formatted);
  SaveParameterFile(file, invocation.target, !invocation.formatted);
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
