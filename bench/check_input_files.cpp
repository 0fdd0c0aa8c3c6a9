// The run check of a large planning unit versus species file beside its floor, measured in
// the same run: counting the file's lines with a tight memchr loop over a 1 MiB read buffer,
// as wc -l does. The counter floor_ratio is the check's time over the floor's; threads is
// the check's worker threads (0: chosen from the machine). The peak memory beyond the id
// sets is measured in a child process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/check_run_files.h"
#include "check/input_file_content.h"
#include "check/input_files_check.h"

namespace {

using Clock = std::chrono::steady_clock;
using velmor::bench::LargeRun;
namespace check = velmor::check;

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

std::uint64_t CountLines(const std::string& path, std::vector<char>& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  std::uint64_t lines = 0;
  ssize_t n;
  while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) {
    const char* at = buffer.data();
    const char* const end = at + n;
    while ((at = static_cast<const char*>(std::memchr(at, '\n', end - at))) != nullptr) {
      ++lines;
      ++at;
    }
  }
  ::close(fd);
  return lines;
}

check::InputFile FileOf(check::InputKind kind, const std::string& path) {
  check::InputFile file;
  file.kind = kind;
  file.where.path = path;
  return file;
}

// The ids of the planning unit and species files, as the check leaves them.
check::ReadIds ReadIdSets() {
  check::ReadIds ids;
  bool cancelled = false;
  check::CheckFileContent(FileOf(check::InputKind::PlanningUnits, LargeRun().units), ids, {},
                          cancelled);
  check::CheckFileContent(FileOf(check::InputKind::Species, LargeRun().species), ids, {},
                          cancelled);
  return ids;
}

const check::ReadIds& IdSets() {
  static const check::ReadIds ids = ReadIdSets();
  return ids;
}

std::size_t CheckPuVsSpecies(const check::ReadIds& ids, unsigned threads) {
  check::ReadIds copy = ids;
  check::CheckControl control;
  control.threads = threads;
  bool cancelled = false;
  return check::CheckFileContent(FileOf(check::InputKind::PuVsSpecies, LargeRun().puVsSpecies),
                                 copy, control, cancelled)
      .size();
}

// The floor alone.
void BM_LineCountFloor(benchmark::State& state) {
  const std::string& path = LargeRun().puVsSpecies;
  std::vector<char> buffer(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(CountLines(path, buffer));
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LineCountFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: the check's threads. Each iteration runs the floor, then the check; the time is the
// check's.
void BM_CheckPuVsSpecies(benchmark::State& state) {
  const std::string& path = LargeRun().puVsSpecies;
  const check::ReadIds& ids = IdSets();
  std::vector<char> buffer(1 << 20);
  double checking = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(CountLines(path, buffer));
    const auto counted = Clock::now();
    const std::size_t findings = CheckPuVsSpecies(ids, static_cast<unsigned>(state.range(0)));
    const auto end = Clock::now();
    if (findings != 0) state.SkipWithError("the generated file has findings");
    floor += Seconds(start, counted);
    checking += Seconds(counted, end);
    state.SetIterationTime(Seconds(counted, end));
  }
  state.counters["floor_ms"] = floor * 1e3 / static_cast<double>(state.iterations());
  state.counters["floor_ratio"] = checking / floor;
  state.counters["records"] = static_cast<double>(LargeRun().records);
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_CheckPuVsSpecies)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole content check of the run: planning units, species, then the large file.
void BM_CheckRunFiles(benchmark::State& state) {
  for (auto _ : state) {
    check::ReadIds ids;
    bool cancelled = false;
    std::size_t findings = 0;
    for (const auto& [kind, path] :
         {std::pair{check::InputKind::PlanningUnits, LargeRun().units},
          std::pair{check::InputKind::Species, LargeRun().species},
          std::pair{check::InputKind::PuVsSpecies, LargeRun().puVsSpecies}}) {
      findings += check::CheckFileContent(FileOf(kind, path), ids, {}, cancelled).size();
    }
    if (findings != 0) state.SkipWithError("the generated files have findings");
  }
}
BENCHMARK(BM_CheckRunFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peak memory, in a fresh child process running this program with kMemoryChild, so that
// nothing the benchmark holds counts: the resident size once the id sets are read, and the
// peak resident size of the check of the large file, counted from there (the kernel's peak
// is reset in between); the difference is what the check holds beyond the id sets.
constexpr const char* kMemoryChild = "--measure-check-memory";

std::size_t ResidentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  unsigned long resident = 0;
  if (statm == nullptr || std::fscanf(statm, "%lu %lu", &pages, &resident) != 2) std::abort();
  std::fclose(statm);
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The peak resident size the kernel counts, VmHWM.
std::size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
  }
  std::abort();
}

int MeasureMemory(unsigned threads, const std::string& units, const std::string& species,
                  const std::string& puVsSpecies) {
  check::ReadIds ids;
  bool cancelled = false;
  check::CheckFileContent(FileOf(check::InputKind::PlanningUnits, units), ids, {}, cancelled);
  check::CheckFileContent(FileOf(check::InputKind::Species, species), ids, {}, cancelled);
  const std::size_t withIds = ResidentBytes();
  {
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";
  }
  check::CheckControl control;
  control.threads = threads;
  check::CheckFileContent(FileOf(check::InputKind::PuVsSpecies, puVsSpecies), ids, control,
                          cancelled);
  const std::size_t peak = PeakResidentBytes();
  std::printf("%zu %zu %zu\n", withIds, peak,
              ids.units->MemoryBytes() + ids.species->MemoryBytes());
  return 0;
}

void BM_CheckPeakMemory(benchmark::State& state) {
  const auto& run = LargeRun();
  for (auto _ : state) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                std::string(kMemoryChild) + " " + std::to_string(state.range(0)) +
                                " " + run.units + " " + run.species + " " + run.puVsSpecies;
    std::FILE* child = ::popen(command.c_str(), "r");
    std::size_t withIds = 0;
    std::size_t peak = 0;
    std::size_t idSets = 0;
    const bool read =
        child != nullptr && std::fscanf(child, "%zu %zu %zu", &withIds, &peak, &idSets) == 3;
    if (child == nullptr || ::pclose(child) != 0 || !read) {
      state.SkipWithError("the measuring child failed");
      break;
    }
    constexpr double kMiB = 1 << 20;
    state.counters["with_ids_MiB"] = static_cast<double>(withIds) / kMiB;
    state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
    state.counters["beyond_ids_MiB"] = static_cast<double>(peak - withIds) / kMiB;
    state.counters["id_sets_MiB"] = static_cast<double>(idSets) / kMiB;
  }
}
BENCHMARK(BM_CheckPeakMemory)
    ->ArgName("threads")
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // For bench/check_whole_process.sh: the run's input files into DIR.
  if (argc == 3 && std::string(argv[1]) == "--write-run-files") {
    velmor::bench::WriteLargeRun(argv[2]);
    return 0;
  }
  if (argc == 6 && std::string(argv[1]) == kMemoryChild) {
    return MeasureMemory(static_cast<unsigned>(std::stoul(argv[2])), argv[3], argv[4], argv[5]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
