/*
 * Turns the arguments after the program name into one ProgramCommandLine, or throws UsageError at
 * the first thing that does not fit. A single pass fills the fields and gathers the plain names;
 * the rules that tie options to each other are checked after it, so the options may come in any
 * order. Qt's options are recognised only to step over them, since main hands the untouched argv
 * to QApplication later.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmor {

const char* const kProgramHelp =
    "Usage: velmor [OPTION]... [FILE]\n"
    "  or:  velmor --plot DIR IMAGE [--run-dir RUNDIR] [--layer FILE[:LAYER] | --chart]\n"
    "Edit the run-parameter file of the Trenova optimiser.\n"
    "\n"
    "With FILE, the editor works in FILE's directory and opens FILE there; without it, it\n"
    "opens input.dat in the working directory.\n"
    "\n"
    "  -h, --help             display this help and exit\n"
    "      --version          output version information and exit\n"
    "      --plot DIR IMAGE   write the cost and boundary trade-off of the BLM sweep in DIR\n"
    "                         to IMAGE (.png or .svg) without a display, and exit\n"
    "      --run-dir RUNDIR   with --plot: where the sweep's runs ran, for a sweep copied\n"
    "                         from elsewhere (else the run directory its manifest records)\n"
    "      --layer FILE[:LAYER]  with --plot: draw the best solution of every setting on\n"
    "                         this planning unit layer instead (without it, on the layer the\n"
    "                         sweep records or the one beside its base file, if any)\n"
    "      --chart            with --plot: draw the chart even where the sweep has a layer\n"
    "\n"
    "Qt's own options, such as -style NAME or -platform NAME, are passed to Qt.\n";

const char* const kProgramUsage =
    "usage: velmor [--help] [--version] [FILE]\n"
    "       velmor --plot DIR IMAGE [--run-dir RUNDIR] [--layer FILE[:LAYER] | --chart]\n";

std::string ProgramVersionText() {
  return std::string("velmor ") + VELMOR_VERSION + "\n";
}

namespace {

// The options QApplication takes from the command line itself, with one dash or two.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "geometry"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount",   "nograb",
                                                      "dograb",  "qmljsdebugger", "sync"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The name of an option without its dashes and any "=VALUE".
std::string_view OptionName(std::string_view arg) {
  // Needs a non-empty argument; the parser passes on only those of two characters or more that
  // start with a dash. "-style=fusion" loses one character and "--style=fusion" two, so both give
  // "style".
  arg.remove_prefix(arg.size() > 1 && arg[1] == '-' ? 2 : 1);
  // Without a '=' find gives npos, and substr then takes the whole rest.
  return arg.substr(0, arg.find('='));
}

}  // namespace

ProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args) {
  ProgramCommandLine line;
  std::vector<std::string> files;
  bool optionsEnded = false;
  bool plot = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as file names. After "--" so does everything, even a
    // name that starts with a dash.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      line.action = ProgramCommandLine::Action::Help;
    } else if (arg == "--version") {
      // Help wins in either order: "--version --help" overwrites Version, and "--help --version"
      // leaves Help. The loop goes on after both, so a bad argument later still throws.
      if (line.action != ProgramCommandLine::Action::Help)
        line.action = ProgramCommandLine::Action::Version;
    } else if (arg == "--plot") {
      if (plot) throw UsageError("--plot given twice");
      // With three arguments and --plot first, i + 2 is 2 and both values exist; with two
      // arguments it throws. The values are taken as they stand, even when they start with a dash.
      if (i + 2 >= args.size()) throw UsageError("--plot needs DIR and IMAGE");
      plot = true;
      line.sweep = args[++i];
      line.image = args[++i];
    } else if (arg == "--run-dir") {
      if (line.runDir) throw UsageError("--run-dir given twice");
      if (i + 1 >= args.size()) throw UsageError("--run-dir needs a value");
      line.runDir = args[++i];
      if (line.runDir->empty()) throw UsageError("--run-dir takes a directory");
    } else if (arg == "--layer") {
      if (line.layer) throw UsageError("--layer given twice");
      if (i + 1 >= args.size()) throw UsageError("--layer needs a value");
      line.layer = args[++i];
      if (line.layer->empty()) throw UsageError("--layer takes a file");
    } else if (arg == "--chart") {
      line.chart = true;
    } else if (Contains(kQtFlags, OptionName(arg))) {
      // Qt's, and nothing follows it.
    } else if (Contains(kQtOptionsWithValue, OptionName(arg))) {
      // "-style=fusion" carries its value, while "-style fusion" has it in the next argument. That
      // one must be skipped too, or "fusion" would be taken for FILE.
      if (arg.find('=') == std::string::npos) {
        if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
        ++i;
      }
    } else {
      // The program's own options match only as whole words, so "--plot=DIR" ends here as well.
      throw UsageError("unknown option '" + arg + "'");
    }
  }
  if (files.size() > 1) throw UsageError("more than one FILE");
  // Checked only now because --plot may follow the options that depend on it.
  if (line.runDir && !plot) throw UsageError("--run-dir goes with --plot");
  if (line.layer && !plot) throw UsageError("--layer goes with --plot");
  if (line.chart && !plot) throw UsageError("--chart goes with --plot");
  if (line.chart && line.layer) throw UsageError("--chart draws no layer: give --layer or --chart");
  if (plot) {
    if (!files.empty()) throw UsageError("--plot takes no FILE");
    // Help or Version given along with --plot stays, so main prints its text and draws nothing.
    if (line.action == ProgramCommandLine::Action::Edit)
      line.action = ProgramCommandLine::Action::Plot;
    return line;
  }
  // Left unset when no name was given; main then starts on input.dat.
  if (!files.empty()) line.file = files.front();
  return line;
}

}  // namespace velmor
