#pragma once

// What the stand-in for Trenova takes from a parameter file: the few values its outputs
// depend on, read by Trenova 4's own scanning rule.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmor::standin {

// The run stops: the message Trenova would give, on the screen.
class RunStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunParameters {
  double blm = 0;            // CM when the file has no BLM
  std::int64_t numreps = 0;  // missing: no run at all
  std::int64_t numitns = 0;  // missing: no annealing, near-random runs
  std::int64_t seed = 0;
  std::string scenname = "output";
  std::string inputDir;   // with its '/' appended
  std::string outputDir;  // with its '/' appended
  std::string specName;
  std::string puName;
  std::string bestFieldName;  // mode 3's header of a solution
  std::string boundName;      // empty: no boundary file, BLM has nothing to weigh
  int saveRun = 0;
  int saveBest = 0;
  int saveSumSoln = 0;
  int saveSummary = 0;
  int saveTargMet = 0;
};

// Throws RunStop where Trenova stops: a required keyword missing, a value without a number.
RunParameters ReadRunParameters(std::string_view content);

}  // namespace velmor::standin
