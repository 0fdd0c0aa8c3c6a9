/*
 * Starts velmor-cli through RunProgram and quotes text for shell commands.
 */
#include "tests/support/cli_runner.h"

CliResult RunCli(const std::vector<std::string>& args, const char* stdoutPath,
                 const char* stdinPath) {
  return RunProgram(VELMOR_CLI, args, stdoutPath, stdinPath);
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // Closes the quotes, adds an escaped quote and reopens them: it's becomes 'it'\''s'.
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
