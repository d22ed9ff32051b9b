/*
 * Plays through the tree, treasure box and red packet panels, whose state changes with the clock
 * as well as with server answers. Each test opens a panel, which asks for its record, delivers
 * that record and then taps, confirms dialogs or lets time pass while counting the requests sent.
 * The counts matter most: a tap may send nothing, open a dialog first or be swallowed while an
 * earlier action runs. Answers to an action lead either to a fresh request for the record or to a
 * floating text.
 */
#include <gtest/gtest.h>

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/core/GameContrl.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/RedPacketRebatePanel.h"
#include "client/modules/activity/TreasureBoxPanel.h"
#include "client/modules/activity/TreePane.h"
#include "client/modules/bag/NewSigns.h"
#include "client/utils/RichLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// Builds ten fruits at levels 10 to 100 that share one status: 0 is growing, 1 harvested and 2
// ready. The bottle is full once bottleSeconds has run down, and surplus is the activity's time
// left in seconds.
TreeRecord tree(int bottleSeconds, std::int8_t status = 0, int surplus = 43200) {
  TreeRecord record{surplus, 30, bottleSeconds, 50, {}};
  for (int i = 1; i <= 10; ++i)
    record.fruitList.push_back({static_cast<std::int16_t>(i * 10), 300001, status});
  return record;
}

class GrowingOffersTest : public CommerceFixture {
 protected:
  ActivityController& activities() { return ActivityController::getInstance(ctx()); }
  // The panel must be one that the controller keeps, because the result of panel(id) is
  // dereferenced unchecked. A wrong Panel type throws std::bad_cast.
  template <class Panel>
  Panel& opened(int id) {
    activities().openActivityById(id);
    return dynamic_cast<Panel&>(*activities().panel(id));
  }
};

TEST_F(GrowingOffersTest, TheTreeDoesNothingBeforeItsFirstRecord) {
  auto& pane = opened<TreePane>(11);
  EXPECT_EQ(client_.sent(30110).size(), 1u);
  pane.tapBottle();
  pane.tapFruit(0);
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_TRUE(client_.sent(30111).empty());
  EXPECT_TRUE(client_.sent(30112).empty());
  EXPECT_TRUE(client_.sent(30113).empty());
  // Opening the activity again asks for the record again, so the panel doesn't live on old data.
  activities().openActivityById(11);
  EXPECT_EQ(client_.sent(30110).size(), 2u);
}

TEST_F(GrowingOffersTest, AllFruitsHarvestedAnswersWithoutADialogOrRequest) {
  auto& pane = opened<TreePane>(11);
  // The bottle still needs 600 seconds, which would normally lead a tap to the purchase dialog.
  // The harvested fruits are checked ahead of that.
  deliver(30110, tree(600, 1));
  pane.tapBottle();
  EXPECT_TRUE(floated("已经全部收获"));
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_TRUE(client_.sent(30112).empty());
  EXPECT_FALSE(pane.fruit(0).isVisible());
}

TEST_F(GrowingOffersTest, AFullBottleWatersOnceAndAnEmptyOneIsFilledAfterAskingUntilTheLoginEnds) {
  auto& pane = opened<TreePane>(11);
  deliver(30110, tree(2));
  EXPECT_EQ(pane.bottleLabel().text(), "00:00:02");
  EXPECT_EQ(pane.fruitState(0).text(), "成长中");
  pane.tapBottle();
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  EXPECT_EQ(alertOf(ctx()).plainText().text(), "是否使用50钻石购买一次培养次数？");
  // The box has to be ticked before confirming, since the confirmation closes the dialog that
  // carries it.
  client_.tap(alertOf(ctx()).rememberBox());
  client_.tap(alertOf(ctx()).confirmButton());
  EXPECT_EQ(client_.sent(30112).size(), 1u);
  pane.tapBottle();  // remembered: filled at once
  EXPECT_EQ(client_.sent(30112).size(), 2u);
  // The bottle refills while the panel is open: the next tap waters without a dialog.
  client_.advance(2.5);
  EXPECT_FALSE(pane.bottleLabel().isVisible());
  pane.tapBottle();
  EXPECT_TRUE(pane.isRunActionFlag());
  // The flag from the first tap is still set, so this one gets a text and starts no second
  // watering.
  pane.tapBottle();
  EXPECT_TRUE(floated("浇水中"));
  deliver(30112, ActivityResult{1});  // a fill answered during the watering starts no second one
  // The watering runs about two seconds. The single 30113 shows that neither the extra tap nor the
  // fill answer led to another.
  client_.advance(2.1);
  EXPECT_EQ(client_.sent(30113).size(), 1u);
  EXPECT_FALSE(pane.isRunActionFlag());
  deliver(30113, ActivityResult{1});
  EXPECT_TRUE(floated("浇水成功"));
  // The bottle needs time again, so the tap after the logout is a fill. The dialog returning
  // proves that the remembered answer ended with the login.
  deliver(30110, tree(600));
  gameContrlOf(ctx()).logout();
  pane.tapBottle();
  EXPECT_TRUE(alertOf(ctx()).isShowing());
}

