/*
 * Builds the help, usage and version texts from the command table, so the listings follow its
 * entries and their order. The help command is added by hand after them. Blocks are first put
 * together flush left and then shifted as a whole by Indented. The synopsis does double duty: it
 * is printed, and it is searched to find which shared options a command's help describes.
 */
#include "cli/help_text.h"

#include <algorithm>
#include <cstring>

#ifndef VELMOR_VERSION
#error "VELMOR_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace velmor::cli {

namespace {

// FullHelp's closing line spells this name out as well, so a rename has to touch both.
constexpr const char* kProgram = "velmor-cli";

constexpr const char* kIntroduction =
    "Reads, writes, converts, sweeps and compares the run-parameter files of the\n"
    "Trenova optimiser, over the parameter core of the Velmor editor, and reads\n"
    "what Trenova wrote for a sweep's runs.\n";

// Option lines as the commands' help texts write them: the option at the start, its
// description from column 18.
constexpr const char* kFormattedOption =
    "--formatted       the files are in the formatted (26-line) style; default:\n"
    "                  the freeform style\n";
constexpr const char* kSeparatorOption =
    "--separator C     the decimal separator for values read from files and for\n"
    "                  VALUE texts (default: the locale's, '.' when it has none);\n"
    "                  a value written with '.' always reads\n";
constexpr const char* kHelpOptions =
    "-h, --help        print this help (after COMMAND: that command's) and exit\n"
    "--version         print the version and exit\n";

// The leading newline leaves a blank line between this and the introduction that FullHelp puts
// before it.
constexpr const char* kExitStatus =
    "\nExits 0 on success, 1 when a file cannot be read or written, a value does not\n"
    "convert or the checks refuse a save (messages on stderr, nothing on stdout, no\n"
    "file written), 2 on a usage error; diff exits as diff(1) does: 0 when the files\n"
    "agree, 1 when they differ, 2 when a file cannot be read or on a usage error.\n";

// Each line two blanks in, as help lays out everything under a heading.
std::string Indented(const std::string& text) {
  std::string indented;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    // A last line without a newline still counts as a line and gets one: "ab\ncd" becomes "  ab\n
    // cd\n".
    if (end == std::string::npos) end = text.size();
    // Empty lines get no blanks, so the output carries no trailing ones.
    if (end > begin) indented += "  ";
    indented.append(text, begin, end - begin);
    indented += '\n';
    begin = end + 1;
  }
  return indented;
}

// The options shared by several commands that this command takes.
std::string SharedOptions(const CommandEntry& entry) {
  std::string text;
  // A plain text search in the synopsis: an option left out there is left out of the command's
  // help too.
  if (std::strstr(entry.synopsis, "--formatted")) text += kFormattedOption;
  if (std::strstr(entry.synopsis, "--separator")) text += kSeparatorOption;
  return text;
}

std::string Synopsis(const CommandEntry& entry) {
  // The first operand has to be a std::string, since adding a char to a const char* would move the
  // pointer.
  return std::string(kProgram) + ' ' + entry.name + ' ' + entry.synopsis;
}

std::size_t NameWidth() {
  // Starts from "help" because the listings print that name beside those of the table.
  std::size_t width = std::strlen("help");
  for (const CommandEntry* entry : Commands()) width = std::max(width, std::strlen(entry->name));
  return width;
}

std::string Padded(const char* name, std::size_t width) {
  // The width must be at least the name's length, as the subtraction is unsigned and would wrap.
  // Callers take it from NameWidth, which covers each name they pad; "help" at width 9 gets five
  // blanks.
  return name + std::string(width - std::strlen(name), ' ');
}

}  // namespace

std::string FullHelp() {
  std::string text;
  // Both leads are seven characters long, so the program name stands in the same column on each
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
  // Two more than the longest name, so even that one stands clear of its summary.
  const std::size_t width = NameWidth() + 2;
  for (const CommandEntry* entry : Commands()) {
    commands += Padded(entry->name, width) + entry->summary + '\n';
  }
  commands += Padded("help", width) + "print this help, or one command's\n";
  text += "\nCommands:\n" + Indented(commands);
  text +=
      "\nOptions:\n" + Indented(std::string(kFormattedOption) + kSeparatorOption + kHelpOptions);
  for (const CommandEntry* entry : Commands()) {
    text += '\n' + std::string(entry->name) + ":\n" + Indented(entry->help);
  }
  text += "\nRun 'velmor-cli help COMMAND' for one command's help alone.\n";
  return text;
}

std::string CommandHelp(const CommandEntry& entry) {
  // An option counts as the command's own only where "--" follows a newline, so a mention within a
  // sentence does not suppress the blank line.
  std::string text = entry.help;
  // The options come after a blank line, as those of the command's own do.
  if (std::strstr(entry.help, "\n--") == nullptr) text += '\n';
  text += SharedOptions(entry) + "--help            print this help and exit\n";
  // The summary is stored without a capital or full stop, as the command list shows it. The
  // arithmetic makes 'p' (112 - 97 + 65 = 80) into 'P' and is right only for a lower-case ASCII
  // letter, so each summary must start with one.
  return "Usage: " + Synopsis(entry) + '\n' + char(entry.summary[0] - 'a' + 'A') +
         (entry.summary + 1) + ".\n\n" + Indented(text);
}

std::string UsageText() {
  const std::size_t width = NameWidth() + 1;
  std::string text;
  const char* lead = "usage: ";
  for (const CommandEntry* entry : Commands()) {
    // The names are padded here so that the synopses line up, which the usage lines of FullHelp do
    // not do.
    text +=
        std::string(lead) + kProgram + ' ' + Padded(entry->name, width) + entry->synopsis + '\n';
    lead = "       ";
  }
  text += std::string(lead) + kProgram + ' ' + Padded("help", width) +
          "[COMMAND] | --help | --version\n";
  return text;
}

std::string VersionText() {
  return std::string(kProgram) + ' ' + VELMOR_VERSION + '\n';
}

}  // namespace velmor::cli
