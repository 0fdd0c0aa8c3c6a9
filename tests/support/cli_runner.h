#pragma once

#include <string>
#include <vector>

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built velmor-cli with `args` and collects what it printed. With `stdoutPath` the
// standard output goes to that file instead (for instance /dev/full) and `out` stays empty;
// with `stdinPath` the standard input comes from that file.
CliResult RunCli(const std::vector<std::string>& args, const char* stdoutPath = nullptr,
                 const char* stdinPath = nullptr);
CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const char* stdoutPath = nullptr, const char* stdinPath = nullptr);

// Runs with a standard output that takes no byte: /dev/full, which reports a full disk, or on
// Windows a pipe whose reading end is closed already.
CliResult RunCliIntoUnwritableOutput(const std::vector<std::string>& args);

#ifdef _WIN32
// Runs with the standard output a pipe whose reading end is closed already.
CliResult RunCliIntoClosedPipe(const std::vector<std::string>& args);
#else
// Runs `script` with bash -c in the test's environment: there is no bash on Windows.
CliResult RunBash(const std::string& script);
#endif

// `text` in single quotes for a shell.
std::string ShellQuoted(const std::string& text);
