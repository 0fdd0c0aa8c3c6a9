#pragma once

#include <string_view>

namespace velmor::sweep {

// A run's parameter file is its tag and this.
inline constexpr std::string_view kRunFileSuffix = ".dat";
// The keyword whose values a sweep's replicates take, and whose runs results take as one
// setting.
inline constexpr std::string_view kSeedKeyword = "RANDSEED";

// The files a sweep writes beside its runs' parameter files.
inline constexpr const char* kManifestName = "sweep.manifest";
inline constexpr const char* kTableName = "sweep.tsv";
inline constexpr const char* kJobsName = "jobs.txt";
inline constexpr const char* kSbatchName = "sweep.sbatch";
// The folder of the runs' screen output and exit status, and Slurm's own files.
inline constexpr const char* kLogsName = "logs";

}  // namespace velmor::sweep
