#pragma once

// The files Trenova 4 writes for a run's results: the summary, one target file a run and the
// best run's, named and laid out as the real optimiser names and lays them out.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tests/standin/standin_model.h"
#include "tests/standin/standin_parameters.h"

namespace velmor::standin {

// What a SAVE switch makes: 1 a TAB-separated .dat, 2 a comma-separated .txt, 3 a .csv.
struct FileKind {
  std::string_view suffix;
  char delimiter;
};
FileKind KindOf(int saveSwitch);

// Throws RunStop when `path` cannot be written.
void WriteOutputFile(const std::string& path, const std::string& content);

// Writes what the SAVE switches ask for; `rowOrder` is the order of the summary's rows (out
// of run order as several threads leave them). Throws RunStop for a file it cannot write.
void WriteOutputs(const RunParameters& run, const std::vector<RunResult>& runs, std::size_t best,
                  const std::vector<std::size_t>& rowOrder);

}  // namespace velmor::standin
