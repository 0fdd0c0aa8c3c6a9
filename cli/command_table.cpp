/*
 * Gathers the entries that the command files define into one table and finds an entry by its exact
 * name.
 */
#include "cli/command_table.h"

#include <cstring>

#include "cli/check_command.h"
#include "cli/diff_command.h"
#include "cli/file_command_entries.h"
#include "cli/results_command.h"
#include "cli/sweep_command.h"

namespace velmor::cli {

const std::vector<const CommandEntry*>& Commands() {
  // Only addresses are stored, so no entry is copied into the table.
  static const std::vector<const CommandEntry*> table = {
      &kShowCommand,  &kSetCommand,     &kConvertCommand, &kCheckCommand,
      &kSweepCommand, &kResultsCommand, &kDiffCommand,
  };
  return table;
}

const CommandEntry* FindCommand(std::string_view name) {
  for (const CommandEntry* entry : Commands()) {
    if (name == entry->name) return entry;
  }
  return nullptr;
}

bool IsSharedOption(const OptionEntry& option) {
  // Commands hold copies of the shared options, so the names' text is compared and not the
  // addresses.
  return std::strcmp(option.name, kFormattedOption.name) == 0 ||
         std::strcmp(option.name, kSeparatorOption.name) == 0;
}

}  // namespace velmor::cli