TEST_F(GrowingOffersTest, TheTreeTimeLabelAndBarFollowTheActivityTime) {
  auto& pane = opened<TreePane>(11);
  // No time left reads as not open, with an empty bar, yet fruits of status 2 can still be
  // harvested.
  deliver(30110, tree(0, 2, 0));
  EXPECT_EQ(pane.timeLabel().text(), "活动未开启");
  EXPECT_FLOAT_EQ(pane.timeBar().percent(), 0);
  EXPECT_EQ(pane.fruitState(3).text(), "可收获");
  // Fruits are indexed from 0, while the request carries the fruit's level: index 3 is (3 + 1) x
  // 10 = 40.
  pane.tapFruit(3);
  EXPECT_EQ(client_.sent(30111).back().fields("h")[0].asInt(), 40);
  // The bar measures against a whole day: 43200 of 86400 seconds is 50 percent.
  deliver(30110, tree(0, 0, 43200));
  EXPECT_FLOAT_EQ(pane.timeBar().percent(), 50);
  EXPECT_EQ(pane.timeLabel().text(), "活动倒计时：12:00:00");
  client_.advance(1);
  EXPECT_EQ(pane.timeLabel().text(), "活动倒计时：11:59:59");
  deliver(30111, ActivityResult{15});
  EXPECT_TRUE(floated("果实尚未成熟"));
}

TEST_F(GrowingOffersTest, TheBoxShowsItsOffersCountsDownAndShakesAfterAnOpening) {
  NewSigns::getInstance(ctx()).addNewSign(*directorOf(ctx()).runningScene(), "act_id_13", 1);
  auto& box = opened<TreasureBoxPanel>(13);
  EXPECT_EQ(box.frame().shown(), 10u);
  // Three seconds remain and the opening costs 0, which shows as free and keeps the sign. The
  // later record with a cost of 50 takes the sign away.
  deliver(30140, BoxRecord{3, 0, 450, 1, 10, 330016, 1234});
  EXPECT_EQ(box.label(TreasureBoxPanel::kCost1).text(), "本次免费");
  EXPECT_TRUE(NewSigns::getInstance(ctx()).has("act_id_13"));
  EXPECT_EQ(box.label(TreasureBoxPanel::kGolds).text(), "1234");
  EXPECT_EQ(box.label(TreasureBoxPanel::kNum2).text(), "10次");
  // Each text is read before the clock moves, so the loop starts at the delivered three seconds
  // and ends one tick beyond the written-out zero.
  for (const char* shown :
       {"00天00时00分03秒", "00天00时00分02秒", "00天00时00分01秒", "00天00时00分00秒", "0"}) {
    EXPECT_EQ(box.label(TreasureBoxPanel::kTime).text(), shown);
    client_.advance(1);
  }
  // A successful opening asks for the record a second time, the first being the panel's own
  // opening. The refusal further down must leave that count at 2.
  deliver(30141, ActivityResult{1});
  EXPECT_EQ(client_.sent(30140).size(), 2u);
  deliver(30140, BoxRecord{30, 50, 450, 1, 10, 330016, 1234});
  EXPECT_EQ(box.label(TreasureBoxPanel::kCost1).text(), "消耗50钻石");
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("act_id_13"));
  deliver(30141, ActivityResult{2});
  EXPECT_TRUE(floated("钻石不足"));
  EXPECT_EQ(client_.sent(30140).size(), 2u);
}

