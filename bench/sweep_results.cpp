// Reading the results of a sweep of 10^4 runs (100 boundary modifiers by 100 iteration
// counts of the shipped example), each with a summary of ten repeat runs in Trenova 4's style:
// every run's parameter file, its status and its summary, and the settings' best runs and
// medians. The counter s_per_10000_runs is the wall-clock time of one whole reading.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/run.h"
#include "params/text_file.h"
#include "sweep/output_files.h"
#include "sweep/sweep_results.h"
#include "sweep/sweep_table.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 10000;

// The sweep and its outputs in a scratch folder, removed at exit.
class SweepWithOutputs {
 public:
  SweepWithOutputs()
      : path_(fs::temp_directory_path() / ("velmor-results-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(path_ / "output");
    fs::copy_file(fs::path(VELMOR_SOURCE_DIR) / "examples" / "input.dat", path_ / "input.dat");
    const std::string base = (path_ / "input.dat").string();
    Run({"set", base, "SCENNAME=c", "SAVESUMMARY=3"});
    Run({"sweep", "--out", (path_ / "sweep").string(), base, "BLM=lin:0:9.9:100",
         "NUMITNS=lin:10000:1000000:100"});
    const auto table = velmor::sweep::ParseSweepTable(
        velmor::ReadFileBytes((path_ / "sweep" / "sweep.tsv").string()));
    for (const velmor::sweep::SweepTableRow& row : table->rows) {
      std::ofstream summary(path_ / "output" / (row.scenname + "_sum.csv"));
      summary << "\"Run_Number\"\t\"Score\"\t\"Cost\"\t\"Planning_Units\"\t\"Connectivity\"\t"
                 "\"Connectivity_Total\"\t\"Connectivity_In\"\t\"Connectivity_Edge\"\t"
                 "\"Connectivity_Out\"\t\"Connectivity_In_Fraction\"\t\"Penalty\"\t\"Shortfall\"\t"
                 "\"Missing_Values\"\t\"MPM\"\n";
      for (int run = 1; run <= 10; ++run) {
        summary << run << ",1.07874e+08,1.0612e+08,412," << 2.5e5 + run
                << ",2.6e+06,2.4e+06,1e+05,1e+05,0.923077,0,0,0,1\n";
      }
    }
  }
  ~SweepWithOutputs() { fs::remove_all(path_); }
  std::string Dir() const { return (path_ / "sweep").string(); }

 private:
  static void Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    if (velmor::cli::Run(args, out, err) != 0) throw std::runtime_error(err.str());
  }

  fs::path path_;
};

void BM_ReadSweepResults(benchmark::State& state) {
  const SweepWithOutputs sweep;
  for (auto _ : state) {
    const velmor::sweep::SweepResults results = velmor::sweep::ReadSweepResults(sweep.Dir());
    if (results.filesWithResults != kRuns) state.SkipWithError("not every summary read");
    benchmark::DoNotOptimize(results.settings.data());
  }
  state.SetItemsProcessed(state.iterations() * kRuns);
  state.counters["s_per_10000_runs"] = benchmark::Counter(
      1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadSweepResults)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
