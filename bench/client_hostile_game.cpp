// Frame-time probes against a hostile game server after entering the game, for
// a release build: the longest lists and reports the wire can carry on the
// screens and the fight playback of play. Each probe delivers the message, then
// steps frames of the app's interval (drawing each) and reports the worst
// wall-clock frame, the peak resident memory of the process so far and how much
// the resident memory grew. The sweeps also report their cost per item, and the
// rich text its cost per segment, to compare 200 with 2,000 and 32,767.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/PeakMemory.h"
#include "client/modules/bag/BagRecords.h"
#include "client/modules/bag/GoodsInfo.h"
#include "client/modules/bag/GoodsVo.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/copy/CopyRecords.h"
#include "client/modules/fight/FieldPkRecords.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightReportUtils.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "platform/net/Record.h"
#include "support/Console.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace {

using Clock = std::chrono::steady_clock;
// The item kind that fills both sweep answers, so those two probes differ in message shape and
// count but not in the kind of item.
constexpr int kStone = 61001;
// The largest value a signed 16-bit count can hold, 0x7FFF.
constexpr int kLongest = 32767;

// The memory resident now, where bench::peakResidentMiB gives the high-water mark. The kernel
// writes the figure in kB after the label, so "VmRSS: 20480 kB" gives 20.0; stod skips the leading
// blanks and stops at the unit. Without such a line the result is 0.
double residentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Wall-clock time, unlike the thread CPU time of Baseline.h: a frame that waits counts in full.
double millisSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The worst frame of `hostile` (the message's handling and the frame after it) and of the
// `seconds` of frames that follow, each drawn.
struct FrameProbe {
  double worstMs = 0;
  double firstMs = 0;
  // Read when the probe is constructed, so whatever the benchmark has built by then is left out of
  // the growth. Construct the probe after the setup and just before run().
  double residentBefore = residentMiB();

  template <class Step>
  void run(const std::function<void()>& hostile, Step step, engine::Director& director, double seconds) {
    // The message's handling, one step and one draw are timed together as a single frame, since a
    // player would see them as one gap. That frame also seeds worstMs, so a later frame replaces
    // it only by being slower.
    auto start = Clock::now();
    hostile();
    step();
    director.render();
    firstMs = millisSince(start);
    worstMs = firstMs;
    // Counts stepped time, not wall time: each pass adds one frame interval however long the frame
    // took. Slow frames therefore lengthen the run but do not reduce the number of frames probed.
    for (double t = 0; t < seconds; t += test_support::kFrame) {
      start = Clock::now();
      step();
      director.render();
      worstMs = std::max(worstMs, millisSince(start));
    }
  }
  void report(benchmark::State& state) const {
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["peak_rss_mib"] = bench::peakResidentMiB();
    // Can be negative if the process has given memory back since the probe was constructed.
    state.counters["rss_growth_mib"] = residentMiB() - residentBefore;
  }
};

// The whole client in the game with the shared widgets and a role record.
struct InGame {
  // Declared before the client, so it is constructed first and destroyed last; the client's own
  // capture is turned off in its options.
  console::Capture quiet;
  test_support::TestClient client{{.sharedWidgets = true, .inGame = true, .captureConsole = false}};
  client::ClientContext& ctx = client.ctx();
  // Runs once the members above are in place, so the role record has been delivered before a
  // benchmark opens a screen or sends a request.
  InGame() { client.deliver(client::testing::ClientHarness::roleRecord()); }
  void probe(FrameProbe& probe, const std::function<void()>& hostile, double seconds) {
    probe.run(
        hostile, [this] { client.frame(); }, client.director(), seconds);
  }
};

void BM_SweepAnswerOfItems(benchmark::State& state) {
  const int items = static_cast<int>(state.range(0));
  for (auto _ : state) {
    InGame game;
    client::CopySweepRecord swept;
    swept.result = 1;
    swept.items.assign(static_cast<std::size_t>(items), client::CopySweepRecord::Item{kStone, 2});
    platform::MessageWriter answer(12105);
    swept.write(answer);
    // The request goes out before the probe exists, so its cost is in neither the frame times nor
    // the memory growth.
    client::CopyController::getInstance(game.ctx).request12105(100, {});
    FrameProbe probe;
    game.probe(
        probe, [&] { game.client.deliver(answer); }, 1.0);
    probe.report(state);
    // Only the first frame counts here, the one that handles the answer: 40 ms for 2,000 items
    // gives 20 us each. The fixed cost of a frame is shared out too, so it weighs most at 200
    // items.
    state.counters["per_item_us"] = probe.firstMs * 1000.0 / items;
  }
}
// One iteration per size, as the counters are assigned rather than summed: with more, only the
// last iteration's figures would remain.
BENCHMARK(BM_SweepAnswerOfItems)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(kLongest)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PurgatorySweepOfOneFloorOfItems(benchmark::State& state) {
  for (auto _ : state) {
    InGame game;
    platform::MessageWriter answer(12202);
    // The last value is the item count, and the loop below must append exactly that many pairs for
    // the body to match it.
    answer.writeFmt("chhiih", {1, 1, 3, 10, 20, kLongest});
    for (int i = 0; i < kLongest; ++i) answer.writeFmt("ih", {kStone, 1});
    client::PurgatoryController::getInstance(game.ctx).request12202();
    FrameProbe probe;
    game.probe(
        probe, [&] { game.client.deliver(answer); }, 2.0);
    probe.report(state);
  }
}
BENCHMARK(BM_PurgatorySweepOfOneFloorOfItems)->Iterations(1)->Unit(benchmark::kMillisecond);

// One rich label given n coloured segments: the layout is made once, so the cost per segment is flat.
void BM_RichLabelOfSegments(benchmark::State& state) {
  console::Capture quiet;
  test_support::TestClient client{{.captureConsole = false}};
  const int segments = static_cast<int>(state.range(0));
  std::string text;
  // Cycles through 1 to 12 (i = 11 gives 12, i = 12 gives 1 again), so neighbouring segments
  // always differ in colour number.
  for (int i = 0; i < segments; ++i) text += client::ColorUtils::formatRichText(i % 12 + 1, "灵石x2  ");
  client::RichLabelOptions options;
  options.dimensions = {500, 0};
  for (auto _ : state) {
    auto label = uiToolsOf(client.ctx()).createRichLabel(options);
    label->setLabelString(text);
    benchmark::DoNotOptimize(label->getLabelHeight());
  }
  // Reports segments per second, so a cost that is linear in the text shows as the same rate at
  // all three sizes.
  state.SetItemsProcessed(state.iterations() * segments);
}
BENCHMARK(BM_RichLabelOfSegments)->Arg(200)->Arg(2000)->Arg(kLongest)->Unit(benchmark::kMillisecond);

// The hang-up screen's playback: two rows of three avatars and one engine.
struct Playback {
  console::Capture quiet;
  test_support::TestClient client{{.captureConsole = false}};
  engine::NodePtr parent = engine::Node::create();
  std::vector<std::unique_ptr<client::FightAvatar>> avatars;
  // Raw pointers to the fighters that `avatars` owns. They stay valid while that vector grows,
  // because growth moves the unique_ptrs and not the avatars themselves.
  client::FightReportUtils::AvatarRow attack, defense;
  std::unique_ptr<client::FightReportUtils> utils;
  std::vector<std::string> log;
  Playback() {
    client.director().runningScene()->addChild(parent);
    for (int i = 0; i < 6; ++i) {
      // Fighters 0 to 2 are made with 1 and join the attack row; 3 to 5 are made with 2 and join
      // the defense row.
      avatars.push_back(std::make_unique<client::FightAvatar>(client.ctx(), i < 3 ? 1 : 2, *parent));
      (i < 3 ? attack : defense).push_back(avatars.back().get());
    }
    utils = std::make_unique<client::FightReportUtils>(client.ctx());
  }
  // The report is analysed first and then played. The line callback captures `this`, so the
  // Playback must stay where it is while the engine may still call it.
  void play(const client::FightReport& r) {
    utils->analysisReport(r.attackers, r.defensers, r.rewards, r.reports, {attack, defense}, {}, true, false,
                          [this](const std::string& line) { log.push_back(line); });
    utils->playReport();
  }
};

// Starts from a plain report cut down to one action, the first attacker dealing 100 damage to the
// first defender, and lets `hostile` inflate it. This happens before the probe is constructed, so
// building the report is not measured, while analysing it and starting playback fall in the first
// frame.
void probePlayback(benchmark::State& state, const std::function<void(client::FightReport&)>& hostile) {
  for (auto _ : state) {
    Playback stage;
    client::FightReport r = fightreport::plainReport(0);
    client::FightAction action;
    action.attack = fightreport::entryOf(r.attackers[0]);
    client::FightVo target = fightreport::entryOf(r.defensers[0]);
    target.hurt[client::kHurtDamage] = {100};
    action.defense_list = {target};
    r.reports = {action};
    hostile(r);
    FrameProbe probe;
    probe.run([&] { stage.play(r); }, [&] { stage.client.frame(); }, stage.client.director(), 2.0);
    probe.report(state);
    state.counters["log_lines"] = static_cast<double>(stage.log.size());
  }
}

void BM_ActionOf31000Targets(benchmark::State& state) {
  probePlayback(state, [](client::FightReport& r) {
    auto& targets = r.reports[0].defense_list;
    targets.assign(31000, targets[0]);
  });
}
BENCHMARK(BM_ActionOf31000Targets)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FighterWith32767Buffs(benchmark::State& state) {
  probePlayback(state, [](client::FightReport& r) {
    // The target and the attacker each get the full count of a different buff, 65,534 in all
    // within one action.
    r.reports[0].defense_list[0].buff.assign(kLongest, client::FightBuff{1001, 2});
    r.reports[0].attack.buff.assign(kLongest, client::FightBuff{1002, 3});
  });
}
BENCHMARK(BM_FighterWith32767Buffs)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FieldPkListOf32767Players(benchmark::State& state) {
  for (auto _ : state) {
    InGame game;
    client::PkListRecord players;
    players.roleList.assign(kLongest, client::PkRoleRow{7, 3, 12, 50, 1, 3600, "路人"});
    const platform::MessageWriter list = platform::recordMessage(12110, players);
    // Opened before the probe starts, so the first frame measures the list's arrival and not the
    // opening of the screen.
    client::FightController::getInstance(game.ctx).openFieldPk();
    FrameProbe probe;
    game.probe(
        probe, [&] { game.client.deliver(list); }, 3.0);  // three countdown seconds
    probe.report(state);
  }
}
BENCHMARK(BM_FieldPkListOf32767Players)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ItemOf32767PropertyLines(benchmark::State& state) {
  for (auto _ : state) {
    InGame game;
    client::GoodsRecord blade;
    blade.id = 1;
    blade.type_id = 2011014;
    blade.location = 2;
    blade.num = 1;
    blade.props.assign(kLongest, client::GoodsPropRow{1, 7, 112, 0, 0});
    // Same id and type as the first item; only the property lines differ, so the second call below
    // brings different content.
    client::GoodsRecord washed = blade;
    washed.props.assign(kLongest, client::GoodsPropRow{2, 5, 40, 3, 0});
    // Declared after `game`, so the panel is destroyed before the client whose context it was
    // given.
    auto panel = std::make_unique<client::GoodsInfo>(game.ctx);
    game.client.director().runningScene()->addChild(panel->root);
    FrameProbe probe;
    game.probe(
        probe,
        [&] {
          // Both items are set within the first timed frame, which so covers filling the panel and
          // then replacing all its lines, 65,534 property rows in total.
          panel->setGoodsInfo(client::makeGoods(blade));
          panel->setGoodsInfo(client::makeGoods(washed));
        },
        1.0);
    probe.report(state);
  }
}
BENCHMARK(BM_ItemOf32767PropertyLines)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
