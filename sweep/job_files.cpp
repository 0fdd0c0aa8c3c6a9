/*
 * Builds the text that runs a sweep from a shell or as a Slurm job array: one command line for
 * each run, and a batch script that picks a line by its number and hands it to bash. Paths in
 * commands go through ShellQuoted, while the default program goes through DefaultWordText because
 * it sits inside a double-quoted ${...:-...}. The script finds a run by line number alone, so the
 * job list must hold one run a line, in run order, with nothing between.
 */
#include "sweep/job_files.h"

#include <filesystem>

#include "params/file_system.h"

namespace velmor::sweep {

// Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped quote
// and opens it again: it's becomes 'it'\''s'. Empty text gives '', which is still one argument.
std::string ShellQuoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// For example, a$b} becomes a\$b\}, so the shell neither expands $b nor ends the default at the
// brace.
std::string DefaultWordText(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\' || c == '"' || c == '$' || c == '`' || c == '}') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// The group after && runs only if cd succeeds; otherwise no log or status file is written. s=$?
// has to follow the program at once, as the next command replaces $?. A status of 137 is written
// as "signal 9", one of 2 as "exit 2".
std::string JobLine(const JobPaths& paths, const std::string& program) {
  // A shell reports a run that a signal ended as 128 + the signal's number. The last command
  // gives the line the run's status without ending a shell that runs the lines one by one.
  return "cd " + ShellQuoted(paths.runDirectory) +
         " && { OMP_NUM_THREADS=${TRENOVA_THREADS:-1} \"${TRENOVA:-" + DefaultWordText(program) +
         "}\" " + ShellQuoted(paths.file) + " > " + ShellQuoted(paths.logStem + ".log") +
         " 2>&1; s=$?; if [ $s -gt 128 ]; then echo \"signal $((s - 128))\"; else echo \"exit "
         "$s\"; fi > " +
         ShellQuoted(paths.logStem + ".status") + "; (exit $s); }\n";
}

// The extension is dropped and each byte outside the kept set becomes '-', so "my run.dat" gives
// "my-run". An empty result falls back to "sweep".
std::string JobName(const std::string& baseFile) {
  std::string name;
  for (const char c : file_system::CoreName(file_system::NativePath(baseFile).stem())) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '+' || c == '_';
    name += kept ? c : '-';
  }
  return name.empty() ? "sweep" : name;
}

namespace {

// Slurm's own output in `dir` on an #SBATCH line: a '%' of the path is no pattern
// character, and a blank needs quotes.
std::string SbatchOutput(const std::string& dir) {
  // The directory's own '%' is doubled before the file pattern is added, so %A (the array job) and
  // %a (the task) still expand: "/a%b c" gives "/a%%b c/slurm-%A_%a.out", in quotes for its blank.
  std::string text;
  for (const char c : dir) {
    if (c == '%') text += '%';
    text += c;
  }
  text += "/slurm-%A_%a.out";
  return text.find_first_of(" \t") == std::string::npos ? text : '"' + text + '"';
}

}  // namespace

std::string SbatchScript(const SbatchSettings& settings) {
  // The count serves as the end of the array range and as the upper limit of the line number,
  // which an offset could otherwise exceed.
  const std::string count = std::to_string(settings.runs);
  std::string options;
  for (const std::string& option : settings.options) options += "#SBATCH " + option + '\n';
  return "#!/bin/bash\n"
         "# Slurm job array of a Velmor sweep: task I runs line I of jobs.txt.\n"
         "# Submit with: sbatch sweep.sbatch [OFFSET [PROGRAM]]. OFFSET (or SWEEP_TASK_OFFSET)\n"
         "# is added to the task number, PROGRAM (or TRENOVA) is Trenova's path: arguments reach\n"
         "# the task also under --export=NONE. Slurm takes task numbers below its MaxArraySize\n"
         "# only (1001 unless configured otherwise): submit a larger sweep in parts, for instance\n"
         "#   sbatch --array=1-1000 sweep.sbatch\n"
         "#   sbatch --array=1-1000 sweep.sbatch 1000   (lines 1001-2000)\n"
         "#SBATCH --job-name=" +
         settings.jobName +
         "\n"
         "#SBATCH --array=1-" +
         count +
         "\n"
         "#SBATCH --ntasks=1\n"
         "#SBATCH --cpus-per-task=1\n"
         "#SBATCH --output=" +
         SbatchOutput(settings.logsDir) + "\n" + options +
         "set -eu\n"
         "jobs=" +
         ShellQuoted(settings.jobsFile) +
         "\n"
         "task=${SLURM_ARRAY_TASK_ID:-}\n"
         "offset=${1:-${SWEEP_TASK_OFFSET:-0}}\n"
         "export TRENOVA=\"${2:-${TRENOVA:-" +
         DefaultWordText(settings.program) +
         "}}\"\n"
         "case $task$offset in\n"
         "  *[!0-9]*) echo \"sweep.sbatch: SLURM_ARRAY_TASK_ID '$task' or the offset "
         "'$offset' is no number\" >&2; exit 2 ;;\n"
         "esac\n"
         "if [ -z \"$task\" ]; then\n"
         "  echo 'sweep.sbatch: no SLURM_ARRAY_TASK_ID: submit it with sbatch' >&2\n"
         "  exit 2\n"
         "fi\n"
         "line_number=$((10#$task + 10#$offset))\n"
         "if [ \"$line_number\" -lt 1 ] || [ \"$line_number\" -gt " +
         count +
         " ]; then\n"
         "  echo \"sweep.sbatch: no run $line_number in $jobs\" >&2\n"
         "  exit 2\n"
         "fi\n"
         "line=$(sed -n \"${line_number}p\" \"$jobs\")\n"
         "if [ -z \"$line\" ]; then\n"
         "  echo \"sweep.sbatch: line $line_number of $jobs is empty or missing: it changed "
         "after the sweep\" >&2\n"
         "  exit 2\n"
         "fi\n"
         "# One thread for each CPU Slurm gave the task, unless TRENOVA_THREADS says otherwise.\n"
         "export TRENOVA_THREADS=\"${TRENOVA_THREADS:-${SLURM_CPUS_PER_TASK:-1}}\"\n"
         "exec bash -c \"$line\"\n";
}

}  // namespace velmor::sweep
