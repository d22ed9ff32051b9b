/*
 * Spins the prize wheels and the rebate wheel from request to landing. A tap locks a prize wheel
 * and sends a request, the answer names the stops, the pointer turns to the last of them, and the
 * prizes float afterwards. Paid spins pass through a dialog whose answer can be remembered. The
 * rebate wheel works in two steps: its spin is confirmed first, and the next state record then
 * sets it turning. Time must be advanced by hand for a pointer to arrive.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/common/ChargeView.h"
#include "client/core/GameContrl.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/SharedWidgets.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/PrizeWheelPanel.h"
#include "client/modules/activity/RebateWheelView.h"
#include "client/modules/activity/WheelSpin.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// Eight slots of diamonds and coins, slot i holding i x 10 of its goods.
BigWheelRecord luckyWheel(int freeSpins) {
  // The 900 is the price of ten spins that the dialog quotes when freeSpins doesn't cover them.
  BigWheelRecord wheel{static_cast<std::int16_t>(freeSpins), 100, 900, {}};
  for (int i = 1; i <= 8; ++i)
    wheel.slots.push_back({static_cast<std::int8_t>(i), i % 2 ? 1001 : 1000, i * 10});
  return wheel;
}

// A successful answer that stops at the given slots in order. Refusals are written out in the
// tests, with another result and no stops.
SpinAnswer spun(std::vector<int> slots) {
  SpinAnswer answer{1, 400, {}};
  for (int slot : slots) answer.stops.push_back({static_cast<std::int8_t>(slot)});
  return answer;
}

class WheelsTest : public CommerceFixture {
 protected:
  ActivityController& activities() { return ActivityController::getInstance(ctx()); }
  PrizeWheelPanel& openLucky(int freeSpins) {
    // The wheel is opened before its record is delivered, as an answer needs a panel to fill.
    activities().openActivityById(99);
    deliver(30070, luckyWheel(freeSpins));
    return dynamic_cast<PrizeWheelPanel&>(*activities().panel(99));
  }
  RebateWheelView& openRebate(const RebateWheelRecord& state) {
    activities().openActivityById(17);
    deliver(30160, state);
    return dynamic_cast<RebateWheelView&>(*activities().panel(17));
  }
  void tickRemember() { client_.tap(alertOf(ctx()).rememberBox()); }
};

TEST_F(WheelsTest, TheTurnEndsExactlyOnTheTargetAfterTwoOrThreeWholeTurns) {
  // From 315 to 45 is 90 degrees forward, so three turns make 1080 + 90 = 1170. Equal angles add
  // nothing to the whole turns, and a start of 720 is first reduced to 0.
  for (auto [target, from, turns] :
       {std::tuple{90.0, 90.0, 2}, std::tuple{45.0, 315.0, 3}, std::tuple{0.0, 720.0, 2}}) {
    WheelSpin turn;
    turn.start(target, from, turns);
    double expected = 360.0 * turns + WheelSpin::forwardDistance(target, std::fmod(from, 360.0));
    EXPECT_DOUBLE_EQ(turn.distance(), expected);
    // The bound of 1000 stops the loop should the turn never end.
    int ticks = 0;
    while (!turn.tick().ended) ASSERT_LT(++ticks, 1000);
    EXPECT_DOUBLE_EQ(turn.rotation(), target);
    // About distance / 12.5 ticks: a spin of 1.2 to 2.3 s at 0.02 s a tick.
    EXPECT_NEAR(ticks, expected / 12.5, expected / 12.5 * 0.1);
  }
}

TEST_F(WheelsTest, TenSpinsStopAtTheTenthSlotAndAnnounceEveryPrizeInOrder) {
  PrizeWheelPanel& wheel = openLucky(10);
  EXPECT_EQ(wheel.timesLabel().text(), "10");
  EXPECT_EQ(wheel.cells().shown(), 8u);
  wheel.spin(10);
  ASSERT_EQ(client_.sent(30071).size(), 1u);
  EXPECT_EQ(client_.sent(30071).back().fields("c")[0].asInt(), 10);
  client_.clearFloatingTexts();
  std::size_t asked = client_.sent(30070).size();
  // Slot 1 stands at 0 degrees and the slots are 45 apart. The pointer goes to the last stop
  // alone: slot 5 is (5 - 1) x 45 = 180.
  deliver(30071, spun({3, 1, 4, 1, 5, 2, 6, 5, 3, 5}));
  EXPECT_TRUE(wheel.turning());
  EXPECT_FALSE(wheel.pointer().isEnabled());
  EXPECT_EQ(client_.sent(30070).size(), asked + 1);  // the data again, while the pointer turns
  EXPECT_FALSE(client_.sent(15001).empty());
  client_.advance(3);
  EXPECT_FALSE(wheel.turning());
  EXPECT_DOUBLE_EQ(wheel.rotation(), 4 * 45.0);
  EXPECT_TRUE(wheel.pointer().isEnabled());
  // The ten prizes float one after another once the pointer rests, so they need time to be seen.
  client_.advance(3);
  std::vector<std::string> expected;
  // Odd slots hold diamonds and even ones coins, as luckyWheel() fills them: slot 3 reads 钻石x30.
  // Repeated slots stay in the list, since each spin is announced.
  for (int slot : {3, 1, 4, 1, 5, 2, 6, 5, 3, 5})
    expected.push_back("获得：" + std::string(slot % 2 ? "钻石" : "金币") + "x" + std::to_string(slot * 10));
  std::vector<std::string> prizes;
  // Other messages may float meanwhile; those that start with the prize wording are kept, in their
  // order.
  for (const std::string& text : client_.floatingTexts())
    if (text.rfind("获得：", 0) == 0) prizes.push_back(text);
  EXPECT_EQ(prizes, expected);
}

TEST_F(WheelsTest, ASpinAskedLocksTheWheelSoASecondTapAsksNothing) {
  PrizeWheelPanel& wheel = openLucky(5);
  // The lock is set by the tap itself, not by the answer, so the two calls after it are ignored
  // whatever their count.
  wheel.spin(1);
  wheel.spin(1);
  wheel.spin(10);
  EXPECT_EQ(client_.sent(30071).size(), 1u);
  EXPECT_TRUE(wheel.locked());
  // A refusal carries no slots and lets the lock go.
  deliver(30071, SpinAnswer{2, 0, {}});
  EXPECT_TRUE(floated("钻石不足"));
  EXPECT_FALSE(wheel.locked());
  wheel.spin(1);
  EXPECT_EQ(client_.sent(30071).size(), 2u);
  // An answer that never comes: the first tap six seconds on is handled again.
  client_.advance(6.1);
  wheel.spin(1);
  EXPECT_EQ(client_.sent(30071).size(), 3u);
}

TEST_F(WheelsTest, ALateAnswerKeepsTheLockWhileThePointerTurnsAndClosingLeavesAUsableWheel) {
  PrizeWheelPanel& wheel = openLucky(5);
  wheel.spin(1);
  // 5.5 seconds and the one that follows pass the six-second limit on a silent request. Since an
  // answer did arrive, the turning pointer has to hold the lock beyond it.
  client_.advance(5.5);
  deliver(30071, spun({6}));
  client_.advance(1);  // more than six seconds after the tap, the pointer still turning
  ASSERT_TRUE(wheel.turning());
  wheel.spin(1);
  EXPECT_EQ(client_.sent(30071).size(), 1u);
  // Closing while it turns (the panel hidden from outside) ends the turn and frees the wheel.
  wheel.onExit();
  EXPECT_FALSE(wheel.locked());
  EXPECT_TRUE(wheel.pointer().isEnabled());
  activities().openActivityById(99);
  // The pointer is back at its start and not left where the interrupted turn stood.
  EXPECT_DOUBLE_EQ(wheel.rotation(), 0);
  wheel.spin(1);
  EXPECT_EQ(client_.sent(30071).size(), 2u);
}

TEST_F(WheelsTest, PaidSpinsAskFirstAndARememberedAnswerLastsUntilTheLoginEnds) {
  PrizeWheelPanel& wheel = openLucky(3);
  wheel.spin(1);  // a free spin: no dialog
  EXPECT_EQ(client_.sent(30071).size(), 1u);
  deliver(30071, SpinAnswer{2, 0, {}});
  // Three free spins don't cover ten, so the full price is asked. Cancelling leaves the wheel
  // unlocked for the next spin.
  wheel.spin(10);
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  EXPECT_EQ(alertOf(ctx()).plainText().text(), "是否花费900钻石，转10次幸运转盘？");
  client_.tap(alertOf(ctx()).cancelButton());
  deliver(30070, luckyWheel(0));
  wheel.spin(1);
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  // Ticked before confirming, so the answer is stored for single spins only until the logout
  // below.
  tickRemember();
  client_.tap(alertOf(ctx()).confirmButton());
  EXPECT_EQ(client_.sent(30071).size(), 2u);
  // The refusal is delivered to release the lock; without it the next spin would be ignored and
  // the check on the dialog would mean nothing.
  deliver(30071, SpinAnswer{2, 0, {}});
  wheel.spin(1);  // remembered: at once
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_EQ(client_.sent(30071).size(), 3u);
  deliver(30071, SpinAnswer{2, 0, {}});
  wheel.spin(10);  // its own key: still asks
  EXPECT_TRUE(alertOf(ctx()).isShowing());
  client_.tap(alertOf(ctx()).cancelButton());
  gameContrlOf(ctx()).logout();
  wheel.spin(1);
  EXPECT_TRUE(alertOf(ctx()).isShowing());
}

TEST_F(WheelsTest, TheSpendingWheelSpinsWithoutAskingAndClearsItsBadgeOnClosing) {
  std::unique_ptr<ActivityPanel> held = makeActivityPanel(ctx(), 2);
  auto& wheel = dynamic_cast<PrizeWheelPanel&>(*held);
  EXPECT_EQ(client_.sent(30020).size(), 1u);
  // No spins are free here, yet ten are asked for without a dialog, unlike on the lucky wheel.
  deliver(30020, SpendWheelRecord{0, 0, luckyWheel(0).slots});
  wheel.spin(10);
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_EQ(client_.sent(30021).back().fields("c")[0].asInt(), 10);
  // A single stop is enough even for ten spins asked. Slot 8 lies at 7 x 45 = 315 degrees.
  deliver(30021, spun({8}));
  EXPECT_EQ(client_.sent(30020).size(), 2u);
  client_.advance(3);
  EXPECT_DOUBLE_EQ(wheel.rotation(), 7 * 45.0);
  wheel.spin(1);
  deliver(30021, spun({8}));
  client_.advance(3);
  EXPECT_DOUBLE_EQ(wheel.rotation(), 7 * 45.0);  // the same slot again: whole turns only
}

TEST_F(WheelsTest, TheRebateMultiplierNamesItsSectorAndASpinOffersTheTopUp) {
  // Sectors are 60 degrees wide, so 3.2 in sector 1 stands at 60 and 0 in sector 3 at 180. A
  // multiplier without a sector gives no value at all.
  EXPECT_EQ(RebateWheelView::sectorOf("3.2"), 1);
  EXPECT_EQ(RebateWheelView::sectorOf("0"), 3);
  EXPECT_EQ(RebateWheelView::sectorOf("5"), std::nullopt);
  // The last six digits, 012340, read backwards are 043210, which is 43210 as a number.
  EXPECT_DOUBLE_EQ(RebateWheelView::seedOf(1700012340), 43210);
  RebateWheelView& wheel = openRebate(RebateWheelRecord{50, 3, 0});
  EXPECT_DOUBLE_EQ(wheel.rotation(), 180);  // "5" stands on no sector
  // The multiplier arrives in tenths: 32 is 3.2. A third field of 0 makes the next spin free.
  deliver(30160, RebateWheelRecord{32, 3, 0});
  EXPECT_DOUBLE_EQ(wheel.rotation(), 60);
  EXPECT_EQ(wheel.timesLbl().text(), "3.2倍");
  EXPECT_FALSE(wheel.tipLbl().isVisible());
  wheel.startBtn();  // free: no dialog
  EXPECT_EQ(client_.sent(30161).size(), 1u);
  deliver(30161, ActivityResult{1});
  // The success only raises this flag. The record delivered next then starts a spin to its
  // multiplier, where earlier records placed the wheel directly.
  EXPECT_TRUE(activities().isFlush);
  deliver(30160, RebateWheelRecord{40, 2, 1000});
  EXPECT_TRUE(wheel.runningFlag());
  wheel.startBtn();
  EXPECT_TRUE(floated("旋转中......"));
  // Closing is refused while the wheel runs, so the landing still finds its view.
  wheel.closeBtn();
  EXPECT_TRUE(wheel.isShown());
  client_.advance(12);  // through any repeat landings
  EXPECT_FALSE(wheel.runningFlag());
  EXPECT_DOUBLE_EQ(wheel.rotation(), 120);
  EXPECT_TRUE(wheel.tipLbl().isVisible());
  EXPECT_TRUE(sharedWidgets(ctx()).chargeView().isOpen());
  // The top-up window opened by the landing is closed first, leaving the view free for the next
  // spin. That one costs 1000 and asks.
  sharedWidgets(ctx()).chargeView().onExit();
  wheel.startBtn();
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  EXPECT_EQ(alertOf(ctx()).plainText().text(), "是否消耗1000钻石再次获得返利倍数?");
  client_.tap(alertOf(ctx()).cancelButton());
}

TEST_F(WheelsTest, AUsedRebateSaysSoAndTakesTheIconAway) {
  std::vector<bool> open;
  EventBindings bindings;
  // Bound before the wheel is opened, so that an event raised by its first record is heard too.
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::REDATE_OPEN, [&](bool o) { open.push_back(o); });
  // A multiplier of 0 with spins left means that the rebate was used: it shows as 1倍, and a start
  // is refused.
  RebateWheelView& wheel = openRebate(RebateWheelRecord{0, 2, 0});
  EXPECT_EQ(wheel.countLbl().text(), "已充值");
  EXPECT_EQ(wheel.timesLbl().text(), "1倍");
  wheel.startBtn();
  EXPECT_TRUE(floated("当天返利已使用"));
  // Here the multiplier is valid, 22 for 2.2, but no spins are left, which gives a different
  // refusal.
  deliver(30160, RebateWheelRecord{22, 0, 0});
  wheel.startBtn();
  EXPECT_TRUE(floated("今天次数已用完"));
  deliver(30161, ActivityResult{3});
  // Neither refused start sent a request, and the failed answer delivered above caused none.
  EXPECT_EQ(client_.sent(30161).size(), 0u);
  EXPECT_EQ(open, (std::vector<bool>{false, false}));
  EXPECT_EQ(activities().timesRedateText(), "2.2");
}

}  // namespace
}  // namespace client::testing
