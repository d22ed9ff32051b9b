// The cost of one bag list (15001, location 2) of full equipment records: the
// client reads every record, files it by id, runs the candidate step and the
// role check and fires the goods update; the same with the bag screen open,
// whose grid is refilled and whose cells are drawn ten per runner tick; and
// that refill alone. For 20, 200 and 2,000 records; each should grow linearly
// with the count. Last, a frame-time probe: the longest list of bare records a
// frame can carry, read while the bag screen shows its item tab, and every
// frame after it until all cells are filled. And the cost of a changed frame on
// the item tab as the tab holds more items: it should stay about that of a
// screenful, as only the cells on show are walked.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "bench/Baseline.h"
#include "bench/PeakMemory.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/bag/BagView.h"
#include "client/modules/role/RoleRecords.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "platform/net/WireFormat.h"
#include "support/Console.h"
#include "tests/support/TestClient.h"

namespace {

client::GoodsRecord fullEquipment(int id) {
  client::GoodsRecord item;
  item.id = id;
  item.server_id = 3;
  item.plat_id = 12;
  int slot = id % 10 + 1;
  item.type_id = 2000000 + slot * 10000 + (id % 4) * 1000 + (id % 3) * 10 + id % 5;
  item.icon_id = item.type_id;
  item.location = 2;
  item.num = 1;
  item.upgrade_level = static_cast<std::int8_t>(id % 15);
  item.color = static_cast<std::int8_t>(id % 5);
  item.fight_num = 100 + id % 997;
  item.god_equip = static_cast<std::int8_t>(id % 7 == 0);
  item.god_type = 2;
  item.props = {{1, 7, 120, 0, 0}, {2, 8, 40, 0, 0},  {3, 9, 5, 2, 1},   {3, 10, 6, 3, 2},
                {3, 11, 7, 4, 3},  {4, 20, 25, 0, 0}, {4, 28, 30, 0, 0}, {5, 22, 7, 1, 30}};
  item.runes = {{1, 2, 400101, 7, 55}, {2, 2, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 1, 0, 0, 0}};
  item.refine_lv = static_cast<std::int8_t>(id % 16);
  return item;
}

std::unique_ptr<test_support::TestClient> clientInPlay() {
  test_support::TestClientOptions options;
  options.sharedWidgets = true;
  options.inGame = true;
  auto client = std::make_unique<test_support::TestClient>(options);
  client::RoleRecord role;
  role.id = 735;
  role.server_id = 3;
  role.plat_id = 12;
  role.job = 1;
  role.level = role.turn_lv = 57;
  client->deliver(platform::recordMessage(13001, role));
  client::ItemListRecord worn;
  worn.location = 1;
  client->deliver(platform::recordMessage(15001, worn));
  return client;
}

platform::MessageWriter bagListOf(int count) {
  client::ItemListRecord bag;
  bag.location = 2;
  for (int id = 1; id <= count; ++id) bag.goods.push_back(fullEquipment(id));
  bag.bagUseNum = static_cast<std::int16_t>(bag.goods.size());
  bag.bagMaxNum = 2000;
  return platform::recordMessage(15001, bag);
}

// What one run measures: the list read with no screen open, the list read while
// the bag screen is open (the goods update refills the grid, whose cells the
// runner then fills ten per tick until all are drawn), or that refill alone
// from the list already held.
enum class Measure { kRead, kReadAndRefill, kRefill };

void runBagList(benchmark::State& state, Measure measure) {
  auto client = clientInPlay();
  platform::MessageWriter message = bagListOf(static_cast<int>(state.range(0)));
  client->deliver(message);
  client::BagView* view = nullptr;
  if (measure != Measure::kRead) {
    client::BagController& bag = client::BagController::getInstance(client->ctx());
    bag.onEnter();
    view = bag.view();
    while (view->filling()) view->Update(0, 0);  // the cells are built once, before timing
  }
  for (auto _ : state) {
    if (measure == Measure::kRefill) {
      globalEventsOf(client->ctx())
          .fire(client::GlobalEventType::GOODS_UPDATE, client::GlobalConfigType::LOCATION_BAG);
    } else {
      client->deliver(message);
    }
    while (view && view->filling()) view->Update(0, 0);
    client->console().clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BagListOfFullEquipment(benchmark::State& state) { runBagList(state, Measure::kRead); }
void BM_BagListAndScreenRefill(benchmark::State& state) { runBagList(state, Measure::kReadAndRefill); }
void BM_BagScreenRefill(benchmark::State& state) { runBagList(state, Measure::kRefill); }
BENCHMARK(BM_BagListOfFullEquipment)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BagListAndScreenRefill)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BagScreenRefill)
    ->Arg(20)
    ->Arg(200)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

// A record with nothing but its id: no properties, no sockets, no catalogue row.
client::GoodsRecord bareItem(int id) {
  client::GoodsRecord item;
  item.id = id;
  item.location = 2;
  item.num = 1;
  return item;
}

platform::MessageWriter bareListOf(std::size_t count) {
  client::ItemListRecord bag;
  bag.location = 2;
  for (std::size_t id = 1; id <= count; ++id) bag.goods.push_back(bareItem(static_cast<int>(id)));
  bag.bagUseNum = static_cast<std::int16_t>(count);
  bag.bagMaxNum = 0x7FFF;
  return platform::recordMessage(15001, bag);
}

// As many bare records as one frame's body holds (a 15001 of 32,767 of them is longer than a frame).
platform::MessageWriter longestBareList() {
  client::ItemListRecord empty;
  empty.location = 2;
  const std::size_t head = platform::recordMessage(15001, empty).body().size();
  client::GoodsRecord one = bareItem(1);
  const std::size_t row = platform::recordMessage(15001, one).body().size();
  const std::size_t fits = std::min<std::size_t>(0x7FFF, (platform::wire::kMaxBodyBytes - head) / row);
  return bareListOf(fits);
}

void BM_FrameGapOverTheLongestBagList(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto client = clientInPlay();
    client->advance(5);  // past the loading screen, which closes what is open when it ends
    client::BagController& bag = client::BagController::getInstance(client->ctx());
    bag.onEnter();
    client::BagView& view = *bag.view();
    view.tabbar().changeIndex(client::BagView::kItemTab);
    platform::MessageWriter message = longestBareList();
    double worst = 0;
    int frames = 0;
    auto last = Clock::now();
    auto step = [&] {
      client->frame();
      client->director().render();
      client->console().clear();
      const auto now = Clock::now();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
      last = now;
      ++frames;
    };
    client->deliver(message);
    step();
    while (view.filling()) step();
    state.counters["shown"] = view.isShown() ? 1 : 0;
    state.counters["worst_frame_ms"] = worst;
    state.counters["frames"] = frames;
    state.counters["cells"] = static_cast<double>(view.visibleCells());
    state.counters["listed"] = static_cast<double>(view.shownList().size());
    state.counters["body_kib"] = static_cast<double>(message.body().size()) / 1024;
    state.counters["peak_rss_mib"] = bench::peakResidentMiB();
  }
}
BENCHMARK(BM_FrameGapOverTheLongestBagList)->Iterations(1)->Unit(benchmark::kSecond);

