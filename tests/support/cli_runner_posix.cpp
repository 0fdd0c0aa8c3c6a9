/*
 * Starts a program with posix_spawn, waits for it to end and hands back its exit status with what
 * it wrote. Both streams land in temporary files that are read back only after the wait. The other
 * runners are thin wrappers that choose the program or where its output goes.
 */
#include "tests/support/cli_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace {

std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const char* stdoutPath, const char* stdinPath) {
  // Output goes to files, so a large output cannot dead-lock on a full pipe.
  char outName[] = "/tmp/velmor-cli-out-XXXXXX";
  char errName[] = "/tmp/velmor-cli-err-XXXXXX";
  const int outFd = mkstemp(outName);
  const int errFd = mkstemp(errName);
  if (outFd < 0 || errFd < 0) throw std::runtime_error("mkstemp failed");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutPath) {
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    // With a stdoutPath this file gets no output, so result.out comes back empty.
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  }
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  if (stdinPath) posix_spawn_file_actions_addopen(&actions, 0, stdinPath, O_RDONLY, 0);
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  // The pointers reach into argv's strings, so argv must be complete before this loop and stay
  // unchanged until the spawn.
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_t pid;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, raw.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + program);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  waitpid(pid, &status, 0);

  CliResult result;
  // A program ended by a signal has no exit code and gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The child's descriptors share their offset with these, which leaves it at the end of the
  // output; without the rewind Drain would read nothing.
  lseek(outFd, 0, SEEK_SET);
  lseek(errFd, 0, SEEK_SET);
  result.out = Drain(outFd);
  result.err = Drain(errFd);
  unlink(outName);
  unlink(errName);
  return result;
}

CliResult RunCliIntoUnwritableOutput(const std::vector<std::string>& args) {
  // The device can be opened, but writing to it fails as on a full disk.
  return RunCli(args, "/dev/full");
}

CliResult RunBash(const std::string& script) {
  return RunProgram("/bin/bash", {"-c", script}, nullptr, nullptr);
}
