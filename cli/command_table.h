#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

// One command of the companion: how help shows it and how it runs.
struct CommandEntry {
  const char* name;
  const char* synopsis;  // its arguments, as the usage shows them after the name
  const char* summary;   // one line for the command list
  const char* help;      // the rest of its help: what it does, its own options
  // The exit status when a file cannot be read or written or a value does not convert.
  int failureStatus;
  // Parses the arguments after the name (throws UsageError) and runs the command. Failures of
  // the core propagate; the caller reports them. Returns the exit status of the other outcomes.
  int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

// Every command, in the order help lists them.
const std::vector<const CommandEntry*>& Commands();

// The command named `name`, or nullptr.
const CommandEntry* FindCommand(std::string_view name);

}  // namespace velmor::cli
