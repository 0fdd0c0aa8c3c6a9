#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

// The text in single quotes for a POSIX shell: every byte literal, a quote as '\''.
std::string ShellQuoted(std::string_view text);

// One line of jobs.txt: runs Trenova on `file` (relative to `runDirectory`) from there.
std::string JobLine(const std::string& runDirectory, const std::string& file);

// The Slurm job-array script whose task I runs line I of `jobsFile` (an absolute path).
std::string SbatchScript(const std::string& jobName, std::size_t runs, const std::string& jobsFile);

// A job name for Slurm from the base file's name.
std::string JobName(const std::string& baseFile);

}  // namespace velmor::cli
