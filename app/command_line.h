#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmor {

// A command line that does not fit the program's usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ProgramCommandLine {
  enum class Action { Edit, Help, Version, Plot };
  Action action = Action::Edit;
  std::optional<std::string> file;    // Edit: the parameter file to start on
  std::string sweep;                  // Plot: the sweep's directory
  std::string image;                  // Plot: the image to write, .png or .svg
  std::optional<std::string> runDir;  // Plot: where the runs ran, if not where the manifest says
  std::optional<std::string> layer;   // Plot: FILE[:LAYER], the planning unit layer to draw on
  bool chart = false;                 // Plot: the chart, whatever layer the sweep has
};

// Parses the arguments after the program name, before any window or the application exists.
// Qt's own options (-style, -platform, ...) are passed over, with their values, for the
// application to take. Throws UsageError.
ProgramCommandLine ParseProgramCommandLine(const std::vector<std::string>& args);

// What --help and --version print, and the short usage after a usage error.
extern const char* const kProgramHelp;
extern const char* const kProgramUsage;
std::string ProgramVersionText();

}  // namespace velmor