TEST_F(GrowingOffersTest, TheRedPacketAsksForWhatIsMissingAndNamesTheTopUpOfItsRebate) {
  auto& packet = opened<RedPacketRebatePanel>(14);
  packet.tapPacket();  // before the first record: nothing
  EXPECT_TRUE(client_.sent(30121).empty());
  // In state 0 the packet can't be opened yet: 600 is still missing, and a tap floats a text and
  // sends nothing.
  deliver(30120, RebateRecord{100, 400, 0, 600, 30});
  EXPECT_NE(packet.needLabel().labelString().find("600"), std::string::npos);
  EXPECT_EQ(packet.label(RedPacketRebatePanel::kShare).text(), "最高可额外获得30%钻石返利");
  packet.tapPacket();
  EXPECT_TRUE(floated("红包还不能领取"));
  deliver(30120, RebateRecord{100, 1000, 1, 0, 30});
  EXPECT_EQ(packet.label(RedPacketRebatePanel::kOpenable).text(), "红包可领取");
  packet.tapPacket();
  // The first tap holds the packet until its answer arrives, so the second sends nothing.
  packet.tapPacket();
  EXPECT_EQ(client_.sent(30121).size(), 1u);
  // The dialog works back from the rebate to the top-up: 300 at 30 percent belongs to 1000
  // diamonds.
  deliver(30121, RebateOpenAnswer{1, 30, 300});
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  ASSERT_NE(alertOf(ctx()).richText(), nullptr);
  EXPECT_NE(alertOf(ctx()).richText()->labelString().find("恭喜您获得充值1000钻石的返利"), std::string::npos);
  // Counted with the dialog still open, so that whatever the confirmation leads to shows as a
  // difference. The packet is free at once, but the record is asked for only after two seconds.
  std::size_t asked = client_.sent(30120).size();
  client_.tap(alertOf(ctx()).confirmButton());
  EXPECT_TRUE(packet.getBack());
  EXPECT_EQ(client_.sent(30120).size(), asked);
  client_.advance(2.1);
  EXPECT_EQ(client_.sent(30120).size(), asked + 1);
}

TEST_F(GrowingOffersTest, ARefusedOpeningFreesThePacketAndAShareOfNothingDividesNothing) {
  auto& packet = opened<RedPacketRebatePanel>(14);
  deliver(30120, RebateRecord{100, 1000, 1, 0, 30});
  packet.tapPacket();
  // A refusal opens no dialog that could release the packet, so the answer itself must do it; the
  // next tap then sends a second request.
  deliver(30121, RebateOpenAnswer{13, 0, 0});
  EXPECT_TRUE(floated("还不能领取返利"));
  EXPECT_TRUE(packet.getBack());
  packet.tapPacket();
  EXPECT_EQ(client_.sent(30121).size(), 2u);
  // A rebate of 0 percent leaves nothing to divide by, and the dialog names 0 diamonds as the
  // top-up.
  deliver(30121, RebateOpenAnswer{1, 0, 300});
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  EXPECT_NE(alertOf(ctx()).richText()->labelString().find("充值0钻石"), std::string::npos);
  client_.tap(alertOf(ctx()).confirmButton());
  // Closing within the two seconds cancels the refresh; the next opening asks again.
  std::size_t asked = client_.sent(30120).size();
  packet.onExit();
  client_.advance(3);
  EXPECT_EQ(client_.sent(30120).size(), asked);
  activities().openActivityById(14);
  EXPECT_EQ(client_.sent(30120).size(), asked + 1);
}

TEST_F(GrowingOffersTest, TheLastPacketTakenHidesThePacketAndTheIcon) {
  int removed = 0;
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::ACTIVITY_14_REMOVE, [&] { ++removed; });
  auto& packet = opened<RedPacketRebatePanel>(14);
  // State 2 means that the packets are used up. The record alone removes the icon, without a tap.
  deliver(30120, RebateRecord{100, 1000, 2, 0, 30});
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(packet.label(RedPacketRebatePanel::kAllTaken).isVisible());
  packet.tapPacket();
  EXPECT_TRUE(floated("红包已全部领取"));
}

}  // namespace
}  // namespace client::testing
