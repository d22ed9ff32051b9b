/*
 * Tests the world boss screen, its ranking and the rules for manual and automatic attacks. Records
 * and answers are delivered as server messages, and the tests then run the clock and check the
 * texts, the buttons and the number of requests sent. Attack kind 3 sends 31003 and kind 4 sends
 * 31004, with costs taken from the boss record and diamonds from the role. Much of the behaviour
 * hangs on timers, so the time that helpers such as openWith and lastFloating let pass counts in
 * each test. The role delivered in SetUp has 35 diamonds and VIP 5.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/modules/worldBoss/WorldBossRankView.h"
#include "client/modules/worldBoss/WorldBossView.h"
#include "engine/widgets/CheckBox.h"
#include "tests/client/modules/role/RoleFixture.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;
using test_support::TestClientOptions;

// A joined boss at 400 of 1000 health with 40 seconds on the countdown. Attacks cost 10 and 20
// diamonds, and there is no free one unless a test sets freeTimes.
WorldBossVo runningBoss() {
  WorldBossVo boss;
  boss.bossName = "魔龙王";
  boss.bossJob = 2;
  boss.bossHp = 1000;
  boss.bossCurrentHp = 400;
  boss.isJoin = 1;
  boss.downTime = 40;
  boss.attGolds1 = 10;
  boss.attGolds2 = 20;
  boss.myAtt = 1234;
  boss.myRank = 7;
  return boss;
}

class WorldBossTest : public ::testing::Test {
 protected:
  // Static, so that it can initialise the client member and also set up the separate clients of
  // the join test.
  static TestClientOptions options() {
    TestClientOptions o;
    o.inGame = true;
    o.sharedWidgets = true;
    return o;
  }
  void SetUp() override {
    RoleRecord role = roleRecord();
    role.golds = 35;
    role.vip_level = 5;
    ASSERT_TRUE(client.deliver(platform::recordMessage(13001, role)));
  }
  WorldBossController& boss() { return WorldBossController::getInstance(client.ctx()); }
  WorldBossView& view() { return *boss().view(); }
  // Gives direct access to the live role. Tests change golds through it in the middle of a run,
  // without a new role message.
  RoleVo& role() { return *RoleController::getInstance(client.ctx()).model.mainRole; }
  int count(int id) { return static_cast<int>(client.sent(id).size()); }
  void deliverBoss(const WorldBossVo& record) {
    ASSERT_TRUE(client.deliver(platform::recordMessage(31000, record)));
  }
  void answer(int id, int result) {
    ASSERT_TRUE(
        client.deliver(platform::recordMessage(id, WorldBossResultRecord{static_cast<std::int8_t>(result)})));
  }
  // Opens the boss screen and answers its first ask.
  void openWith(const WorldBossVo& record) {
    // The screen has to be entered before the record is delivered. The helper uses up 1.3 seconds,
    // and the record is delivered twice so that both asks are answered before a test begins.
    boss().onEnter();
    deliverBoss(record);
    client.advance(1.3);  // the screen's second ask
    deliverBoss(record);
  }
  // Moves the clock on by a full second, which counts towards cooling steps and the six-second
  // rhythm of the automatic attack.
  std::string lastFloating() {
    client.advance(1);
    const auto& texts = client.floatingTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  void confirmAlert() { client.tap(alertOf(client.ctx()).confirmButton()); }
  // kind 1 taps the first box; any other value taps the second.
  void tapBox(int kind) {
    client.tap(*boss().view()->root()->childByName(kind == 1 ? "autoBox1" : "autoBox2"));
  }
  TestClient client{options()};
};

TEST_F(WorldBossTest, JoinAnswersLeadToTheBossTheRankingOrTheirText) {
  struct Case {
    int result;
    bool boss, rank;
    std::string text;
  };
  // Answers 1 and 2 open the boss screen and 7 opens the ranking. 0 shows its own text, and a code
  // without a text, such as 9, shows the dashes.
  for (const Case& c : {Case{1, true, false, ""}, Case{2, true, false, ""}, Case{7, false, true, ""},
                        Case{0, false, false, "失败"}, Case{9, false, false, "---"}}) {
    // Each case gets its own client, so views and texts left by an earlier case cannot satisfy the
    // next.
    TestClient fresh{options()};
    WorldBossController& controller = WorldBossController::getInstance(fresh.ctx());
    controller.request31002();
    ASSERT_TRUE(fresh.deliver(
        platform::recordMessage(31002, WorldBossResultRecord{static_cast<std::int8_t>(c.result)})));
    fresh.advance(1);
    EXPECT_EQ(controller.view() != nullptr && controller.view()->isShown(), c.boss) << c.result;
    EXPECT_EQ(controller.rankView() != nullptr && controller.rankView()->isShown(), c.rank) << c.result;
    const auto& texts = fresh.floatingTexts();
    EXPECT_EQ(texts.empty() ? "" : texts.back(), c.text) << c.result;
  }
}

TEST_F(WorldBossTest, TheActivityIconJoinsFirstThenRanksAnEndedEventElseOpensTheBoss) {
  boss().enterFromActivityIcon();  // no record yet: not joined
  EXPECT_EQ(count(31002), 1);
  WorldBossVo ended = runningBoss();
  // The player has joined, but a time until the next opening means that the event is over, so the
  // icon leads to the ranking.
  ended.openTime = 5;
  deliverBoss(ended);
  boss().enterFromActivityIcon();
  ASSERT_NE(boss().rankView(), nullptr);
  EXPECT_TRUE(boss().rankView()->isShown());
  EXPECT_EQ(boss().view(), nullptr);
  // The same player with a running event: the boss screen opens and takes the place of the
  // ranking.
  deliverBoss(runningBoss());
  boss().enterFromActivityIcon();
  ASSERT_NE(boss().view(), nullptr);
  EXPECT_TRUE(view().isShown());
  EXPECT_FALSE(boss().rankView()->isShown());
}

TEST_F(WorldBossTest, TheEndOfTheEventReplacesTheBossScreenByTheRankingButLeavesTheRankingOpen) {
  openWith(runningBoss());
  // Taken after the asks made by openWith, so that just those caused by the pushes are counted.
  const int asks = count(31000);
  ASSERT_TRUE(client.deliver(platform::recordMessage(31006, WorldBossPushRecord{0})));
  EXPECT_FALSE(view().isShown());
  ASSERT_NE(boss().rankView(), nullptr);
  EXPECT_TRUE(boss().rankView()->isShown());
  EXPECT_EQ(count(31000), asks + 1);
  // A second end push arrives with the ranking already open: it asks for the record again but must
  // not close or replace the view.
  ASSERT_TRUE(client.deliver(platform::recordMessage(31006, WorldBossPushRecord{0})));
  EXPECT_TRUE(boss().rankView()->isShown());
  EXPECT_EQ(count(31000), asks + 2);
}

TEST_F(WorldBossTest, TheRecordDrawsTheBossCostsRankAndCountdown) {
  struct Case {
    int downTime, freeTimes, rank, hp, hpMax;
    std::string countdown, cost1, rankText;
    int bar;
  };
  // The cases sit on the edges. A countdown of 0 is shown as 60. Rank 101 becomes "100+" while 100
  // stays a number. Health of 1500 out of 1000 is capped at 100 %, and a maximum of 0 gives an
  // empty bar instead of a division by zero.
  for (const Case& c : {Case{0, 1, 101, 400, 1000, "60", "本次免费", "100+", 40},
                        Case{30, 0, 100, 1500, 1000, "30", "10钻石", "100", 100},
                        Case{12, 0, 3, 10, 0, "12", "10钻石", "3", 0}}) {
    WorldBossVo record = runningBoss();
    record.downTime = c.downTime;
    record.freeTimes = static_cast<std::int8_t>(c.freeTimes);
    record.myRank = c.rank;
    record.bossCurrentHp = c.hp;
    record.bossHp = c.hpMax;
    openWith(record);
    EXPECT_EQ(view().countdownText(), c.countdown);
    EXPECT_EQ(view().text(WorldBossView::kCost1), c.cost1);
    EXPECT_EQ(view().text(WorldBossView::kCost2), "20钻石");
    EXPECT_EQ(view().text(WorldBossView::kMyRank), c.rankText);
    EXPECT_EQ(view().text(WorldBossView::kBossName), "暗黑的魔龙王");
    EXPECT_EQ(view().hpPercent(), c.bar);
  }
}

TEST_F(WorldBossTest, AFreeAttackCoolsForFourSecondsAfterTheEchoThenTheButtonsComeBack) {
  WorldBossVo record = runningBoss();
  record.freeTimes = 1;
  openWith(record);
  // A free attack skips the question and sends at once. The buttons are locked and the countdown
  // is blanked until the cooling is over.
  view().btnHandler(3);
  EXPECT_EQ(count(31003), 1);
  EXPECT_FALSE(view().attackButtonsEnabled());
  EXPECT_EQ(view().countdownText(), "");
  answer(31003, 1);
  EXPECT_EQ(view().effectsPlaying(), 1);
  const int asks = count(31000);
  // The successful attack asks for the boss record again a little later, within 1.25 seconds, so
  // that the screen shows its outcome.
  client.advance(1.25);
  EXPECT_EQ(count(31000), asks + 1);
  record.downTime = 30;
  deliverBoss(record);
  EXPECT_EQ(view().countdownText(), "攻击冷却中...");
  EXPECT_EQ(view().countdownFontSize(), 28);
  // Three of the four cooling steps have passed: the label and the lock must still be there.
  client.advance(3.05);
  EXPECT_EQ(view().countdownText(), "攻击冷却中...");
  EXPECT_FALSE(view().attackButtonsEnabled());
  client.advance(1);
  EXPECT_TRUE(view().attackButtonsEnabled());
  // The countdown ran on behind the cooling label: 30 - 4 = 26. The large font returns with the
  // number.
  EXPECT_EQ(view().countdownText(), "26");
  EXPECT_EQ(view().countdownFontSize(), 68);
}

TEST_F(WorldBossTest, APaidAttackAsksFirstAndASecondWithinFiveSecondsIsIgnored) {
  openWith(runningBoss());
  view().btnHandler(3);
  // Nothing may be sent before the player has agreed to the cost.
  EXPECT_EQ(count(31003), 0);
  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_EQ(alertOf(client.ctx()).plainText().text(), "消耗10钻石，进行立即攻击吗？");
  confirmAlert();
  EXPECT_EQ(count(31003), 1);
  answer(31003, 8);  // refused: its text, and the buttons are released by the cooling steps
  EXPECT_EQ(lastFloating(), "---");
  view().btnHandler(3);  // still under way
  EXPECT_EQ(count(31003), 1);
  // Less than the 20 diamonds that attack 4 costs, so it ends with a text and sends nothing.
  role().golds = 5;
  view().btnHandler(4);
  EXPECT_EQ(lastFloating(), "钻石不足");
  EXPECT_EQ(count(31004), 0);
}

TEST_F(WorldBossTest, AHitLabelOnlyForARecordOfTheFirstThreeSecondsAndAtMostOnceInThreeSeconds) {
  WorldBossVo record = runningBoss();
  record.att_num = 900;
  record.att_type = 1;
  // 60 - 56 makes the record four seconds old, too late for a hit label. With 57 it is three
  // seconds old and the label appears.
  record.downTime = 56;
  openWith(record);
  EXPECT_TRUE(view().hitLabels().empty());
  record.downTime = 57;
  view().setInfo(record, false);
  EXPECT_EQ(view().hitLabels(), (std::vector<std::string>{"暴击-900"}));
  client.advance(1.2);
  record.att_type = 2;
  view().setInfo(record, false);  // within 3 s and no attack under way
  EXPECT_TRUE(view().hitLabels().empty());
  // Now 3.2 seconds after the first label, so the next one is allowed. A dodge shows its word
  // without a number.
  client.advance(2);
  view().setInfo(record, false);
  EXPECT_EQ(view().hitLabels(), (std::vector<std::string>{"闪躲"}));
}

TEST_F(WorldBossTest, VipFiveAutoAttackSendsEverySixSecondsUntilDiamondsRunShort) {
  WorldBossVo record = runningBoss();
  openWith(record);
  ASSERT_TRUE(view().autoBoxesShown());
  tapBox(1);
  EXPECT_FALSE(view().autoBoxTicked(1));  // not before the confirmation
  confirmAlert();
  ASSERT_TRUE(view().autoBoxTicked(1));
  // Manual attacks are locked while the automatic one runs.
  EXPECT_FALSE(view().attackButtonsEnabled());
  // The first automatic attack comes a full interval after the confirmation, not at once: none at
  // 5.9 seconds, one at 6.1.
  client.advance(5.9);
  EXPECT_EQ(count(31003), 0);
  client.advance(0.2);
  EXPECT_EQ(count(31003), 1);
  // The second box is refused while the first is running. Reading the text moves the clock to
  // about 7.1 seconds.
  tapBox(2);
  EXPECT_EQ(lastFloating(), "只能选择一种自动使用");
  EXPECT_FALSE(view().autoBoxTicked(2));
  role().golds = 20;
  // Reaches about 13.1 seconds, past the second attack at 12. The 20 diamonds set above still
  // cover its cost of 10.
  client.advance(6);
  EXPECT_EQ(count(31003), 2);
  deliverBoss(record);  // the echo: the label cools and the buttons stay disabled past the cooling steps
  client.advance(4);
  EXPECT_EQ(view().countdownText(), "攻击冷却中...");
  EXPECT_FALSE(view().attackButtonsEnabled());
  // One diamond short of the cost. The third turn, at 18 seconds, must refuse, untick the box and
  // end the automatic attack.
  role().golds = 9;
  client.advance(1.1);
  EXPECT_EQ(count(31003), 2);
  EXPECT_EQ(lastFloating(), "钻石不足");
  EXPECT_FALSE(view().autoBoxTicked(1));
  EXPECT_EQ(view().autoKind(), 0);
  // Two more intervals without a request show that the timer was stopped and is not just skipping
  // turns.
  client.advance(12);
  EXPECT_EQ(count(31003), 2);
}

TEST_F(WorldBossTest, LogoutEndsTheAutoAttackWithBothBoxesUntickedAndNoRequestAfterIt) {
  openWith(runningBoss());
  tapBox(2);
  confirmAlert();
  ASSERT_TRUE(view().autoBoxTicked(2));
  client.advance(6.1);
  EXPECT_EQ(count(31004), 1);
  answer(31004, 1);  // its 1.2 s echo is pending at logout
  client.reset();    // the client's own logout, back to the login screen
  // The view is read again after the logout, so its boxes and its automatic kind must have been
  // reset by then.
  EXPECT_FALSE(view().autoBoxTicked(1));
  EXPECT_FALSE(view().autoBoxTicked(2));
  EXPECT_EQ(view().autoKind(), 0);
  // Long enough for five automatic attacks and the pending echo. The counts start from zero here
  // because the logout also cleared the recorded requests.
  client.advance(30);
  for (int id : {31000, 31003, 31004}) EXPECT_EQ(count(id), 0) << id;
}

TEST_F(WorldBossTest, TheRankingShowsTwentyRowsWithTheirRewardsAndTheLastBlow) {
  WorldBossRankRecord ranking;
  // Five entries more than the ranking shows. Damage falls with the place, so the third entry has
  // 10000 - 3 = 9997.
  for (int i = 1; i <= 25; ++i)
    ranking.att_list.push_back({i, 3, 12, "玩家" + std::to_string(i), 50, 4, 10000 - i});
  boss().openRankView();
  EXPECT_EQ(count(31001), 1);
  ASSERT_TRUE(client.deliver(platform::recordMessage(31001, ranking)));
  WorldBossRankView& rank = *boss().rankView();
  const auto rows = rank.shownRows();
  ASSERT_EQ(rows.size(), 20u);
  // 20 rows of 124 each make 2480; the five entries dropped must not leave empty space at the end.
  EXPECT_EQ(rank.contentHeight(), 124 * 20);
  EXPECT_EQ(rows[2]->title(), "3 玩家3");
  EXPECT_EQ(rows[2]->damage(), "9997(4%)");
  // Indices count from 0, so these are the places 1, 3, 4 and 11. Each falls into a different
  // reward group, with one count for each of the two cells.
  const std::pair<int, std::pair<std::string, std::string>> rewards[] = {
      {0, {"x240", "x200"}}, {2, {"x200", "x160"}}, {3, {"x180", "x140"}}, {10, {"x100", "x80"}}};
  for (const auto& [index, counts] : rewards) {
    EXPECT_EQ(rows[static_cast<std::size_t>(index)]->cell(0).countText(), counts.first) << index;
    EXPECT_EQ(rows[static_cast<std::size_t>(index)]->cell(1).countText(), counts.second) << index;
  }
  EXPECT_EQ(rank.killName(), "虚位以待");
  EXPECT_EQ(rank.killState(), "未击杀");
  // An empty list has to remove the old rows, while the name of the last blow replaces the
  // placeholder.
  ASSERT_TRUE(client.deliver(platform::recordMessage(31001, WorldBossRankRecord{{}, "李四"})));
  EXPECT_TRUE(rank.shownRows().empty());
  EXPECT_EQ(rank.killName(), "李四");
  EXPECT_EQ(rank.killState(), "最后击杀");
  // Entering again asks for a new ranking instead of keeping the one already shown.
  rank.onEnter();
  EXPECT_EQ(count(31001), 2);
}

}  // namespace
}  // namespace client::testing
