// Reading and writing parameter files. Every freeform read is measured beside its floor:
// 37 plain open-read-close passes over the same file, as many as the reader's lookups, in
// the same run. The counter floor_ratio is the reader's time over the floor's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/typical_file.h"
#include "params/formatted_file.h"
#include "params/freeform_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// A scratch folder for the benchmark files, removed at exit.
class BenchDir {
 public:
  BenchDir()
      : path_(std::filesystem::temp_directory_path() /
              ("velmor-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchDir() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

const BenchDir& Dir() {
  static const BenchDir dir;
  return dir;
}

// About `bytes` of notes, in lines of ordinary length.
std::string AdditionalText(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (int i = 0; text.size() < bytes; ++i) {
    if (!text.empty()) text += "\r\n";
    text += "planning unit " + std::to_string(i) +
            ": cost surface revised after the coastal survey, keep locked";
  }
  return text;
}

// A freeform file written by the writer: the typical one (55 lines and one of notes), or one
// of about 10 MB of notes; with or without the two optional file lines.
std::string FreeformFile(bool large, bool switches) {
  const std::string name = std::string("freeform-") + (large ? "10mb" : "typical") +
                           (switches ? "" : "-no-optional") + ".dat";
  const std::string path = Dir().File(name);
  if (!std::filesystem::exists(path)) {
    velmor::TRunParameters p = velmor::bench::TypicalSet();
    const std::string notes = large ? AdditionalText(10 << 20) : "coastal scenario";
    velmor::WriteFreeformFile(p, {0, 14, 1}, path, notes, switches, switches);
  }
  return path;
}

// The same file with its lines ending in LF alone, as scripts and other tools write it.
std::string LfFile(const std::string& path) {
  const std::string lf = path.substr(0, path.size() - 4) + "-lf.dat";
  if (!std::filesystem::exists(lf)) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::erase(text, '\r');  // the writer's every CR is that of a CR LF
    std::ofstream(lf, std::ios::binary) << text;
  }
  return lf;
}

std::string FormattedFile() {
  const std::string path = Dir().File("formatted.dat");
  if (!std::filesystem::exists(path)) {
    velmor::TRunParameters p = velmor::bench::TypicalSet();
    velmor::WriteFormattedFile(p, {0, 14, 1}, path);
  }
  return path;
}

// The floor: as many plain passes over the file as the reader has lookups.
void FloorPasses(const std::string& path, std::vector<char>& buffer) {
  for (int pass = 0; pass < 37; ++pass) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    while (::read(fd, buffer.data(), buffer.size()) > 0) {
    }
    ::close(fd);
  }
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// One freeform read of `path` per iteration, timed, and the floor beside it.
void MeasureFreeformRead(benchmark::State& state, const std::string& path) {
  std::vector<char> buffer(64 * 1024);
  double reading = 0;
  double floor = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    velmor::TRunParameters params;
    velmor::ReadFreeformFile(params, path, nullptr);
    benchmark::DoNotOptimize(params);
    const auto read = Clock::now();
    FloorPasses(path, buffer);
    const auto end = Clock::now();
    reading += Seconds(start, read);
    floor += Seconds(read, end);
    state.SetIterationTime(Seconds(start, read));
  }
  state.counters["floor_us"] = benchmark::Counter(floor * 1e6 / state.iterations());
  state.counters["floor_ratio"] = reading / floor;
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Args: large file (0/1), optional file lines written (0/1).
void ReadCases(benchmark::internal::Benchmark* read) {
  read->ArgNames({"large", "optional"})
      ->Args({0, 1})
      ->Args({1, 1})
      ->Args({1, 0})
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}

void BM_FreeformRead(benchmark::State& state) {
  MeasureFreeformRead(state, FreeformFile(state.range(0) != 0, state.range(1) != 0));
}
BENCHMARK(BM_FreeformRead)->Apply(ReadCases);

// The same reads of the same files with LF line ends.
void BM_FreeformReadLf(benchmark::State& state) {
  MeasureFreeformRead(state, LfFile(FreeformFile(state.range(0) != 0, state.range(1) != 0)));
}
BENCHMARK(BM_FreeformReadLf)->Apply(ReadCases);

// The floor alone, for reference beside the reads.
void BM_FreeformFloor(benchmark::State& state) {
  const std::string path = FreeformFile(state.range(0) != 0, true);
  std::vector<char> buffer(64 * 1024);
  for (auto _ : state) FloorPasses(path, buffer);
}
BENCHMARK(BM_FreeformFloor)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a freeform load adds for the notes: the lines the writer does not write itself.
void BM_FreeformKeptLines(benchmark::State& state) {
  const std::string path = FreeformFile(state.range(0) != 0, true);
  for (auto _ : state) benchmark::DoNotOptimize(velmor::KeptLines(path));
}
BENCHMARK(BM_FreeformKeptLines)->ArgName("large")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FreeformWrite(benchmark::State& state) {
  const std::string path = Dir().File("freeform-written.dat");
  for (auto _ : state) {
    velmor::TRunParameters p = velmor::bench::TypicalSet();
    velmor::WriteFreeformFile(p, {0, 14, 1}, path, "coastal scenario", true, true);
  }
}
BENCHMARK(BM_FreeformWrite)->Unit(benchmark::kMicrosecond);

void BM_FormattedRead(benchmark::State& state) {
  const std::string path = FormattedFile();
  for (auto _ : state) {
    velmor::TRunParameters params;
    velmor::ReadFormattedFile(params, path);
    benchmark::DoNotOptimize(params);
  }
}
BENCHMARK(BM_FormattedRead)->Unit(benchmark::kMicrosecond);

void BM_FormattedWrite(benchmark::State& state) {
  const std::string path = Dir().File("formatted-written.dat");
  for (auto _ : state) {
    velmor::TRunParameters p = velmor::bench::TypicalSet();
    velmor::WriteFormattedFile(p, {0, 14, 1}, path);
  }
}
BENCHMARK(BM_FormattedWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
