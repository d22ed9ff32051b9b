// The fight report's costs: reading a 20001 report of 40 actions, and one
// runner step of the playback engine with 10 bound avatars (the white bars'
// trailing) and one director step with 50 floating labels rising, to compare
// with the frame budget.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReportUtils.h"
#include "client/modules/fight/FightUtils.h"
#include "platform/net/MessageReader.h"
#include "support/Console.h"
#include "tests/support/HeadlessClient.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace {

// The message is built once outside the loop, so its making is not timed. Each pass needs a reader
// of its own, because a reader moves forward as it reads and has to start again at the body's
// first byte.
void BM_ReadReportOf40Actions(benchmark::State& state) {
  console::Capture quiet;
  const platform::MessageWriter message = fightreport::reportMessage(fightreport::plainReport(40));
  for (auto _ : state) {
    platform::MessageReader reader(20001, message.body());
    auto report = client::FightUtils::analysisReport(reader);
    benchmark::DoNotOptimize(report);
  }
  state.counters["bytes"] = static_cast<double>(message.body().size());
}
BENCHMARK(BM_ReadReportOf40Actions)->Unit(benchmark::kMicrosecond);

// The order of the locals is also their order of teardown, in reverse: `utils` goes before the
// avatars its rows point to, and the avatars go before the headless client whose context they were
// made with.
void BM_PlaybackStepTenAvatarsFiftyLabels(benchmark::State& state) {
  console::Capture quiet;
  test_support::HeadlessClient headless;
  engine::NodePtr parent = engine::Node::create();
  headless.director.runningScene()->addChild(parent);
  std::vector<std::unique_ptr<client::FightAvatar>> avatars;
  client::FightReportUtils::AvatarRow attack, defense;
  for (int i = 0; i < 10; ++i) {
    // Avatars 0 to 4 are made with 1 and join the attack row, 5 to 9 with 2 and join the defense
    // row. The rows only borrow them; `avatars` owns them.
    avatars.push_back(std::make_unique<client::FightAvatar>(headless.ctx, i < 5 ? 1 : 2, *parent));
    (i < 5 ? attack : defense).push_back(avatars.back().get());
  }
  client::FightReport report;
  // Five fighters a side, as many as each row has avatars.
  for (int i = 0; i < 5; ++i) {
    report.attackers.push_back(fightreport::player(700 + i, "甲", 1000));
    report.defensers.push_back(fightreport::monster(i + 1, 11000, "乙", 1000));
  }
  client::FightReportUtils utils(headless.ctx);
  utils.analysisReport(report.attackers, report.defensers, report.rewards, report.reports, {attack, defense},
                       {}, false, false);
  for (auto& [key, pair] : utils.percent_list) pair.first = 0;  // every white bar trailing
  // `i % 10` deals the labels out in turn, five to each avatar.
  for (int i = 0; i < 50; ++i)
    avatars[static_cast<std::size_t>(i % 10)]->flyLabel("fnt/redfont.fnt", "-123", 1e6);
  for (auto _ : state) {
    // Both clocks advance by the same 0.02, and the reset after them is timed as well.
    utils.Update(0, 0.02);
    headless.director.step(0.02);
    for (auto& [key, pair] : utils.percent_list) pair.second = 100;  // keep them trailing
  }
}
BENCHMARK(BM_PlaybackStepTenAvatarsFiftyLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
