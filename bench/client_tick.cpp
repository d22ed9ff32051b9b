// The cost of one 0.0125 s tick of the whole client at the login screen: the
// director's step (the title lightning, the game tick, the runner walk and the
// socket pump).

#include <benchmark/benchmark.h>

#include "client/ClientContext.h"
#include "client/GameContrl.h"
#include "engine/resources/FileResources.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"
#include "platform/net/TcpSocketManager.h"
#include "support/Console.h"

namespace {

void BM_ClientTickAtLoginScreen(benchmark::State& state) {
  console::Capture quiet;
  engine::FileResources resources({CLIENT_SOURCE_RES_DIR});
  engine::FixedTextMetrics metrics;
  engine::Director director(resources, metrics);
  platform::TcpSocketManager sockets;
  client::ClientPlatform platform;
  platform.director = &director;
  platform.sockets = &sockets;
  client::ClientContext ctx(std::move(platform));
  director.runWithScene(ctx.mainScene().scene());
  ctx.UpdateEnd();
  for (int i = 0; i < 200; ++i) director.step(client::GameContrl::kTickInterval);
  for (auto _ : state) {
    director.step(client::GameContrl::kTickInterval);
    quiet.clear();
  }
}
BENCHMARK(BM_ClientTickAtLoginScreen)->Unit(benchmark::kMicrosecond);

void BM_GameControllerUpdateOnly(benchmark::State& state) {
  console::Capture quiet;
  engine::FileResources resources({CLIENT_SOURCE_RES_DIR});
  engine::FixedTextMetrics metrics;
  engine::Director director(resources, metrics);
  platform::TcpSocketManager sockets;
  client::ClientPlatform platform;
  platform.director = &director;
  platform.sockets = &sockets;
  client::ClientContext ctx(std::move(platform));
  director.runWithScene(ctx.mainScene().scene());
  ctx.UpdateEnd();
  double now = 0;
  for (auto _ : state) {
    now += client::GameContrl::kTickInterval;
    ctx.gameContrl().Update(now, client::GameContrl::kTickInterval);
  }
}
BENCHMARK(BM_GameControllerUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
