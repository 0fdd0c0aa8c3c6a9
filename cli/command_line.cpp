/*
 * Turns the arguments into an Invocation or throws UsageError; no file is opened here.
 * ParseCommandLine takes the command word first, because it decides which options are accepted,
 * then sorts the rest into options and positional arguments. Only after that scan does it check
 * the number of positionals and give them their roles, so options may stand before, between or
 * after them.
 */
#include "command_line.h"

#include "file_values.h"
#include "parameter_fields.h"

namespace velmor::cli {

const char* const kUsage =
    "usage: velmor-cli show    [--formatted] [--separator C] FILE\n"
    "       velmor-cli set     [--formatted] [--separator C] FILE KEYWORD=VALUE...\n"
    "       velmor-cli convert [--separator C] --to freeform|formatted SOURCE TARGET\n";

namespace {

Command ParseCommand(const std::string& word) {
  if (word == "show") return Command::Show;
  if (word == "set") return Command::Set;
  if (word == "convert") return Command::Convert;
  throw UsageError("unknown command '" + word + "'");
}

// Moves `i` on to the value, so that the caller's loop does not read it as an argument of its own.
// The next argument is taken whatever it looks like, even `--`.
std::string OptionValue(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw UsageError(args[i] + " needs a value");
  return args[++i];
}

Assignment ParseAssignment(const std::string& text) {
  // Only the first '=' splits: A=B=C gives keyword A and value B=C.
  const auto equals = text.find('=');
  if (equals == std::string::npos) throw UsageError("expected KEYWORD=VALUE, got '" + text + "'");
  Assignment assignment{text.substr(0, equals), text.substr(equals + 1)};
  const FieldInfo* field = FieldByKeyword(assignment.keyword);
  if (field == nullptr) throw UsageError("unknown keyword '" + assignment.keyword + "'");
  // Inside a stored string a CR or LF would end its line in the file and a Ctrl-Z the whole
  // file, so the file would read back as something else than was set.
  if (KindOf(*field) == ValueKind::String &&
      FileValueToString(assignment.value, field->capacity).find_first_of("\r\n\x1a") !=
          std::string::npos) {
    throw UsageError(assignment.keyword + " takes no CR, LF or Ctrl-Z inside its VALUE");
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
    // A lone `-` and words with one dash count as positional, as does everything after `--`, which
    // lets a FILE name begin with two dashes.
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--formatted" && invocation.command != Command::Convert) {
      invocation.formatted = true;
    } else if (arg == "--separator") {
      const std::string value = OptionValue(args, i);
      // Counted in bytes, so a character that UTF-8 writes in several is refused too, like an
      // empty value.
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
      if (positional.size() < 2) throw UsageError("set takes FILE and KEYWORD=VALUE...");
      invocation.file = positional[0];
      for (std::size_t i = 1; i < positional.size(); ++i) {
        invocation.assignments.push_back(ParseAssignment(positional[i]));
      }
      break;
    case Command::Convert:
      if (!to) throw UsageError("convert needs --to");
      if (positional.size() != 2) throw UsageError("convert takes SOURCE and TARGET");
      // The source is in the style that is not the target's.
      invocation.formatted = *to == "freeform";
      invocation.file = positional[0];
      invocation.target = positional[1];
      break;
  }
  return invocation;
}

}  // namespace velmor::cli
