#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor::cli {

// The text in single quotes for a POSIX shell: every byte literal, a quote as '\''.
std::string ShellQuoted(std::string_view text);

// A field of a TSV row: backslash, tab, LF and CR written as \\, \t, \n and \r.
std::string TsvField(std::string_view text);
std::string TsvFieldText(std::string_view field);  // the reverse

// One line of jobs.txt: runs Trenova on `file` (relative to `runDirectory`) from there.
std::string JobLine(const std::string& runDirectory, const std::string& file);

// The Slurm job-array script whose task I runs line I of `jobsFile` (an absolute path).
std::string SbatchScript(const std::string& jobName, std::size_t runs, const std::string& jobsFile);

// A job name for Slurm from the base file's name.
std::string JobName(const std::string& baseFile);

inline constexpr const char* kManifestName = "sweep.manifest";
inline constexpr const char* kTableName = "sweep.tsv";
inline constexpr const char* kJobsName = "jobs.txt";
inline constexpr const char* kSbatchName = "sweep.sbatch";

// What a sweep directory's manifest records: the base file (an absolute path) and the names
// of the files the sweep wrote beside the manifest.
struct SweepManifest {
  std::string base;
  std::vector<std::string> files;
};

std::string ManifestText(const SweepManifest& manifest);
// Empty when `text` is no manifest.
std::optional<SweepManifest> ParseManifest(std::string_view text);

}  // namespace velmor::cli
