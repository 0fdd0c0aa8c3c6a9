// A calibration sweep of 10^4 runs (100 boundary modifiers by 100 iteration counts) from the
// shipped example with a short SCENNAME, through the companion's whole command in this
// process. The counter s_per_1000_files is the wall-clock time per thousand parameter files
// written (with the job lists and the manifest beside them).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 10000;

// A scratch folder with a copy of the example, removed at exit.
class BenchDir {
 public:
  BenchDir()
      : path_(fs::temp_directory_path() / ("velmor-cli-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
    fs::copy_file(fs::path(VELMOR_SOURCE_DIR) / "examples" / "input.dat", path_ / "input.dat");
    // Each run's SCENNAME must fit its 30 characters with the tag.
    std::ostringstream out;
    std::ostringstream err;
    velmor::cli::Run({"set", (path_ / "input.dat").string(), "SCENNAME=c"}, out, err);
  }
  ~BenchDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> SweepArgs(const BenchDir& dir, const fs::path& out) {
  return {"sweep",
          "--out",
          out.string(),
          (dir.path() / "input.dat").string(),
          "BLM=lin:0:9.9:100",
          "NUMITNS=lin:10000:1000000:100"};
}

void SweepOnce(benchmark::State& state, const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  if (velmor::cli::Run(args, out, err) != 0) state.SkipWithError(err.str().c_str());
}

void Report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kRuns);
  state.counters["s_per_1000_files"] = benchmark::Counter(
      kRuns / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Into a new directory each time; the removal of the last one is not timed.
void BM_SweepIntoNewDirectory(benchmark::State& state) {
  const BenchDir dir;
  const fs::path out = dir.path() / "sweep";
  const std::vector<std::string> args = SweepArgs(dir, out);
  for (auto _ : state) {
    SweepOnce(state, args);
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
  }
  Report(state);
}
BENCHMARK(BM_SweepIntoNewDirectory)->Unit(benchmark::kMillisecond)->UseRealTime();

// Over the earlier sweep of the same base, which is removed as part of the command.
void BM_SweepReplacingTheEarlierOne(benchmark::State& state) {
  const BenchDir dir;
  const std::vector<std::string> args = SweepArgs(dir, dir.path() / "sweep");
  SweepOnce(state, args);
  for (auto _ : state) SweepOnce(state, args);
  Report(state);
}
BENCHMARK(BM_SweepReplacingTheEarlierOne)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
