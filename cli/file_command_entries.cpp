#include "cli/file_command_entries.h"

#include "cli/argument_scan.h"
#include "cli/command_line.h"
#include "cli/commands.h"

namespace velmor::cli {

namespace {

int RunParsed(const char* name, const std::vector<std::string>& args, std::ostream& out,
              std::ostream& err) {
  std::vector<std::string> line{name};
  line.insert(line.end(), args.begin(), args.end());
  const Invocation invocation = ParseCommandLine(line);
  UseSeparator(invocation.separator);
  return RunCommand(invocation, out, err);
}

int RunShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunParsed("show", args, out, err);
}
int RunSet(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunParsed("set", args, out, err);
}
int RunConvert(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunParsed("convert", args, out, err);
}

}  // namespace

const CommandEntry kShowCommand = {
    "show",
    "[--formatted] [--separator C] [--json] FILE",
    "print every parameter of a file",
    "Prints one name=value line per parameter in the set's order (reals with '.',\n"
    "whatever the separator), then for a freeform file missing=KEYWORD for each\n"
    "keyword the file lacks that Trenova warns about, then extra=LINE for each\n"
    "line beyond Velmor's own layout (comments, foreign keywords, notes).\n"
    "\n"
    "--json            print one JSON object instead: \"style\", \"parameters\" (by\n"
    "                  KEYWORD in declared order; the formatted style: the 26 it\n"
    "                  holds), \"missing\" and \"extra\"; integers as JSON integers,\n"
    "                  reals as the shortest number that reads back the same,\n"
    "                  strings that are not UTF-8 read as Latin-1\n",
    1,
    RunShow,
};

const CommandEntry kSetCommand = {
    "set",
    "[--formatted] [--separator C] [--json JSON_FILE|-] FILE [KEYWORD=VALUE]...",
    "change parameters of a file, or make a new one",
    "Reads FILE when it exists (otherwise starts from an empty set), applies the\n"
    "assignments in order (KEYWORD is a file keyword such as BLM, NUMITNS or\n"
    "SCENNAME, exact case), checks the three values a save checks and writes FILE\n"
    "back in its style. A freeform write keeps the extra lines and writes the\n"
    "boundary and block-definition names only when they are set.\n"
    "\n"
    "--json JSON_FILE  apply the \"parameters\" of a show --json object first (from\n"
    "                  the standard input for -), in declared order; an unknown\n"
    "                  keyword or a value of the wrong JSON type is a usage error\n",
    1,
    RunSet,
};

const CommandEntry kConvertCommand = {
    "convert",
    "[--separator C] --to freeform|formatted SOURCE TARGET",
    "write a file in the other style",
    "Reads SOURCE in the other style and writes TARGET in the --to style; SOURCE\n"
    "and TARGET may be the same file.\n"
    "\n"
    "--to STYLE        the style to write: freeform or formatted\n",
    1,
    RunConvert,
};

}  // namespace velmor::cli
