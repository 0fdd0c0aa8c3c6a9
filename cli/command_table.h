#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

class ScannedArguments;

// What the bash completion offers for an option's value or for a command's operands.
enum class Completes {
  Nothing,
  Files,
  Directories,
  Choices,  // an option's value: the words of its `usage` between '|'
  // After the first file: the names `set` takes (every name show prints, and the keywords
  // Trenova reads beyond the set), or those `sweep` sweeps.
  FileThenSetNames,
  FileThenSweepNames,
};

// One option of a command. Its parsing, its line in the help, its part of the synopsis and
// its completion all follow from this.
struct OptionEntry {
  const char* name;                // "--out"
  const char* argument = nullptr;  // the value as help names it ("DIR"); none for a flag
  const char* alias = nullptr;     // a short name help shows before it ("-h")
  const char* help = "";           // its description, lines broken as help shows them
  const char* usage = nullptr;     // the value as the synopsis shows it, where not `argument`
  bool required = false;           // shown without brackets in the synopsis
  bool repeated = false;           // may be given more than once: "..." in the synopsis
  Completes completes = Completes::Nothing;
};

// The options several commands take, listed once more under the full help's "Options:".
inline constexpr OptionEntry kFormattedOption = {
    .name = "--formatted",
    .help = "the files are in the formatted (26-line) style; default:\nthe freeform style",
};
inline constexpr OptionEntry kSeparatorOption = {
    .name = "--separator",
    .argument = "C",
    .help =
        "the decimal separator for values read from files and for\n"
        "VALUE texts (default: the locale's, '.' when it has none);\n"
        "a value written with '.' always reads",
};
// Every command takes it; the companion answers it before the command runs.
inline constexpr OptionEntry kCommandHelpOption = {.name = "--help",
                                                   .help = "print this help and exit"};

// What the companion takes in place of a command.
inline constexpr OptionEntry kProgramHelpOption = {
    .name = "--help",
    .alias = "-h",
    .help = "print this help (after COMMAND: that command's) and exit",
};
inline constexpr OptionEntry kVersionOption = {.name = "--version",
                                               .help = "print the version and exit"};

// One command of the companion: how help shows it, what it takes and how it runs.
struct CommandEntry {
  const char* name;
  std::vector<OptionEntry> options;  // in the order the synopsis shows them
  const char* operands;              // what follows the options in the synopsis
  Completes operandsComplete;
  const char* summary;  // one line for the command list
  const char* help;     // what it does, before the lines of its options
  // The exit status when a file cannot be read or written or a value does not convert.
  int failureStatus;
  // Runs the command on its scanned arguments (throws UsageError for a command line that does
  // not fit). Failures of the core propagate; the caller reports them. Returns the exit status
  // of the other outcomes.
  int (*run)(const ScannedArguments& args, std::ostream& out, std::ostream& err);
};

// Every command, in the order help lists them.
const std::vector<const CommandEntry*>& Commands();

// The command named `name`, or nullptr.
const CommandEntry* FindCommand(std::string_view name);

// Whether `option` is one of the options several commands share.
bool IsSharedOption(const OptionEntry& option);

}  // namespace velmor::cli
