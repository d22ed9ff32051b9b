// Launch to the login screen: the client binary, headless and offscreen, started
// against a devserver on loopback with a script that waits for the login button
// and quits, against a bare SDL program that starts SDL's video (as a window
// opens) and draws one frame (bench/baseline). Whole processes, wall clock, best of a few runs
// each; `ratio` = baseline time / client time (0.5 = twice the baseline). Each
// client run is a first start: its data folder is removed before, untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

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

double bestOf(const std::string& command, const std::function<void()>& before = {}) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    if (before) before();
    const double seconds = runSeconds(command);
    if (seconds < 0) return -1;
    best = std::min(best, seconds);
  }
  return best;
}

double bareSdlSeconds() {
  static const double seconds = bestOf("'" + (kBinaries / "bench" / "bare_sdl_frame").string() + "'");
  return seconds;
}

void launchToLogin(benchmark::State& state, const std::string& mode) {
  bench::LocalWorld world("launch_bench", 31000);
  world.writeScript("waitfor UI_GROUP/loginView/main/login 600\nquit\n");
  if (!world.ready()) return state.SkipWithError("the devserver did not start");
  const double baseline = bareSdlSeconds();
  double own = -1;
  const auto firstStart = [&world] { fs::remove_all(world.dataDir()); };
  for (auto _ : state) own = bestOf(world.clientOnData(mode), firstStart);
  if (own < 0 || baseline < 0) return state.SkipWithError(("a run failed:\n" + world.log()).c_str());
  state.counters["baseline_ms"] = baseline * 1e3;
  state.counters["own_ms"] = own * 1e3;
  state.counters["ratio"] = baseline / own;
}

void BM_LaunchToLoginHeadless(benchmark::State& state) { launchToLogin(state, "--headless"); }
BENCHMARK(BM_LaunchToLoginHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LaunchToLoginOffscreen(benchmark::State& state) { launchToLogin(state, "--offscreen"); }
BENCHMARK(BM_LaunchToLoginOffscreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
