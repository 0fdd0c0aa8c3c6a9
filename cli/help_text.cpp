/*
 * Builds the texts printed for help, usage errors and the version, and returns them as strings
 * without printing anything. Usage lines, summaries and option descriptions come from the entries
 * that Commands() returns, in that order, so each text follows the command table; the lines for
 * help itself and for the program's own options are added by hand. Small helpers lay out one
 * option, one synopsis or one padded name, and the public functions join their results.
 * Indentation comes last, over a whole finished block, so the helpers count their columns from
 * zero.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <cstring>

#ifndef VELMOR_VERSION
#error "VELMOR_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace velmor::cli {

namespace {

constexpr const char* kProgram = "velmor-cli";

constexpr const char* kIntroduction =
    "Reads, writes, converts, sweeps and compares the run-parameter files of the\n"
    "Trenova optimiser, over the parameter core of the Velmor editor, and reads\n"
    "what Trenova wrote for a sweep's runs.\n";

constexpr const char* kExitStatus =
    "\nExits 0 on success, 1 when a file cannot be read or written, a value does not\n"
    "convert or the checks refuse a save (messages on stderr, nothing on stdout, no\n"
    "file written), 2 on a usage error; diff exits as diff(1) does: 0 when the files\n"
    "agree, 1 when they differ, 2 when a file cannot be read or on a usage error.\n";

// Each line two blanks in, as help lays out everything under a heading.
std::string Indented(const std::string& text) {
  // Blank lines stay empty instead of gaining trailing blanks, and a last line without a newline
  // gets one: "a\n\nb" becomes "  a\n\n  b\n".
  std::string indented;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end > begin) indented += "  ";
    indented.append(text, begin, end - begin);
    indented += '\n';
    begin = end + 1;
  }
  return indented;
}

// Where an option's description starts.
constexpr std::size_t kDescriptionColumn = 18;

// An option's lines: the option and its value at the start, its description from the
// description column (on a line of its own after an option too long to leave room).
std::string OptionLines(const OptionEntry& option) {
  std::string label = option.alias ? std::string(option.alias) + ", " + option.name : option.name;
  if (option.argument) label += std::string(" ") + option.argument;
  std::string text = label;
  // At least two blanks must part label and description: a label of 16 characters still shares the
  // line, one of 17 puts the description on the next.
  if (label.size() + 2 > kDescriptionColumn) {
    text += '\n' + std::string(kDescriptionColumn, ' ');
  } else {
    text += std::string(kDescriptionColumn - label.size(), ' ');
  }
  // A description may hold several lines; each newline is followed by the same 18 blanks, so the
  // later lines start under the first.
  for (const char* at = option.help; *at != '\0'; ++at) {
    text += *at;
    if (*at == '\n') text += std::string(kDescriptionColumn, ' ');
  }
  return text + '\n';
}

// The lines of the command's options that are its own, or of those it shares with others.
std::string OptionLines(const CommandEntry& entry, bool shared) {
  std::string text;
  for (const OptionEntry& option : entry.options) {
    if (IsSharedOption(option) == shared) text += OptionLines(option);
  }
  return text;
}

// What the synopsis shows after the command's name.
std::string Arguments(const CommandEntry& entry) {
  std::string text;
  for (const OptionEntry& option : entry.options) {
    // An option's usage text, where it has one, replaces its argument name here, while OptionLines
    // keeps showing the argument. An optional, repeated option --x with the value V comes out as
    // "[--x V]... ", a required single one as "--x V ".
    std::string shown = option.name;
    const char* value = option.usage ? option.usage : option.argument;
    if (value) shown += std::string(" ") + value;
    text += (option.required ? shown : '[' + shown + ']') + (option.repeated ? "... " : " ");
  }
  return text + entry.operands;
}

std::string Synopsis(const CommandEntry& entry) {
  return std::string(kProgram) + ' ' + entry.name + ' ' + Arguments(entry);
}

// The command's description, then the lines of its own options after a blank line.
std::string Described(const CommandEntry& entry) {
  // The blank line appears only when the help text ends in a newline of its own; the one added
  // here then makes it.
  const std::string own = OptionLines(entry, false);
  return own.empty() ? entry.help : std::string(entry.help) + '\n' + own;
}

std::size_t NameWidth() {
  // Starts from "help" because its row is added by hand, outside the loops over the table.
  std::size_t width = std::strlen("help");
  for (const CommandEntry* entry : Commands()) width = std::max(width, std::strlen(entry->name));
  return width;
}

// The width must be no less than the name's length, or the unsigned subtraction wraps round to a
// huge count; callers take it from NameWidth.
std::string Padded(const char* name, std::size_t width) {
  return name + std::string(width - std::strlen(name), ' ');
}

}  // namespace

std::string FullHelp() {
  std::string text;
  // Both leads are seven characters long, so the program's name starts in the same column on every
  // usage line.
  const char* lead = "Usage: ";
  for (const CommandEntry* entry : Commands()) {
    text += lead + Synopsis(*entry) + '\n';
    lead = "  or:  ";
  }
  text += std::string(lead) + kProgram + " help [COMMAND]\n";
  text += std::string(lead) + kProgram + " --help | -h | --version\n";
  text += kIntroduction;
  text += kExitStatus;

  std::string commands;
  const std::size_t width = NameWidth() + 2;
  for (const CommandEntry* entry : Commands()) {
    commands += Padded(entry->name, width) + entry->summary + '\n';
  }
  commands += Padded("help", width) + "print this help, or one command's\n";
  text += "\nCommands:\n" + Indented(commands);
  // Described leaves out the options that IsSharedOption accepts, so a shared option is described
  // in the full help only if it is listed here.
  text += "\nOptions:\n" + Indented(OptionLines(kFormattedOption) + OptionLines(kSeparatorOption) +
                                    OptionLines(kProgramHelpOption) + OptionLines(kVersionOption));
  for (const CommandEntry* entry : Commands()) {
    text += '\n' + std::string(entry->name) + ":\n" + Indented(Described(*entry));
  }
  text += "\nRun 'velmor-cli help COMMAND' for one command's help alone.\n";
  return text;
}

std::string CommandHelp(const CommandEntry& entry) {
  // Every option after a blank line, the command's own first.
  const std::string text = std::string(entry.help) + '\n' + OptionLines(entry, false) +
                           OptionLines(entry, true) + OptionLines(kCommandHelpOption);
  // Summaries are stored as they read in the command list, starting with a lower-case ASCII letter
  // and without a full stop: "print x" becomes "Print x." The arithmetic on the first character is
  // right for such a letter only.
  return "Usage: " + Synopsis(entry) + '\n' + char(entry.summary[0] - 'a' + 'A') +
         (entry.summary + 1) + ".\n\n" + Indented(text);
}

std::string UsageText() {
  // One blank follows the longest name, which lines up the arguments: with a longest name of 7 the
  // width is 8, and "set" gets five blanks.
  const std::size_t width = NameWidth() + 1;
  std::string text;
  const char* lead = "usage: ";
  for (const CommandEntry* entry : Commands()) {
    text +=
        std::string(lead) + kProgram + ' ' + Padded(entry->name, width) + Arguments(*entry) + '\n';
    lead = "       ";
  }
  text += std::string(lead) + kProgram + ' ' + Padded("help", width) +
          "[COMMAND] | --help | --version\n";
  return text;
}

std::string UsageText(const CommandEntry& entry) {
  return "usage: " + Synopsis(entry) + '\n';
}

std::string VersionText() {
  return std::string(kProgram) + ' ' + VELMOR_VERSION + '\n';
}

}  // namespace velmor::cli
