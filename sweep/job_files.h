#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::sweep {

// The text in single quotes for a POSIX shell: every byte literal, a quote as '\''.
std::string ShellQuoted(std::string_view text);
// The text as a POSIX shell reads it as WORD of "${NAME:-WORD}": '\', '"', '$', '`' and the '}'
// that would end WORD escaped.
std::string DefaultWordText(std::string_view text);

// Where one run's line of jobs.txt works, each path but the run directory relative to it.
struct JobPaths {
  std::string runDirectory;
  std::string file;     // the run's parameter file
  std::string logStem;  // its logs without ".log" and ".status"
};

// One line of jobs.txt: runs Trenova on the file from the run directory, its screen output to
// LOGSTEM.log and how it ended ("exit N" or "signal N") to LOGSTEM.status; the line's status is
// the run's. TRENOVA names the program (`program` when unset), TRENOVA_THREADS its threads.
std::string JobLine(const JobPaths& paths, const std::string& program);

// What the Slurm job-array script of a sweep needs.
struct SbatchSettings {
  std::string jobName;
  std::size_t runs = 0;
  std::string jobsFile;              // absolute
  std::string logsDir;               // absolute: Slurm's own output goes there
  std::string program;               // the default of TRENOVA
  std::vector<std::string> options;  // more #SBATCH lines
};

// The Slurm job-array script whose task I runs line I (plus the offset) of the job list.
std::string SbatchScript(const SbatchSettings& settings);

// A job name for Slurm from the base file's name.
std::string JobName(const std::string& baseFile);

}  // namespace velmor::sweep
