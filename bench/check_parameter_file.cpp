// The parameter-file part of the run check on a typical file, as the window runs it while
// the user types: the lines split, Trenova's reading of every keyword on every line, the
// findings, and the input plan. No file is read.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "bench/typical_file.h"
#include "check/input_plan.h"
#include "check/parameter_file_check.h"
#include "params/freeform_file.h"

namespace {

namespace check = velmor::check;

void BM_CheckParameterFile(benchmark::State& state) {
  const std::string text = velmor::bench::TypicalFreeformFile();
  // The set as Velmor reads it back from the file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("velmor-check-typical-" + std::to_string(::getpid()) + ".dat");
  std::ofstream(file, std::ios::binary) << text;
  velmor::TRunParameters params;
  velmor::ReadFreeformFile(params, file.string(), nullptr);
  std::filesystem::remove(file);
  const std::vector<std::string> lines = check::ParameterFileLines(text);
  std::size_t findings = 0;
  for (auto _ : state) {
    const std::vector<std::string> split = check::ParameterFileLines(text);
    check::ParameterFileResult result =
        check::CheckParameterFile(params, split, velmor::FileStyle::Freeform, "input.dat");
    const check::InputPlan plan = check::PlanInputs(result.values, "input.dat", "run");
    findings = result.findings.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckParameterFile)->Unit(benchmark::kMicrosecond);

}  // namespace
