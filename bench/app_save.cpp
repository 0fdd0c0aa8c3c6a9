// A save of a typical file from the main window against the bare write of the same file:
// the difference is the window's own work (the check, the gather, the additional text).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <optional>

#include "app/program.h"
#include "bench/bench_interaction.h"
#include "bench/typical_file.h"
#include "params/freeform_file.h"

namespace {

// A directory holding the typical file as input.dat.
struct TypicalFile {
  TypicalFile() {
    std::ofstream(path.toStdString(), std::ios::binary) << velmor::bench::TypicalFreeformFile();
  }
  QTemporaryDir directory;
  QString path = QDir(directory.path()).filePath("input.dat");
};

// The program's windows with the typical file loaded, as after start-up.
struct LoadedProgram {
  LoadedProgram() {
    program.mainWindow().filename = file.path;
    program.mainWindow().LoadFile2();
  }
  TypicalFile file;
  velmor::bench::SilentInteraction interaction;
  velmor::Program program{interaction};
};

void SaveFile2(benchmark::State& state) {
  LoadedProgram loaded;
  for (auto _ : state) benchmark::DoNotOptimize(loaded.program.mainWindow().SaveFile2());
}
BENCHMARK(SaveFile2)->Unit(benchmark::kMicrosecond);

void WriteFreeformFileAlone(benchmark::State& state) {
  TypicalFile file;
  velmor::TRunParameters set;
  const std::string name = QFile::encodeName(file.path).toStdString();
  velmor::ReadFreeformFile(set, name, {});
  std::string additional;
  for (const std::string& line : velmor::KeptLines(name))
    additional += (additional.empty() ? "" : "\r\n") + line;
  for (auto _ : state) {
    velmor::WriteFreeformFile(set, {set.costthresh, set.tpf1, set.tpf2}, name, additional, true,
                              false);
  }
}
BENCHMARK(WriteFreeformFileAlone)->Unit(benchmark::kMicrosecond);

// The part of SaveFile2 before the write: the check and the gather.
void SaveWindowWork(benchmark::State& state) {
  LoadedProgram loaded;
  velmor::Tmain& window = loaded.program.mainWindow();
  for (auto _ : state) {
    benchmark::DoNotOptimize(window.CheckChoice());
    benchmark::DoNotOptimize(window.GatherParameters(velmor::FileStyle::Freeform));
  }
}
BENCHMARK(SaveWindowWork)->Unit(benchmark::kMicrosecond);

}  // namespace
