#include "cli/command_line.h"

#include "cli/field_values.h"
#include "params/file_values.h"
#include "params/parameter_fields.h"

namespace velmor::cli {

namespace {

Command ParseCommand(const std::string& word) {
  if (word == "show") return Command::Show;
  if (word == "set") return Command::Set;
  if (word == "convert") return Command::Convert;
  throw UsageError("unknown command '" + word + "'");
}

std::string OptionValue(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
  return args[++i];
}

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

}  // namespace

Invocation ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError("missing command");
  Invocation invocation;
  invocation.command = ParseCommand(args[0]);
  std::optional<std::string> to;
  std::vector<std::string> positional;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--formatted" && invocation.command != Command::Convert) {
      invocation.style = FileStyle::Formatted;
    } else if (arg == "--json" && invocation.command == Command::Show) {
      invocation.json = true;
    } else if (arg == "--json" && invocation.command == Command::Set) {
      invocation.jsonFile = OptionValue(args, i);
    } else if (arg == "--separator") {
      const std::string value = OptionValue(args, i);
      if (value.size() != 1) throw UsageError("--separator takes one character");
      invocation.separator = value[0];
    } else if (arg == "--to" && invocation.command == Command::Convert) {
      to = OptionValue(args, i);
      if (*to != "freeform" && *to != "formatted") {
        throw UsageError("--to takes freeform or formatted");
      }
    } else {
      throw UsageError("unknown option '" + arg + "'");
    }
  }

  switch (invocation.command) {
    case Command::Show:
      if (positional.size() != 1) throw UsageError("show takes one FILE");
      invocation.file = positional[0];
      break;
    case Command::Set:
      if (positional.size() < (invocation.jsonFile ? 1u : 2u)) {
        throw UsageError("set takes FILE and KEYWORD=VALUE..., or --json JSON_FILE and FILE");
      }
      invocation.file = positional[0];
      for (std::size_t i = 1; i < positional.size(); ++i) {
        invocation.assignments.push_back(ParseAssignment(positional[i]));
      }
      break;
    case Command::Convert:
      if (!to) throw UsageError("convert needs --to");
      if (positional.size() != 2) throw UsageError("convert takes SOURCE and TARGET");
      // The source is in the style that is not the target's.
      invocation.style = *to == "freeform" ? FileStyle::Formatted : FileStyle::Freeform;
      invocation.file = positional[0];
      invocation.target = positional[1];
      break;
  }
  return invocation;
}

}  // namespace velmor::cli
