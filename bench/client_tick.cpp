// The cost of one 0.0125 s tick of the whole client at the login screen: the
// director's step (the title lightning, the game tick, the runner walk and the
// socket pump).

#include <benchmark/benchmark.h>

#include "client/core/GameContrl.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"

namespace {

void BM_ClientTickAtLoginScreen(benchmark::State& state) {
  console::Capture quiet;
  test_support::HeadlessClient headless;
  for (int i = 0; i < 200; ++i) headless.director.step(client::GameContrl::kTickInterval);
  for (auto _ : state) {
    headless.director.step(client::GameContrl::kTickInterval);
    quiet.clear();
  }
}
BENCHMARK(BM_ClientTickAtLoginScreen)->Unit(benchmark::kMicrosecond);

void BM_GameControllerUpdateOnly(benchmark::State& state) {
  console::Capture quiet;
  test_support::HeadlessClient headless;
  client::ClientContext& ctx = headless.ctx;
  double now = 0;
  for (auto _ : state) {
    now += client::GameContrl::kTickInterval;
    gameContrlOf(ctx).Update(now, client::GameContrl::kTickInterval);
  }
}
BENCHMARK(BM_GameControllerUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
