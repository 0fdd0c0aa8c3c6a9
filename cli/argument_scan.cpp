/*
 * Sorts a command's words in one pass into flags, option values and positional words, which the
 * accessors then look up. Whether an option takes a value is decided by its OptionEntry: one with
 * a null argument is a flag.
 */
#include "cli/argument_scan.h"

#include "cli/locale_separator.h"
#include "cli/shown_text.h"
#include "cli/usage_error.h"
#include "params/decimal_separator.h"

namespace velmor::cli {

ScannedArguments::ScannedArguments(const std::vector<std::string>& args,
                                   const std::vector<OptionEntry>& options) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" or a word such as "-5" is positional, and after "--" so is every word.
    if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      positional_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionEntry* spec = nullptr;
    for (const OptionEntry& option : options) {
      if (arg == option.name) spec = &option;
    }
    if (spec == nullptr) throw UsageError("unknown option '" + ShownValue(arg) + "'");
    if (spec->argument == nullptr) {
      flags_.insert(arg);
    } else {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      // The next word is taken as it stands, even one that starts with "--", and the increment
      // keeps the loop from reading it again.
      values_[arg].push_back(args[++i]);
    }
  }
}

std::optional<std::string> ScannedArguments::Value(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  // back() has an element here, because an entry is only created together with its first value.
  return found->second.back();
}

std::vector<std::string> ScannedArguments::Values(const std::string& name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return {};
  return found->second;
}

std::optional<char> ScannedArguments::Separator() const {
  const std::optional<std::string> value = Value("--separator");
  if (!value) return std::nullopt;
  // The size counts bytes, so an empty value and a character of several bytes are both refused.
  if (value->size() != 1) throw UsageError("--separator takes one character");
  return (*value)[0];
}

void UseSeparator(std::optional<char> separator) {
  SetDecimalSeparator(separator ? *separator : LocaleDecimalSeparator());
}

}  // namespace velmor::cli
