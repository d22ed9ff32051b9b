// The cost of the whole client on the main screen: one 0.0125 s game tick (the
// runner walk, the socket pump) and one director step (actions, schedules,
// the icon countdowns and the chat strip), after a login that reached play.

#include <benchmark/benchmark.h>

#include "client/core/GameContrl.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/role/RoleRecords.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace {

std::unique_ptr<test_support::TestClient> clientAtMainScreen() {
  test_support::TestClientOptions options;
  options.sharedWidgets = true;
  options.inGame = true;
  auto client = std::make_unique<test_support::TestClient>(options);
  client::RoleRecord role;
  role.id = 735;
  role.server_id = 3;
  role.plat_id = 12;
  role.name = "张三";
  role.job = 1;
  role.level = role.turn_lv = 57;
  role.coins = 123456789;
  role.max_exp = 40;
  client->deliver(platform::recordMessage(13001, role));
  client::ItemListRecord worn;
  worn.location = 1;
  client->deliver(platform::recordMessage(15001, worn));
  client->advance(6);
  // A live row: two countdowns and the strip draining lines.
  globalEventsOf(client->ctx())
      .fire(client::GlobalEventType::PEAK_ARENA_IS_OPEN, client::PeakArenaOpen{true, 86400});
  for (int i = 0; i < 4; ++i)
    client::MainUIController::getInstance(client->ctx()).showChat("[fontColor=ffffff]你好[/fontColor]");
  client->advance(1);
  return client;
}

void BM_ClientTickAtMainScreen(benchmark::State& state) {
  auto client = clientAtMainScreen();
  client::ClientContext& ctx = client->ctx();
  double now = 0;
  for (auto _ : state) {
    now += client::GameContrl::kTickInterval;
    gameContrlOf(ctx).Update(now, client::GameContrl::kTickInterval);
  }
}
BENCHMARK(BM_ClientTickAtMainScreen)->Unit(benchmark::kMicrosecond);

void BM_DirectorStepAtMainScreen(benchmark::State& state) {
  auto client = clientAtMainScreen();
  for (auto _ : state) {
    client->director().step(client::GameContrl::kTickInterval);
    client->console().clear();
  }
}
BENCHMARK(BM_DirectorStepAtMainScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
