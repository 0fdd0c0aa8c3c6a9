// Showing a parameter set in the main window and gathering it back, as a load followed by a
// save does, without the files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <optional>

#include "bench/bench_interaction.h"
#include "editor/tmain.h"
#include "ui/interaction.h"

namespace {

velmor::TRunParameters Set(int variant) {
  velmor::TRunParameters p;
  p.blm = 0.25 + variant;
  p.prop = 0.5;
  p.iterations = 1000000 + variant;
  p.Titns = 100 + variant;
  p.Tinit = 1000 + variant;
  p.Tcool = 0.9 - 0.01 * variant;
  p.iseed = variant == 0 ? 7 : -1;
  p.repeats = 10 + variant;
  p.verbose = variant + 1;
  p.misslevel = 0.95;
  p.outbest = variant == 0 ? 12.5 : -1;
  p.runopts = variant == 0 ? 2 : 4;
  p.itimptype = variant;
  p.heurotype = 4 + variant;
  p.costthresh = variant == 0 ? 250 : 0;
  p.tpf1 = 14;
  p.tpf2 = 1.5;
  p.saverun = 1 + variant;
  p.savebest = 1;
  p.savesen = variant;
  p.savesumsoln = 1;
  p.savelog = 1 - variant;
  p.savesnapsteps = 1 - variant;
  p.savesnapfrequency = 5000 + variant;
  p.clumptype = 2 - variant;
  p.savename = variant == 0 ? "run1" : "run2";
  p.indir = variant == 0 ? "in/data" : "input";
  p.outdir = variant == 0 ? "out/data" : "output";
  p.specname = "spec.dat";
  p.puname = variant == 0 ? "pu.dat" : "units.dat";
  p.puvsprname = "puvspr.dat";
  p.boundaryname = variant == 0 ? "bound.dat" : "";
  p.blockdefname = variant == 0 ? "" : "block.dat";
  return p;
}

// Two different sets in turn, so that every show changes most controls and runs their rules.
void ShowAndGather(benchmark::State& state) {
  velmor::bench::SilentInteraction interaction;
  velmor::Tmain window(interaction);
  const velmor::TRunParameters sets[] = {Set(0), Set(1)};
  int turn = 0;
  for (auto _ : state) {
    window.parameters() = sets[turn];
    window.ShowParameters(velmor::FileStyle::Freeform);
    benchmark::DoNotOptimize(window.GatherParameters(velmor::FileStyle::Freeform));
    turn = 1 - turn;
  }
}
BENCHMARK(ShowAndGather)->Unit(benchmark::kMicrosecond);

// The gather alone: the part of a save that reads the window.
void Gather(benchmark::State& state) {
  velmor::bench::SilentInteraction interaction;
  velmor::Tmain window(interaction);
  window.parameters() = Set(0);
  window.ShowParameters(velmor::FileStyle::Freeform);
  for (auto _ : state)
    benchmark::DoNotOptimize(window.GatherParameters(velmor::FileStyle::Freeform));
}
BENCHMARK(Gather)->Unit(benchmark::kMicrosecond);

// Showing the set already on show: every comparison, no change, no rule.
void ShowUnchanged(benchmark::State& state) {
  velmor::bench::SilentInteraction interaction;
  velmor::Tmain window(interaction);
  window.parameters() = Set(0);
  window.ShowParameters(velmor::FileStyle::Freeform);
  for (auto _ : state) window.ShowParameters(velmor::FileStyle::Freeform);
}
BENCHMARK(ShowUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
