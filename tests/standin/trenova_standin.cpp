// A stand-in for Trenova 4 where the optimiser is not available (tests, CI, trying a
// calibration): run in a run directory as `trenova-standin [input.dat]`, it reads the
// parameter file as Trenova does and writes the result files Trenova writes, with made-up
// results that follow the BLM it read.
//
// TRENOVA_STANDIN_FAIL makes it fail, to test what happens then: `exit` ends it with status 1
// after a message, `crash` kills it with SIGSEGV without a word. `MODE:TEXT` fails only the
// runs whose SCENNAME ends in TEXT.
//
// TRENOVA_STANDIN_WAIT=FILE makes each run wait, once it has read its files, until FILE exists,
// and take it (remove it) before it goes on: each FILE made lets one run finish, so that tests
// can hold runs going without timing.

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "tests/standin/standin_model.h"
#include "tests/standin/standin_outputs.h"
#include "tests/standin/standin_parameters.h"
#include "tests/standin/standin_solution.h"
#include "tests/standin/standin_species.h"

namespace {

using namespace velmor::standin;

void FailOnRequest(const std::string& scenname) {
  const char* request = std::getenv("TRENOVA_STANDIN_FAIL");
  if (!request || !*request) return;
  const std::string text(request);
  const std::size_t colon = text.find(':');
  const std::string mode = text.substr(0, colon);
  if (colon != std::string::npos && !scenname.ends_with(text.substr(colon + 1))) return;
  if (mode == "crash") {
    std::cout.flush();
#ifndef _WIN32
    // No core file in the run directory.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
#endif
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
  }
  throw RunStop("Stopped as TRENOVA_STANDIN_FAIL=" + text + " asks.");
}

void WaitOnRequest() {
  const char* file = std::getenv("TRENOVA_STANDIN_WAIT");
  if (!file || !*file) return;
  std::cout.flush();
  // Of several runs waiting, only the one whose removal succeeds goes on.
  std::error_code error;
  while (!std::filesystem::remove(file, error)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Several threads finish their runs out of order; one thread keeps run order.
std::vector<std::size_t> RowOrder(std::size_t runs) {
  std::vector<std::size_t> order(runs);
  std::iota(order.begin(), order.end(), 0);
  const char* threads = std::getenv("OMP_NUM_THREADS");
  if (threads && std::atoi(threads) > 1) {
    for (std::size_t i = 0; i + 1 < runs; i += 2) std::swap(order[i], order[i + 1]);
  }
  return order;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunStop("Cannot find input parameter file " + path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
  // Trenova takes an argument that starts with '/' for an option and reads input.dat then.
  const std::string file = argc > 1 && argv[1][0] != '/' ? argv[1] : "input.dat";
  try {
    std::cout << "Trenova stand-in: made-up results for tests\n";
    const RunParameters run = ReadRunParameters(ReadWhole(file));
    std::cout << "Parameter file " << file << ", scenario " << run.scenname << ", BLM " << run.blm
              << ", " << run.numreps << " runs, seed " << run.seed << '\n';
    const std::vector<Feature> features = ReadFeatures(run.inputDir + run.specName);
    const std::vector<PlanningUnit> units = ReadPlanningUnits(run.inputDir + run.puName);
    WaitOnRequest();
    FailOnRequest(run.scenname);
    const bool boundary =
        !run.boundName.empty() && std::ifstream(run.inputDir + run.boundName).good();
    const std::vector<RunResult> runs = SolveRuns(run, features, boundary);
    for (const RunResult& r : runs) {
      std::cout << "Run " << r.run << " Value " << r.score << " Cost " << r.cost << " Connection "
                << r.connectivity << " Missing " << r.missingValues << " Shortfall " << r.shortfall
                << " Penalty " << r.penalty << '\n';
    }
    const std::size_t best = ChosenBest(runs);
    WriteOutputs(run, runs, best, RowOrder(runs.size()));
    WriteSolutions(run, runs, best, units, SelectUnits(run, units, runs.size()));
    if (!runs.empty()) std::cout << "Best solution is run " << runs[best].run << '\n';
    return 0;
  } catch (const RunStop& stop) {
    std::cout << stop.what() << std::endl;
    return 1;
  }
}
