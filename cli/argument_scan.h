#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/command_table.h"

namespace velmor::cli {

// A command's arguments split into its options and its positional words, by the companion's
// rules: a word of two or more characters that starts with "--" is an option, "--" ends the
// options, a later option of the same name wins. Throws UsageError for an unknown option or
// a missing value.
class ScannedArguments {
 public:
  ScannedArguments(const std::vector<std::string>& args, const std::vector<OptionEntry>& options);

  bool Flag(const std::string& name) const { return flags_.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;
  // Every value of an option that may be repeated, in the order given.
  std::vector<std::string> Values(const std::string& name) const;
  // --separator C, checked to be one character.
  std::optional<char> Separator() const;
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  std::set<std::string> flags_;
  std::map<std::string, std::vector<std::string>> values_;
  std::vector<std::string> positional_;
};

// Makes `separator` (the locale's when there is none) the decimal separator for the values
// that the command reads.
void UseSeparator(std::optional<char> separator);

}  // namespace velmor::cli
