// Launch to the login screen: the client binary, headless and offscreen, started
// against a devserver on loopback with a script that waits for the login button
// and quits, against a bare SDL program that starts SDL's video (as a window
// opens) and draws one frame (bench/baseline). Whole processes, wall clock: the
// client and the bare program are started by turns, seven times each, so the
// machine's load weighs on both alike; the figures are the medians (and the
// bests) of the seven, and `ratio` = baseline median / client median (0.5 =
// twice the baseline). Each client run is a first start: its data folder is
// removed before, untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/LocalWorld.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBinaries = CLIENT_BINARY_DIR;
constexpr int kRuns = 7;

// Seconds `command` takes as a whole process (through the shell).
double runSeconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return status == 0 ? took.count() : -1;
}

// The median and the least of `seconds`.
struct Spread {
  double median = -1, best = -1;
};

Spread spreadOf(std::vector<double> seconds) {
  std::sort(seconds.begin(), seconds.end());
  if (seconds.empty()) return {};
  return {seconds[seconds.size() / 2], seconds.front()};
}

std::string bareSdlCommand() { return "'" + (kBinaries / "bench" / "bare_sdl_frame").string() + "'"; }

void launchToLogin(benchmark::State& state, const std::string& mode) {
  bench::LocalWorld world("launch_bench", 31000);
  world.writeScript("waitfor UI_GROUP/loginView/main/login 600\nquit\n");
  if (!world.ready()) return state.SkipWithError("the devserver did not start");
  std::vector<double> client, bare;
  bool failed = false;
  for (auto _ : state) {
    for (int run = 0; run < kRuns && !failed; ++run) {
      fs::remove_all(world.dataDir());
      client.push_back(runSeconds(world.clientOnData(mode)));
      bare.push_back(runSeconds(bareSdlCommand()));
      failed = client.back() < 0 || bare.back() < 0;
    }
  }
  if (failed) return state.SkipWithError(("a run failed:\n" + world.log()).c_str());
  const Spread own = spreadOf(client), baseline = spreadOf(bare);
  state.counters["baseline_ms"] = baseline.median * 1e3;
  state.counters["own_ms"] = own.median * 1e3;
  state.counters["baseline_best_ms"] = baseline.best * 1e3;
  state.counters["own_best_ms"] = own.best * 1e3;
  state.counters["ratio"] = baseline.median / own.median;
}

void BM_LaunchToLoginHeadless(benchmark::State& state) { launchToLogin(state, "--headless"); }
BENCHMARK(BM_LaunchToLoginHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaunchToLoginOffscreen(benchmark::State& state) { launchToLogin(state, "--offscreen"); }
BENCHMARK(BM_LaunchToLoginOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
