#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "params/file_style.h"

namespace velmor::cli {

// A command line that does not fit the companion's usage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Command { Show, Set, Convert };

struct Assignment {
  std::string keyword;
  std::string value;
};

struct Invocation {
  Command command = Command::Show;
  FileStyle style = FileStyle::Freeform;  // show, set: FILE's style; convert: SOURCE's
  std::optional<char> separator;          // --separator C
  std::string file;                       // show, set: FILE; convert: SOURCE
  std::string target;                     // convert: TARGET
  std::vector<Assignment> assignments;    // set
  bool json = false;                      // show --json
  std::optional<std::string> jsonFile;    // set --json JSON_FILE ("-": the standard input)
};

// Parses the arguments after the program name. Throws UsageError.
Invocation ParseCommandLine(const std::vector<std::string>& args);

}  // namespace velmor::cli
