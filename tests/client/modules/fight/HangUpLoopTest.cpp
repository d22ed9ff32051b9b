/*
 * Runs the hang-up loop on a headless client whose time moves only through advance(): a countdown
 * ends in a poll (20001), the answer is replayed on the avatars, the result goes to the log and
 * the next countdown begins. The fixture enters the fight screen, and answer() carries a test from
 * any countdown to a delivered report. Tests then advance the time and look at the polls sent, the
 * log, the avatars and the alerts. The last test stands apart from the loop and checks the hourly
 * estimates by their numbers.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/core/ports/RecordingAlerts.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightStats.h"
#include "client/modules/fight/FightView.h"
#include "client/utils/RichTextMarkup.h"
#include "engine/particles/ParticleEmitter.h"
#include "tests/support/TestClient.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

TestClientOptions inGame() {
  TestClientOptions options;
  options.inGame = true;
  return options;
}

// Log lines are stored as markup, so they are parsed and their texts joined before a comparison.
// Segments without text add nothing.
std::string plain(const std::string& markup) {
  std::string text;
  for (const RichSegment& s : parseRichText(markup, {})) text += s.text.value_or("");
  return text;
}

// The emitter of `file` in the subtree of `node`; nullptr when none.
std::shared_ptr<engine::ParticleEmitter> emitterIn(const engine::Node& node, const std::string& file) {
  // Searches depth first: a child is tested before its own subtree, and the first match ends the
  // search.
  for (const engine::NodePtr& child : node.children()) {
    auto emitter = std::dynamic_pointer_cast<engine::ParticleEmitter>(child);
    if (emitter && emitter->name() == file) return emitter;
    if (auto inner = emitterIn(*child, file)) return inner;
  }
  return nullptr;
}

// gtest builds a new fixture for each test, so the client, its controllers and the loop start
// afresh each time. Sent messages pile up within a test, which is why the counts are compared with
// an earlier value and not with fixed numbers.
class HangUpLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Enters only when there is no screen yet. Another enter would open the fight tab, while the
    // first test relies on a screen that is made but not shown.
    if (fight().view() == nullptr) fight().onEnter();
    ASSERT_NE(fight().view(), nullptr);
    startPolls = polls();
  }
  FightController& fight() { return FightController::getInstance(client.ctx()); }
  FightView& view() { return *fight().view(); }
  int polls() { return static_cast<int>(client.sent(20001).size()); }
  int bagAsks() { return static_cast<int>(client.sent(15001).size()); }
  std::vector<std::string> logLines() {
    std::vector<std::string> lines;
    for (const std::string& line : view().log().texts()) lines.push_back(plain(line));
    return lines;
  }
  bool logHas(const std::string& text) {
    const auto lines = logLines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  // Polls by running the countdown out, then answers with `report`.
  void answer(const FightReport& report) {
    const int before = polls();
    // Waits at most 40 steps of half a second, 20 seconds in all, and stops at the first new poll.
    // The limit turns a loop that has stopped polling into a failed assertion instead of an
    // endless wait.
    for (int i = 0; i < 40 && polls() == before; ++i) client.advance(0.5);
    ASSERT_GT(polls(), before);
    ASSERT_TRUE(client.deliver(fightreport::reportMessage(report)));
  }
  TestClient client{inGame()};
  int startPolls = 0;
};

// Brackets the moment of the poll: none after 5.8 seconds, exactly one after 6.2.
TEST_F(HangUpLoopTest, TheFirstPollGoesOutAboutSixSecondsAfterTheScreenIsMade) {
  EXPECT_FALSE(view().isShown());
  client.advance(5.8);
  EXPECT_EQ(polls(), startPolls);
  client.advance(0.4);
  EXPECT_EQ(polls(), startPolls + 1);
  EXPECT_TRUE(fight().pollOutstanding());
}

// A wait of 3 lasts about 4 seconds until the next poll: nothing has gone out at 3.8, one poll has
// at 4.2.
TEST_F(HangUpLoopTest, AServerWaitCountsDownAndPollsAgain) {
  answer(fightreport::waitReport(3));
  EXPECT_TRUE(logHas("战斗准备中...(3)"));
  const int after = polls();
  client.advance(3.8);
  EXPECT_EQ(polls(), after);
  client.advance(0.4);
  EXPECT_EQ(polls(), after + 1);
}

TEST_F(HangUpLoopTest, AWonReportPlaysLogsTheRewardsAndAsksForTheBag) {
  fight().setCopyById(100);
  std::vector<std::pair<std::int64_t, std::int64_t>> rewards;
  // Declared after `rewards`, so it is destroyed first, while the vector its handler writes to
  // still exists.
  EventBinding binding =
      globalEventsOf(client.ctx()).bind(GlobalEventType::GET_REWARD, [&](const HangUpReward& r) {
        rewards.emplace_back(r.exps, r.coins);
      });
  FightReport won = fightreport::plainReport(2);
  won.rewards.exps = 120;
  won.rewards.coins = 45;
  // The two rows stand for two cases. The first has its last two fields set and gives the chest
  // line plus the item found in it, 20001 twice. The second has zeros there and is a plain gain of
  // three of item 20002.
  won.rewards.goods = {{10201, 1, 20001, 2}, {20002, 3, 0, 0}};
  won.rewards.sellgoods = {{2010100, 2, 80}};
  const int asked = bagAsks();
  answer(won);
  // Slid in, then replayed one second later.
  client.advance(0.5);
  EXPECT_EQ(view().attacker(0).root().position().x, 41);
  EXPECT_TRUE(view().defender(0).isVisible());
  // The plain report has a single defender, so the avatars behind it must stay hidden.
  EXPECT_FALSE(view().defender(1).isVisible());
  client.advance(3);
  EXPECT_TRUE(logHas("战斗胜利"));
  EXPECT_TRUE(logHas("获得经验 120"));
  EXPECT_TRUE(logHas("获得金钱 45"));
  EXPECT_TRUE(logHas("鸿运当头，发现铜宝箱消耗铜钥匙"));
  EXPECT_TRUE(logHas("获得小还丹x2"));
  EXPECT_TRUE(logHas("获得大还丹x3"));
  EXPECT_TRUE(logHas("卖出2转 流云剑x 2，获得80金币"));
  // Comparing the whole list also proves that the reward event was raised once, not once per
  // action of the report.
  EXPECT_EQ(rewards, (std::vector<std::pair<std::int64_t, std::int64_t>>{{120, 45}}));
  EXPECT_EQ(bagAsks(), asked + 1);
  EXPECT_EQ(view().rate, 100);
}

// The flame is looked up in the defender's own node tree. It has to burn half a second after the
// answer and be gone once the victory line is logged.
TEST_F(HangUpLoopTest, ABossDefenderBurnsUntilTheResultStampAndAnOrdinaryOneNever) {
  fight().onEnter();  // the fight tab is open: its flames burn only while it is shown
  FightReport report = fightreport::plainReport(2);
  report.defensers[0].type = kFighterMonster;
  report.defensers[0].mid = 11009;  // a boss of the monster table
  answer(report);
  client.advance(0.5);
  auto flame = emitterIn(view().defender(0).root(), FightAvatar::kBossFlame);
  ASSERT_NE(flame, nullptr);
  EXPECT_GT(flame->particleCount(), 0u);  // our own flame file was read and burns
  EXPECT_FLOAT_EQ(view().defender(0).root().scaleX(), 1.25f);
  client.advance(3);
  ASSERT_TRUE(logHas("战斗胜利"));
  EXPECT_EQ(emitterIn(view().defender(0).root(), FightAvatar::kBossFlame), nullptr);

  // The next fight puts an ordinary defender on the same avatar, which must not inherit the boss's
  // flame.
  answer(fightreport::plainReport(1));
  client.advance(0.5);
  EXPECT_EQ(emitterIn(view().defender(0).root(), FightAvatar::kBossFlame), nullptr);
}

TEST_F(HangUpLoopTest, TheAvatarsShowTheNamesOfTheReportBeingPlayed) {
  answer(fightreport::showcaseReport());
  // Half a second is before the replay starts, so the names must already be set when the avatars
  // slide in.
  client.advance(0.5);
  EXPECT_EQ(view().attacker(0).nameText(), "张三");
  EXPECT_EQ(view().attacker(1).nameText(), "小白");
  EXPECT_EQ(view().defender(0).nameText(), "山贼");
  EXPECT_EQ(view().defender(1).nameText(), "强盗");
  EXPECT_EQ(view().defender(2).nameText(), "灵狐");
  // The next report's fighters replace the names on the same avatars.
  FightReport next = fightreport::plainReport(1);
  next.attackers[0].name = "李四";
  next.defensers[0].name = "野狼";
  answer(next);
  client.advance(0.5);
  EXPECT_EQ(view().attacker(0).nameText(), "李四");
  EXPECT_EQ(view().defender(0).nameText(), "野狼");
}

// The duplicate is delivered while the first replay runs. The plain report has one attacker and
// the showcase two, so a report that was taken over would show as a size of 2 and a second visible
// attacker.
TEST_F(HangUpLoopTest, ALateDuplicateAnswerStartsNoSecondReplay) {
  answer(fightreport::plainReport(3));
  client.advance(1.2);
  ASSERT_TRUE(view().utils().isPlaying());
  const auto playingAt = view().attacker(0).root().position();
  ASSERT_TRUE(client.deliver(fightreport::reportMessage(fightreport::showcaseReport())));
  EXPECT_EQ(view().report.attackers.size(), 1u);  // still the first report
  EXPECT_EQ(view().attacker(0).root().position().x, playingAt.x);
  EXPECT_FALSE(view().attacker(1).isVisible());
}

TEST_F(HangUpLoopTest, AWaitOverFifteenSecondsAsksToLogInAgainAndPollsNoMore) {
  answer(fightreport::waitReport(16));
  ASSERT_NE(recordedAlertsOf(client.ctx()), nullptr);
  ASSERT_FALSE(recordedAlertsOf(client.ctx())->shown().empty());
  EXPECT_EQ(recordedAlertsOf(client.ctx())->shown().back().text, "战斗超时，请重新登录");
  const int after = polls();
  // A wait of 16 would have led to a poll after about 17 seconds, so 30 seconds without one show
  // that the loop has stopped.
  client.advance(30);
  EXPECT_EQ(polls(), after);
}

TEST_F(HangUpLoopTest, ALostFightInRoundThirtyIsAnEnemyThatFled) {
  FightReport lost = fightreport::plainReport(1);
  lost.rewards.result = 0;
  // Round 30 is set in the action and not in the rewards, since the decoder derives the rewards'
  // round from the actions. A lost fight brings no goods, and the bag is not asked for.
  lost.reports[0].attack.round = 30;
  lost.reports[0].defense_list[0].round = 30;
  const int asked = bagAsks();
  answer(lost);
  client.advance(3);
  EXPECT_TRUE(logHas("敌人已逃跑，战斗失败"));
  EXPECT_EQ(bagAsks(), asked);
}

// Logs out right after an answer, with the replay still to come, so both that replay and the next
// countdown have to be dropped. The 20 seconds are well beyond a first countdown of six. Entering
// again behaves like the first time: a hidden screen and one poll after about six seconds.
TEST_F(HangUpLoopTest, LogoutStopsTheLoopAndTheNextEnterRestartsIt) {
  answer(fightreport::plainReport(2));
  fight().onExit();
  EXPECT_TRUE(view().log().texts().empty());
  const int after = polls();
  client.advance(20);
  EXPECT_EQ(polls(), after);
  fight().onEnter();
  EXPECT_FALSE(view().isShown());
  client.advance(6.2);
  EXPECT_EQ(polls(), after + 1);
}

TEST(FightStatsTest, HourlyEstimatesOfMapHundredAndARateOfZero) {
  TestClient client;
  FightStatsInput in;
  in.rad_level = 3;
  in.rate = 100;
  in.level = 10;
  // At 10045 per hour, 1.5 hours are worth 15067.5. The whole number above it is used because
  // minutes are cut: 15067 would fall just short and show 29 minutes.
  in.need = 15068;  // an hour and a half (and a fraction of a second) at E = 10045
  FightStats s = computeFightStats(in, textsOf(client.ctx()));
  EXPECT_EQ(s.seconds, 15);
  EXPECT_EQ(s.expPerHour, 10000 + 27 + 18);
  EXPECT_EQ(s.coinsPerHour, 10000 + 9 + 18);
  // Fights per hour follow from the 15 seconds of one fight: 3600 / 15 = 240.
  EXPECT_EQ(s.texts[1], "240/小时");
  EXPECT_EQ(s.texts[7], "15秒/场");
  EXPECT_EQ(s.texts[9], "8％ x 2");
  EXPECT_EQ(s.timeText, "1小时30分钟");
  in.need = 10045 * 2;
  EXPECT_EQ(computeFightStats(in, textsOf(client.ctx())).timeText, "2小时0分钟");
  in.level = 15;
  in.rad_level = 4500;
  EXPECT_EQ(computeFightStats(in, textsOf(client.ctx())).texts[9], "10％");
  // Nothing but the rate differs from the call before, and the time text becomes empty instead of
  // naming a duration.
  in.rate = 0;
  EXPECT_EQ(computeFightStats(in, textsOf(client.ctx())).timeText, "");
}

}  // namespace
}  // namespace client::testing