// The bag screen on its item tab with `count` bare items, every cell built.
struct ItemTab {
  std::unique_ptr<test_support::TestClient> client = clientInPlay();
  client::BagView* view = nullptr;
  engine::ScrollView* grid = nullptr;
  bool down = false;

  explicit ItemTab(std::size_t count) {
    client->advance(5);  // past the loading screen
    client::BagController& bag = client::BagController::getInstance(client->ctx());
    bag.onEnter();
    view = bag.view();
    view->tabbar().changeIndex(client::BagView::kItemTab);
    client->deliver(bareListOf(count));
    while (view->filling()) view->Update(0, 0);
    grid = dynamic_cast<engine::ScrollView*>(view->cells().front()->getRoot().parent()->parent());
    client->frame();
    client->director().render();
    client->console().clear();
  }
  // The grid scrolled by a point, up and down in turn (every cell on show moves),
  // then one step and one draw of the whole scene.
  void changedFrame() {
    const engine::Vec2 at = grid->innerPosition();
    grid->setInnerPosition({at.x, at.y + (down ? -1.0f : 1.0f)});
    down = !down;
    client->frame();
    benchmark::DoNotOptimize(client->director().render().size());
  }
};

// The baseline is twice the same frame with 200 items, measured in rounds
// alternating with it: `ratio` >= 1 meets "at most twice the frame of 200 items".
void BM_ItemTabChangedFrame(benchmark::State& state) {
  ItemTab few(200);
  ItemTab many(static_cast<std::size_t>(state.range(0)));
  state.counters["cells"] = static_cast<double>(many.view->visibleCells());
  state.counters["commands"] = static_cast<double>(many.client->director().render().size());
  bench::runAlternating(
      state, 20, [&] { few.changedFrame(); }, 20, 2.0, [&] { many.changedFrame(); });
}
BENCHMARK(BM_ItemTabChangedFrame)->Arg(200)->Arg(2000)->Arg(23000)->Unit(benchmark::kMicrosecond);

}  // namespace
