// The map over a made-up layer of 10^5 hexagons (400 by 250) in a GeoPackage: loading it (the
// map module reads and joins it and makes it ready to draw, on the panel's reading thread),
// drawing a view of it (on the map's drawing thread), and what the window's own thread does
// while the mouse works the map (a wheel step, the paint of the image before moved to the new
// view, the unit under the mouse), which must never hold the window up.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <QApplication>
#include <QWheelEvent>

#include <chrono>
#include <filesystem>
#include <numeric>

#include "editor/map/map_scene.h"
#include "editor/map/solution_map.h"
#include "map/map_loader.h"
#include "map/unit_join.h"
#include "tests/map/grid_layer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 400;
constexpr int kRows = 250;

// The layer in a scratch folder, removed at exit, and the map's data over it.
struct HexagonLayer {
  HexagonLayer()
      : dir(fs::temp_directory_path() / ("velmor-map-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(dir);
    grid.hexagons = true;
    grid.columns = kColumns;
    grid.rows = kRows;
    grid.shuffled = true;
    grid.realIds = true;
    file = (dir / "hexagons.gpkg").string();
    velmor::map::test::WriteGridLayer(file, grid);
    ids.resize(static_cast<std::size_t>(kColumns * kRows));
    std::iota(ids.begin(), ids.end(), 1);
  }
  ~HexagonLayer() {
    std::error_code error;
    fs::remove_all(dir, error);
  }

  // What the panel's reading thread makes of the layer.
  std::shared_ptr<velmor::MapData> Load() const {
    auto data = std::make_shared<velmor::MapData>();
    const velmor::map::LayerData layer = velmor::map::LoadMapModule()->ReadLayer(file, "");
    const velmor::map::UnitJoin join = velmor::map::JoinUnits(layer, ids);
    data->scene = std::make_shared<const velmor::MapScene>(layer, join);
    data->units.ids = ids;
    data->units.costs.assign(ids.size(), 1);
    data->units.statuses.assign(ids.size(), 0);
    velmor::MapSetting setting;
    std::vector<std::uint8_t> best(ids.size());
    std::vector<double> frequency(ids.size());
    for (std::size_t u = 0; u < ids.size(); ++u) {
      best[u] = u % 3 == 0;
      frequency[u] = double(u % 11) / 10;
    }
    setting.solutions.best = std::move(best);
    setting.solutions.frequency = std::move(frequency);
    setting.solutions.selections.assign(ids.size(), 1);
    setting.solutions.frequencyRuns = 10;
    data->settings.assign(4, setting);
    return data;
  }

  fs::path dir;
  velmor::map::test::GridLayer grid;
  std::string file;
  std::vector<std::int64_t> ids;
};

const HexagonLayer& Layer() {
  static const HexagonLayer layer;
  return layer;
}

double Seconds(std::chrono::steady_clock::duration took) {
  return std::chrono::duration<double>(took).count();
}

void BM_LoadLayer(benchmark::State& state) {
  const HexagonLayer& layer = Layer();
  for (auto _ : state) benchmark::DoNotOptimize(layer.Load());
  state.counters["units"] = double(layer.ids.size());
}
BENCHMARK(BM_LoadLayer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawView(benchmark::State& state) {
  const auto data = Layer().Load();
  const bool all = state.range(0) == 1;
  const bool frequency = state.range(1) == 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmor::DrawMapImage(
        *data, 0,
        frequency ? velmor::MapModeKind::SelectionFrequency : velmor::MapModeKind::BestSolution,
        all, data->scene->extent(), QSize(1000, 700)));
  }
}
BENCHMARK(BM_DrawView)
    ->ArgNames({"all_settings", "frequency"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The longest time the window's thread spends on one step of the mouse: a wheel step with
// the paint that follows it, or the unit under the mouse.
void BM_WindowThreadStall(benchmark::State& state) {
  velmor::SolutionMap map;
  map.resize(1000, 700);
  map.setData(Layer().Load());
  map.setSetting(0);
  auto settle = [&] {
    while (map.drawing()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  };
  settle();
  double longest = 0;
  for (auto _ : state) {
    const QPointF at(300 + 100 * (state.iterations() % 5), 350);
    const auto start = std::chrono::steady_clock::now();
    QWheelEvent wheel(at, at, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&map, &wheel);
    benchmark::DoNotOptimize(map.grab());
    benchmark::DoNotOptimize(map.hoverText(at.toPoint()));
    longest = std::max(longest, Seconds(std::chrono::steady_clock::now() - start));
    state.PauseTiming();
    settle();
    state.ResumeTiming();
  }
  state.counters["longest_ms"] = longest * 1000;
}
BENCHMARK(BM_WindowThreadStall)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
