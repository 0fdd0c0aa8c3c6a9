/*
 * Builds the bash completion by replacing placeholders in a template with text made from the
 * command table and the parameter tables. Helpers turn the commands into case branches and the
 * names into wrapped word lists, and CompletionScript collects the names, then fills one
 * placeholder after another in a single copy. A new command or option therefore reaches the
 * completion through its table entry alone.
 */
#include "cli/completion_script.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "cli/command_table.h"
#include "params/parameter_fields.h"
#include "params/trenova_keywords.h"
#include "sweep/sweep_lists.h"

namespace velmor::cli {

namespace {

// The words joined by blanks, a line broken before it would pass the 96th column.
std::string WordList(const std::vector<std::string_view>& words) {
  std::string list;
  std::size_t lineStart = 0;
  for (std::string_view word : words) {
    if (!list.empty()) {
      // The 1 is the blank before the word: after 90 characters a word of 5 makes 96 and stays,
      // one of 6 makes 97 and starts a new line.
      const bool full = list.size() - lineStart + 1 + word.size() > 96;
      list += full ? '\n' : ' ';
      if (full) lineStart = list.size();
    }
    list += word;
  }
  return list;
}

// The words of an option's value as the synopsis shows them: "freeform|formatted".
std::string Choices(std::string_view usage) {
  std::string words(usage);
  for (char& c : words) {
    if (c == '|') c = ' ';
  }
  return words;
}

// Gives the word that the template's logic gets as operands; a value without a case of its own
// counts as files.
const char* OperandsWord(Completes completes) {
  switch (completes) {
    case Completes::Directories:
      return "directories";
    case Completes::FileThenSetNames:
      return "set-names";
    case Completes::FileThenSweepNames:
      return "sweep-names";
    default:
      return "files";
  }
}

// One branch of `case $command` a command: its options, those that take a value, and what its
// operands are.
std::string CommandCases() {
  std::string cases;
  for (const CommandEntry* entry : Commands()) {
    std::string options;
    std::string valued;
    for (const OptionEntry& option : entry->options) {
      options += std::string(option.name) + ' ';
      // Only options with an argument count as valued. For convert this gives options='--separator
      // --to --help' and valued='--separator --to'.
      if (option.argument) valued += std::string(valued.empty() ? "" : " ") + option.name;
    }
    // No command lists --help among its own options, so it is added here; the blank after the last
    // option separates it.
    options += kCommandHelpOption.name;
    cases += "        " + std::string(entry->name) + ") options='" + options + "' valued='" +
             valued + "' operands=" + OperandsWord(entry->operandsComplete) + " ;;\n";
  }
  return cases;
}

// One branch of `case "$command $prev"` an option whose value the completion offers.
std::string ValueCases() {
  std::string cases;
  for (const CommandEntry* entry : Commands()) {
    for (const OptionEntry& option : entry->options) {
      std::string reply;
      switch (option.completes) {
        case Completes::Files:
          reply = "_velmor_cli_files";
          break;
        case Completes::Directories:
          reply = "_velmor_cli_directories";
          break;
        case Completes::Choices:
          // An option marked Choices must have a usage text, since Choices cannot take a null
          // pointer.
          reply = "_velmor_cli_reply -W '" + Choices(option.usage) + "' -- \"$cur\"";
          break;
        default:
          // This continues the loop over the options, so an option with nothing to offer gets no
          // branch.
          continue;
      }
      cases +=
          "            '" + std::string(entry->name) + ' ' + option.name + "') " + reply + " ;;\n";
    }
  }
  return cases;
}

// Replaces the first occurrence only. The closing '@' is part of the placeholder, which keeps
// @COMMANDS@ and @COMMAND_CASES@ apart.
void Fill(std::string& script, std::string_view placeholder, const std::string& text) {
  const std::size_t at = script.find(placeholder);
  if (at == std::string::npos) {
    throw std::invalid_argument("the completion script lacks " + std::string(placeholder));
  }
  script.replace(at, placeholder.size(), text);
}

}  // namespace

std::string CompletionScript(std::string_view script) {
  std::vector<std::string_view> commands;
  for (const CommandEntry* entry : Commands()) commands.push_back(entry->name);
  std::vector<std::string_view> keywords;
  std::vector<std::string_view> fields;
  for (const FieldInfo& field : DeclaredFields()) {
    keywords.push_back(field.keyword);
    fields.push_back(field.name);
  }
  // What sweep takes: its keywords of the set with their field names, then those of no field.
  const std::vector<std::string_view> swept = sweep::SweptKeywords();
  std::vector<std::string_view> sweepNames;
  std::vector<std::string_view> sweepFields;
  for (const FieldInfo& field : DeclaredFields()) {
    // Walking the declared fields and not the swept list keeps the names in declared order.
    if (std::find(swept.begin(), swept.end(), field.keyword) == swept.end()) continue;
    sweepNames.push_back(field.keyword);
    sweepFields.push_back(field.name);
  }
  sweepNames.insert(sweepNames.end(), sweepFields.begin(), sweepFields.end());
  for (const std::string_view keyword : swept) {
    if (FieldByKeyword(std::string(keyword)) == nullptr) sweepNames.push_back(keyword);
  }
  std::vector<std::string_view> others;
  for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
    // Keywords tied to a field are passed over here, because the keyword and field lists are made
    // from the fields.
    if (keyword.field == nullptr && keyword.keyword != kBoundaryModifierOtherName) {
      others.push_back(keyword.keyword);
    }
  }

  std::string filled(script);
  Fill(filled, "@PROGRAM_OPTIONS@",
       WordList({kProgramHelpOption.name, kProgramHelpOption.alias, kVersionOption.name}));
  Fill(filled, "@COMMANDS@", WordList(commands));
  Fill(filled, "@COMMAND_CASES@", CommandCases());
  Fill(filled, "@VALUE_CASES@", ValueCases());
  Fill(filled, "@KEYWORDS@", WordList(keywords));
  Fill(filled, "@FIELDS@", WordList(fields));
  Fill(filled, "@OTHER_KEYWORDS@", WordList(others));
  Fill(filled, "@SWEEP_NAMES@", WordList(sweepNames));
  return filled;
}

}  // namespace velmor::cli
