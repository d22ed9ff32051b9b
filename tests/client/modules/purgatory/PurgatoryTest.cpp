/*
 * Plays the purgatory screens against delivered server answers: the entry with its cards, the
 * floor screen, the sweep list, the challenge cooldown and the state dropped at logout.
 * PurgatoryStage supplies the client and a role of level 57; a test usually calls open() and then
 * state(), whose list of passed floors decides which floor the screen selects. Answers are
 * delivered by message number, and the checks read texts, visibility and counts of requests sent.
 * Cooldown, sweep rows and floating messages run on the client's clock, so the tests advance it,
 * and reading a floating message moves it by a second as well.
 */
#include <functional>

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/purgatory/PurgatoryFastView.h"
#include "client/modules/purgatory/PurgatoryView.h"
#include "client/modules/purgatory/TowerEnterView.h"
#include "tests/client/modules/purgatory/PurgatoryStage.h"

namespace client::testing {
namespace {

// Rows for the floors from first to last, both included; a range whose start lies above its end
// gives an empty list.
std::vector<HellFloorRow> floors(int from, int to) {
  std::vector<HellFloorRow> rows;
  for (int id = from; id <= to; ++id) rows.push_back({static_cast<std::int16_t>(id)});
  return rows;
}

class PurgatoryTest : public PurgatoryStage {
 protected:
  void open() {
    purgatory().onEnter();
    ASSERT_NE(purgatory().purgatoryView(), nullptr);
  }
  // Delivers a whole purgatory state: floors ever passed, floors done today, resets used and the
  // cooldown in seconds. The first passer is set for floor 1 alone.
  void state(std::vector<HellFloorRow> opened, std::vector<HellFloorRow> today, int resets = 0, int cd = 0) {
    PurgatoryStateRecord s;
    s.opened = std::move(opened);
    s.today = std::move(today);
    s.firstPassers = {{1, "首通者"}};
    s.resetCount = static_cast<std::int8_t>(resets);
    s.cdTime = static_cast<std::int16_t>(cd);
    deliver(12201, s);
  }
  PurgatoryView& floorScreen() { return *purgatory().purgatoryView(); }
  std::string shows(const ChildRef& ref) { return floorScreen().text(ref); }
};

TEST_F(PurgatoryTest, BelowLevelFiftyNothingOpensAndNothingIsAsked) {
  // One below the required 50. Neither a view nor a request may appear, only the message.
  role().level = 49;
  purgatory().onEnter();
  EXPECT_EQ(purgatory().view(), nullptr);
  EXPECT_EQ(sentCount(12201), 0u);
  EXPECT_EQ(lastFloating(), "炼狱副本50级开启");
}

TEST_F(PurgatoryTest, OpeningAsksTheStateUnlessABossFightIsQueued) {
  open();
  EXPECT_EQ(sentCount(12201), 1u);
  EXPECT_EQ(sentCount(55201), 1u);
  EXPECT_TRUE(purgatory().view()->isShown());
  // With a boss fight queued, entering skips the state request 12201, while 55201 still goes out.
  purgatory().boss_fight = true;
  purgatory().onEnter();
  EXPECT_EQ(sentCount(12201), 1u);
  EXPECT_EQ(sentCount(55201), 2u);
}

TEST_F(PurgatoryTest, TheScreenOpensOnTheFloorAfterTheHighestPassed) {
  open();
  // Nothing passed: floor 1, the sweep title, and the sweep tells there is nothing to sweep.
  state({}, {});
  EXPECT_EQ(floorScreen().hellIndex, 1);
  EXPECT_EQ(shows(PurgatoryView::kCleanup), "一键扫荡");
  EXPECT_EQ(shows(PurgatoryView::kDungeonDec), "普通难度1层");
  EXPECT_EQ(shows(PurgatoryView::kFirstReward), "首通者");
  EXPECT_FALSE(floorScreen().shown(PurgatoryView::kLeft));
  floorScreen().tapCleanup();
  EXPECT_EQ(lastFloating(), "关卡尚未通关");
  // With nothing passed, choosing the normal difficulty stays on floor 1.
  floorScreen().tapNormal();
  EXPECT_EQ(floorScreen().hellIndex, 1);

  // The whole first difficulty: floor 14, its lock gone; hard 1 shows 14, hard 2 is refused.
  state(floors(1, 13), {});
  // Each difficulty has 13 floors, so after floor 13 the next one, 14, is the first of Hard1 and
  // only the second lock remains.
  EXPECT_EQ(floorScreen().hellIndex, 14);
  EXPECT_FALSE(floorScreen().shown(PurgatoryView::kLock1));
  EXPECT_TRUE(floorScreen().shown(PurgatoryView::kLock2));
  floorScreen().tapNormal();
  EXPECT_EQ(floorScreen().hellIndex, 13);
  floorScreen().tapHard1();
  EXPECT_EQ(floorScreen().hellIndex, 14);
  floorScreen().tapHard2();
  EXPECT_EQ(lastFloating(), "需要先通关当前难度");
  // The refused choice must leave the selected difficulty as it was.
  EXPECT_EQ(floorScreen().selectedType, Hard1);

  // Every floor: the last one (not a 40th) on the last difficulty.
  state(floors(1, 39), floors(1, 39));
  EXPECT_EQ(floorScreen().hellIndex, 39);
  EXPECT_EQ(purgatory().getNextFloorType(), Hard2);
  EXPECT_FALSE(floorScreen().shown(PurgatoryView::kRight));
  EXPECT_EQ(shows(PurgatoryView::kMark), "今日已挑战");
  EXPECT_FALSE(floorScreen().shown(PurgatoryView::kFight));
}

TEST_F(PurgatoryTest, ArrowsStayInTheDifficultyAndFloorsBeyondTheNextAreMarked) {
  open();
  state(floors(1, 3), {});
  EXPECT_EQ(floorScreen().hellIndex, 4);
  // From 4, the next floor to pass, one step right reaches 5. It can be looked at but not
  // challenged, as 4 has not been passed.
  floorScreen().tapArrow(1);
  EXPECT_EQ(floorScreen().hellIndex, 5);
  EXPECT_EQ(shows(PurgatoryView::kMark), "需先挑战上层");
  EXPECT_FALSE(floorScreen().shown(PurgatoryView::kFight));
  floorScreen().tapArrow(-1);
  floorScreen().tapArrow(-1);
  EXPECT_EQ(floorScreen().hellIndex, 3);
  EXPECT_EQ(shows(PurgatoryView::kRewardTitle), "每日通关奖励：");
  // Five steps from floor 3 would lead below 1; the arrow stops at the first floor.
  for (int i = 0; i < 5; ++i) floorScreen().tapArrow(-1);
  EXPECT_EQ(floorScreen().hellIndex, 1);
}

TEST_F(PurgatoryTest, TheSweepButtonAsksByVipLevel) {
  open();
  // One tap on the sweep button per row, with what it must lead to: a message, an immediate
  // request or a dialog.
  struct Case {
    int vip;
    bool someLeftToday;
    int resets;
    std::string title;
    std::string floating;  // "" when a dialog or a request follows
    int sweeps, resetsAsked;
    bool dialog;
  };
  // VIP 0 is asked before a sweep and VIP 1 sweeps directly. Once no passed floor is left for
  // today the button turns into a reset, which is refused below VIP 5 or after one reset and
  // otherwise asks first.
  const Case cases[] = {
      {0, true, 0, "一键扫荡", "", 0, 0, true},
      {1, true, 0, "一键扫荡", "", 1, 0, false},
      {4, false, 0, "重  置", "vip5以上玩家才可使用重置功能。", 0, 0, false},
      {5, false, 1, "重  置", "今天重置次数已满", 0, 0, false},
      {5, false, 0, "重  置", "", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vip);
    role().vip_level = c.vip;
    // Floors 1 to 5 are passed; with only 1 and 2 done today, 3 to 5 are left to sweep.
    state(floors(1, 5), c.someLeftToday ? floors(1, 2) : floors(1, 5), c.resets);
    EXPECT_EQ(shows(PurgatoryView::kCleanup), c.title);
    // The same client serves all rows, so requests are compared with the counts before the tap,
    // and old messages are cleared.
    const std::size_t sweeps = sentCount(12202), resets = sentCount(12203);
    client.clearFloatingTexts();
    floorScreen().tapCleanup();
    EXPECT_EQ(sentCount(12202) - sweeps, static_cast<std::size_t>(c.sweeps));
    EXPECT_EQ(alertOf(client.ctx()).isShowing(), c.dialog);
    if (!c.floating.empty()) {
      EXPECT_EQ(lastFloating(), c.floating);
    }
    if (c.dialog) {
      confirmDialog();
      // Confirming sends exactly one request, be it the sweep or the reset.
      EXPECT_EQ(sentCount(12202) + sentCount(12203), sweeps + resets + 1);
    }
  }
}

TEST_F(PurgatoryTest, AnAcceptedChallengeQueuesTheBossAsTheNextHangUpFight) {
  open();
  state(floors(1, 1), {});
  floorScreen().tapChallenge();
  ASSERT_EQ(sentCount(12204), 1u);
  // With floor 1 passed the screen stands on floor 2, and that is the floor sent.
  EXPECT_EQ(client.sent(12204)[0].fields("h"), (platform::Fields{2}));
  const std::pair<int, std::string> refusals[] = {
      {0, "挑战失败"}, {2, "次数用完"}, {3, "挑战冷却中"}, {4, "等级不足"}};
  for (const auto& [code, text] : refusals) {
    deliver(12204, PurgatoryResultRecord{static_cast<std::int8_t>(code)});
    EXPECT_EQ(lastFloating(), text);
  }
  // None of the refusals may queue the fight; only code 1 does, and it closes both windows.
  EXPECT_FALSE(purgatory().boss_fight);
  deliver(12204, PurgatoryResultRecord{1});
  EXPECT_TRUE(purgatory().boss_fight);
  EXPECT_FALSE(purgatory().view()->isShown());
  EXPECT_FALSE(floorScreen().isShown());
  // Read from the configuration, so the check does not depend on the name written there.
  const std::string boss = configOf(client.ctx()).Hell().floor(2)->boss_name;
  EXPECT_NE(FightController::getInstance(client.ctx()).view()->nextFightTitle().find(boss),
            std::string::npos);
  // Ends the queued fight, so the flag must be gone afterwards.
  purgatory().refreshCopy();
  EXPECT_FALSE(purgatory().boss_fight);
}

TEST_F(PurgatoryTest, TheCooldownCountsOnTheChallengeButtonOnEveryFloorBrowsed) {
  open();
  state(floors(1, 3), {}, 0, 3);
  EXPECT_EQ(shows(PurgatoryView::kFight), "挑  战");
  // The label changes with the first tick, not on delivery. The extra 0.05 keeps this and the
  // later checks just past a tick.
  client.advance(1.05);
  EXPECT_EQ(shows(PurgatoryView::kFight), "00:00:03");
  // Changing the floor redraws the button with its plain label, but the countdown goes on: the
  // next tick shows 2, not 3 again.
  floorScreen().tapArrow(-1);
  EXPECT_EQ(shows(PurgatoryView::kFight), "挑  战");
  client.advance(1);
  EXPECT_EQ(shows(PurgatoryView::kFight), "00:00:02");
  client.advance(2);
  EXPECT_EQ(shows(PurgatoryView::kFight), "挑  战");
  floorScreen().tapChallenge();  // also while cooling down: the server tells
  EXPECT_EQ(sentCount(12204), 1u);
}

TEST_F(PurgatoryTest, ASweepListsItsFloorsASecondApartAndIgnoresASecondList) {
  open();
  PurgatorySweepRecord sweep;
  sweep.result = PurgatorySweepRecord::kSwept;
  // Delivered as floors 3, 1, 2 to show that the list sorts them. Only floor 1 has a drop, two
  // pieces of 10102.
  sweep.entries = {{3, 30, 33, {}}, {1, 10, 11, {{10102, 2}}}, {2, 20, 22, {}}};
  platform::MessageWriter answer = platform::recordMessage(sweep);
  const std::size_t asked = sentCount(12201);
  purgatory().request12202();
  ASSERT_TRUE(client.deliver(answer));
  EXPECT_EQ(sentCount(12201), asked + 1);
  PurgatoryFastView* list = purgatory().fastView();
  ASSERT_NE(list, nullptr);
  // Each floor takes four lines, the last one for its drops: 4 lines at once, then 8, then 12.
  EXPECT_EQ(list->lines().size(), 4u);
  EXPECT_NE(list->lines()[0].find("成功扫荡1关卡"), std::string::npos);
  EXPECT_NE(list->lines()[3].find("x 2"), std::string::npos);
  EXPECT_FALSE(list->confirmEnabled());
  client.advance(1.01);
  EXPECT_EQ(list->lines().size(), 8u);
  EXPECT_NE(list->lines()[7].find("本次通关没有物品掉落"), std::string::npos);
  purgatory().request12202();
  ASSERT_TRUE(client.deliver(answer));  // a second list while one shows
  client.advance(1);
  // Still 12 and not more, so the second answer added nothing. The confirm button needs one more
  // second after the last floor.
  EXPECT_EQ(list->lines().size(), 12u);
  EXPECT_FALSE(list->confirmEnabled());
  client.advance(1);
  EXPECT_EQ(list->lines().size(), 12u);
  EXPECT_TRUE(list->confirmEnabled());
  const std::size_t bags = sentCount(15001);
  ASSERT_TRUE(client.tap("UI_UP_GROUP/cleanView/box/sureBtn"));
  EXPECT_EQ(sentCount(15001), bags + 1);
  // Confirming removes the list, so the pointer taken above must not be used from here on.
  EXPECT_EQ(purgatory().fastView(), nullptr);
  client.advance(0.1);
}

TEST_F(PurgatoryTest, RefusedSweepsAndResetsAreTold) {
  open();
  const std::tuple<int, int, std::string> cases[] = {
      {12202, 0, "失败"}, {12202, 2, "非vip不能扫荡"}, {12202, 3, "扫荡次数已用完"},   {12202, 4, "钻石不足"},
      {12203, 0, "失败"}, {12203, 2, "vip等级不足"},   {12203, 3, "今天重置次数已满"}, {12203, 4, "钻石不足"},
  };
  // The same code has another meaning per message: 2 refuses a sweep to a player without VIP but a
  // reset for too low a VIP level.
  for (const auto& [id, code, text] : cases) {
    if (id == 12202) purgatory().request12202();
    deliver(id, PurgatoryResultRecord{static_cast<std::int8_t>(code)});
    EXPECT_EQ(lastFloating(), text) << id << " " << code;
  }
  const std::size_t asked = sentCount(12201);
  deliver(12203, PurgatoryResultRecord{1});
  EXPECT_EQ(sentCount(12201), asked + 1);
}

TEST_F(PurgatoryTest, LogoutForgetsTheRolesPurgatory) {
  open();
  // Every part gets a value other than its default, so that each check after the logout proves
  // something was cleared.
  state(floors(1, 4), floors(1, 1), 1, 30);
  floorScreen().tapChallenge();
  deliver(12204, PurgatoryResultRecord{1});
  ASSERT_TRUE(purgatory().boss_fight);
  client.reset();  // the client's own logout
  EXPECT_FALSE(purgatory().boss_fight);
  EXPECT_EQ(purgatory().curFightID, 0);
  EXPECT_TRUE(purgatory().isNotAnyOpened());
  EXPECT_EQ(purgatory().getCDTime(), 0);
  EXPECT_TRUE(purgatory().canReset());
  EXPECT_FALSE(purgatory().view()->isShown());
  // The cooldown that ran on the challenge button stopped with it.
  client.advance(2);
  EXPECT_EQ(shows(PurgatoryView::kFight), "挑  战");
}

TEST_F(PurgatoryTest, AShortStateIsRefusedWhole) {
  open();
  state(floors(1, 4), {});
  const std::uint8_t cut[] = {0, 2, 0, 7};  // two floors announced, one there
  ASSERT_TRUE(client.deliverRaw(12201, cut));
  // Floor 7 from the cut message must not be taken over; the highest floor remains the 4 of the
  // state before.
  EXPECT_EQ(purgatory().getPurgatoryFloor(), 4);
}

TEST_F(PurgatoryTest, TheTowerCardNeedsLevelOneHundred) {
  open();
  TowerEnterView& entry = *purgatory().view();
  ASSERT_EQ(entry.cards().size(), 2u);
  EXPECT_FALSE(entry.conditionShown(0));
  EXPECT_TRUE(entry.conditionShown(1));
  EXPECT_EQ(entry.conditionText(1), "需要等级100");
  // The role is level 57, so the tower card does nothing and the entry stays open, while the
  // purgatory card switches to the floor screen.
  entry.tapCard(1);
  EXPECT_TRUE(entry.isShown());
  entry.tapCard(0);
  EXPECT_TRUE(floorScreen().isShown());
  EXPECT_FALSE(entry.isShown());
}

}  // namespace
}  // namespace client::testing
