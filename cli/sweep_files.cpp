/*
 * Builds the shell text of a sweep: the quoted job lines and the Slurm script that picks one of
 * them by number and runs it. The two meet in TRENOVA_THREADS, which the script exports and the
 * job line reads.
 */
#include "cli/sweep_files.h"

#include <filesystem>

#include "params/file_system.h"

namespace velmor::cli {

// Inside single quotes a shell has no escape, so a quote closes the string, adds an escaped quote
// and reopens it: it's becomes 'it'\''s'. Empty text gives ''.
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

// The && keeps the program from starting in the wrong directory when cd fails. The variables stay
// outside ShellQuoted, so they expand when the job runs.
std::string JobLine(const std::string& runDirectory, const std::string& file) {
  return "cd " + ShellQuoted(runDirectory) +
         " && OMP_NUM_THREADS=${TRENOVA_THREADS:-1} \"${TRENOVA:-trenova}\" " + ShellQuoted(file) +
         '\n';
}

// The result goes unquoted into an #SBATCH line, so blanks and shell characters must not survive:
// "my run(2).dat" gives "my-run-2-".
std::string JobName(const std::string& baseFile) {
  std::string name;
  for (const char c : file_system::CoreName(file_system::NativePath(baseFile).stem())) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-' || c == '+' || c == '_';
    name += kept ? c : '-';
  }
  return name.empty() ? "sweep" : name;
}

std::string SbatchScript(const std::string& jobName, std::size_t runs,
                         const std::string& jobsFile) {
  const std::string count = std::to_string(runs);
  return "#!/bin/bash\n"
         "# Slurm job array of a Velmor sweep: task I runs line I of jobs.txt.\n"
         "# Submit with: sbatch sweep.sbatch. Slurm takes task numbers below its MaxArraySize\n"
         "# only (1001 unless configured otherwise): submit a larger sweep in parts, for instance\n"
         "#   sbatch --array=1-1000 sweep.sbatch\n"
         "#   SWEEP_TASK_OFFSET=1000 sbatch --array=1-1000 sweep.sbatch   (lines 1001-2000)\n"
         "#SBATCH --job-name=" +
         jobName +
         "\n"
         "#SBATCH --array=1-" +
         count +
         "\n"
         "#SBATCH --ntasks=1\n"
         "#SBATCH --cpus-per-task=1\n"
         "set -eu\n"
         "jobs=" +
         ShellQuoted(jobsFile) +
         "\n"
         "task=${SLURM_ARRAY_TASK_ID:-}\n"
         "offset=${SWEEP_TASK_OFFSET:-0}\n"
         "case $task$offset in\n"
         "  *[!0-9]*) echo \"sweep.sbatch: SLURM_ARRAY_TASK_ID '$task' or SWEEP_TASK_OFFSET "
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
         "# One thread for each CPU Slurm gave the task, unless TRENOVA_THREADS says otherwise.\n"
         "export TRENOVA_THREADS=\"${TRENOVA_THREADS:-${SLURM_CPUS_PER_TASK:-1}}\"\n"
         "exec bash -c \"$(sed -n \"${line_number}p\" \"$jobs\")\"\n";
}

}  // namespace velmor::cli
