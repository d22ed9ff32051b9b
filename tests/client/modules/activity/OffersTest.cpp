/*
 * Covers the panels that sell or grant something: limited packs, the fund, the first charge, the
 * month card and the single gift. A test delivers the record that sets a panel's state, reads its
 * captions and buttons, then buys or claims and looks at the request sent. Checks that fail on the
 * client float a text and send nothing. A successful answer leads to a new request, though not
 * always for the panel's own record, and it is the record that follows which changes what is
 * shown.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/common/CustomTabbar.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/FirstChargePanel.h"
#include "client/modules/activity/FundInvestPane.h"
#include "client/modules/activity/LimitedPurchasePanel.h"
#include "client/modules/activity/OneGiftPanel.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// Fills a pack's row with a sale price of 100 and three days left. leftNum and buyNum are the
// values that the tests vary: what remains and how often it may be bought.
GiftPackRow pack(int number, int giftId, int leftNum = 5, int buyNum = 1) {
  return {static_cast<std::int8_t>(number),
          "礼包" + std::to_string(number),
          giftId,
          100,
          leftNum,
          static_cast<std::int16_t>(buyNum),
          3};
}

class OffersTest : public CommerceFixture {
 protected:
  ActivityController& activities() { return ActivityController::getInstance(ctx()); }
  // Dereferences the controller's panel unchecked, so it suits the activities whose panel the
  // controller keeps. The others are built with makeActivityPanel and held by their test.
  template <class Panel>
  Panel& opened(int id) {
    activities().openActivityById(id);
    return dynamic_cast<Panel&>(*activities().panel(id));
  }
};

TEST_F(OffersTest, APackShowsItsLimitPricesNoteAndWhatIsLeft) {
  auto& panel = opened<LimitedPurchasePanel>(0);
  // A negative remainder of -1 shows as 0. A limit of 2 is written out per day, while 999 reads as
  // many times. The price of 300 is no field of the row, and the note differs between the two
  // gifts.
  deliver(30000, GiftPackListRecord{{pack(1, 300001, -1, 2), pack(2, 330016, 4, 999)}});
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kLimit).text(), "每天限购2次");
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kLeft).text(), "剩余：0");
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kPrice).text(), "售价：300钻");
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kSalePrice).text(), "开服折扣价：100钻");
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kNote).text(), "提示：购买即可获得以上所有物品");
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kDays).text(), "限时抢购倒计时：3天");
  EXPECT_EQ(panel.markersShown(), 1u);
  // Tabs count from 1, the list of labels below from 0, so tab 2 and leftLabels()[1] are the same
  // pack.
  panel.tabs()->changeIndex(2);
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kLimit).text(), "可以购买多次");
  EXPECT_EQ(panel.text(LimitedPurchasePanel::kNote).text(), "提示：以上道具随机获得");
  EXPECT_EQ(panel.leftLabels()[1]->text(), "剩余：4");
}

TEST_F(OffersTest, APurchaseKeepsTheTabAndAShorterListFallsBackToTheFirstPack) {
  auto& panel = opened<LimitedPurchasePanel>(0);
  panel.buy();  // no list yet: nothing to buy
  EXPECT_TRUE(client_.sent(30001).empty());
  GiftPackListRecord three{{pack(1, 300001), pack(2, 300002), pack(3, 300003)}};
  deliver(30000, three);
  panel.tabs()->changeIndex(3);
  panel.buy();
  EXPECT_EQ(client_.sent(30001).back().fields("c")[0].asInt(), 3);
  std::size_t asked = client_.sent(30000).size();
  // The second field is the diamond balance after the purchase. It goes straight to the role, and
  // the list is asked for again to renew what is left.
  deliver(30001, PurchaseAnswer{1, 77});
  EXPECT_EQ(role().model.mainRole->golds, 77);
  EXPECT_EQ(client_.sent(30000).size(), asked + 1);
  // The fresh list still has a third pack, so the player stays on the tab just bought from.
  deliver(30000, three);
  EXPECT_EQ(panel.index(), 3);
  EXPECT_EQ(panel.tabs()->tabtype(), 3);
  // Tab 3 no longer exists in a list of one. The index and the chosen pack must both move to the
  // first, or a purchase would name a pack that isn't there.
  deliver(30000, GiftPackListRecord{{pack(1, 300001)}});
  EXPECT_EQ(panel.index(), 1);
  EXPECT_EQ(panel.info()->gift_number, 1);
  // A refusal floats its reason and leaves the list unasked: the count is still the one from the
  // success above.
  deliver(30001, PurchaseAnswer{4, 0});
  EXPECT_TRUE(floated("该限购礼包今天可购买次数已达上限"));
  EXPECT_EQ(client_.sent(30000).size(), asked + 1);
}

TEST_F(OffersTest, AnEmptyMergedServerListTakesOnlyItsOwnIconAway) {
  MainUIView* main = MainUIController::getInstance(ctx()).view();
  ASSERT_NE(main, nullptr);
  // Both icons have to be present beforehand; otherwise the missing one at the end would prove
  // nothing.
  main->addActIcon(4);
  main->addActIcon(15);
  // This panel is number 18 but its icon is 15, and it has its own pair of messages, 30170 and
  // 30171, apart from the pack list at 30000.
  activities().openCrossLimit();
  auto& cross = dynamic_cast<LimitedPurchasePanel&>(*activities().panel(18));
  EXPECT_EQ(client_.sent(30170).size(), 1u);
  deliver(30170, GiftPackListRecord{{pack(1, 300001)}});
  EXPECT_EQ(cross.text(LimitedPurchasePanel::kTitle).text(), "礼包1");
  cross.buy();
  EXPECT_EQ(client_.sent(30171).size(), 1u);
  // An empty list closes the panel and removes icon 15. Icon 4 must survive it.
  deliver(30170, GiftPackListRecord{});
  EXPECT_FALSE(cross.isShown());
  EXPECT_NE(main->getIcon(4), nullptr);
  EXPECT_EQ(main->getIcon(15), nullptr);
}

TEST_F(OffersTest, TheFundChecksDiamondsAndVipBeforeAskingAndCaptionsItsLevels) {
  auto& fund = opened<FundInvestPane>(10);
  EXPECT_EQ(client_.sent(36001).size(), 1u);
  // 9000 diamonds are enough for the normal fund, so the VIP level decides the first two checks.
  // They don't cover the high one, which is why no second request goes out.
  role().setGolds(9000);
  role().setVip(0, 0);
  fund.checkCondition();
  EXPECT_TRUE(floated("vip1及以上玩家才可购买"));
  EXPECT_TRUE(client_.sent(36002).empty());
  role().setVip(1, 0);
  fund.checkCondition();
  EXPECT_EQ(client_.sent(36002).back().fields("c")[0].asInt(), 1);
  fund.updateTab(FundTypeList::High);
  fund.checkCondition();
  EXPECT_TRUE(floated("钻石不足"));
  EXPECT_EQ(client_.sent(36002).size(), 1u);

  FundRecord record;
  record.normal = 1;
  record.normalVoList = {{30}};
  // The levels arrive out of order and the rows are sorted from high to low: 200, 150, 80, 50, 30.
  // That makes rows[4] level 30 and rows[3] level 50. Level 30 has different goods in the two
  // funds, two and four, to tell the tabs apart.
  record.rewardVoList = {{30, {{1001, 5}, {1000, 6}}, {{1001, 50}, {1000, 60}, {63001, 1}, {65003, 1}}},
                         {80, {{1001, 8}}, {}},
                         {150, {{1001, 15}}, {}},
                         {200, {{1001, 20}}, {}},
                         {50, {{1001, 9}}, {}}};
  deliver(36001, record);
  fund.updateTab(FundTypeList::Normal);
  // Highest level first in the list; the lowest stands at the top of the view.
  const auto& rows = fund.rows();
  // Captions follow the rebirth wording: 200 is 2转, 150 is 1转50, and 80 stays a plain level.
  EXPECT_EQ(rows[0]->caption().text(), "2转可以领取");
  EXPECT_EQ(rows[1]->caption().text(), "1转50可以领取");
  EXPECT_EQ(rows[2]->caption().text(), "80级可以领取");
  EXPECT_EQ(rows[4]->mark().text(), "已领取");
  EXPECT_TRUE(rows[3]->getButton().isVisible());  // level 50, the role at 57, bought
  EXPECT_EQ(rows[2]->mark().text(), "未达成");
  client_.tap(rows[3]->getButton());
  // The claim names the level in its second field, not the row's place in the list.
  EXPECT_EQ(client_.sent(36003).back().fields("ch")[1].asInt(), 50);
  EXPECT_EQ(rows[4]->cells().shown(), 2u);
  fund.updateTab(FundTypeList::High);
  EXPECT_EQ(rows[4]->cells().shown(), 4u);
  // Only the normal fund was bought, so the level reached doesn't help here: the same row has no
  // button in the high fund.
  EXPECT_FALSE(rows[3]->getButton().isVisible());
  EXPECT_EQ(rows[3]->mark().text(), "未达成");
  // Going back from four goods to two checks that the extra cells disappear.
  fund.updateTab(FundTypeList::Normal);
  EXPECT_EQ(rows[4]->cells().shown(), 2u);
}

TEST_F(OffersTest, FundAnswersShowTheirWordsAndASuccessAsksAgain) {
  struct Case {
    int id, result;
    const char* shown;
  };
  // No panel is opened, so the single 36001 counted after the loop comes from the one success; the
  // three refusals ask nothing.
  for (const Case& c : {Case{36002, 3, "同类型已购买"}, Case{36002, 4, "vip等级不足"},
                        Case{36003, 2, "奖励已领取"}, Case{36003, 1, "成功"}}) {
    client_.clearFloatingTexts();
    deliver(c.id, ActivityResult{static_cast<std::int8_t>(c.result)});
    EXPECT_TRUE(floated(c.shown)) << c.id << " " << c.result;
  }
  EXPECT_EQ(client_.sent(36001).size(), 1u);
}

TEST_F(OffersTest, TheFirstChargeTitlesItsClaimByStateAndItsClaimAsksTheActivityList) {
  auto& first = opened<FirstChargePanel>(1);
  EXPECT_EQ(first.timeLine().text(), "奖励消失倒计时：0");
  // No record has arrived yet, so the tap has no state to act on and sends nothing.
  client_.tap(first.claimButton());
  EXPECT_TRUE(client_.sent(30051).empty());
  // A time of 0 in a delivered record reads as permanent, unlike the bare 0 shown before one came.
  // State 0 refuses the claim with a reminder.
  deliver(30050, FirstChargeRecord{0, 300002, 0});
  EXPECT_EQ(first.timeLine().text(), "奖励消失倒计时：永久");
  EXPECT_EQ(first.claimButton().titleText(), "未达成");
  client_.tap(first.claimButton());
  EXPECT_TRUE(floated("亲，您还没首充噢"));
  deliver(30050, FirstChargeRecord{0, 300002, 2});
  EXPECT_EQ(first.claimButton().titleText(), "可领取");
  // The claim closes the panel right away, before any answer.
  client_.tap(first.claimButton());
  EXPECT_EQ(client_.sent(30051).size(), 1u);
  EXPECT_FALSE(first.isShown());
  std::size_t lists = client_.sent(30090).size();
  // The success asks for the activity list, not for this panel's record: 30050 stays at the one
  // request made on opening.
  deliver(30051, ActivityResult{1});
  EXPECT_EQ(client_.sent(30090).size(), lists + 1);
  EXPECT_EQ(client_.sent(30050).size(), 1u);
}

TEST_F(OffersTest, TheMonthCardShowsItsTimeLeftOrThePromotion) {
  // One day, one hour, one minute and one second; the line stops at minutes and drops the last
  // second. The list is delivered first because the panel takes its time from it when built.
  deliver(30090, ActivityListRecord{{{6, 86400 + 3600 + 60 + 1, 0}}});
  std::unique_ptr<ActivityPanel> held = makeActivityPanel(ctx(), 6);
  auto& card = dynamic_cast<FirstChargePanel&>(*held);
  EXPECT_EQ(card.timeLine().text(), "剩余时间：01天01时01分");
  EXPECT_GT(card.cells().shown(), 0u);
  EXPECT_FALSE(card.claimButton().isVisible());
  deliver(30090, ActivityListRecord{{{6, -1, 0}}});
  // Entering the panel again draws the line from the new list, where -1 means no card and brings
  // up the promotion.
  card.onEnter();
  EXPECT_EQ(card.timeLine().text(), "亲，购买月卡福利多多，美女随手可得噢~^_^~");
}

TEST_F(OffersTest, TheOneGiftButtonFollowsItsStateAndAnEndedActivityCloses) {
  std::unique_ptr<ActivityPanel> held = makeActivityPanel(ctx(), 12);
  auto& gift = dynamic_cast<OneGiftPanel&>(*held);
  EXPECT_EQ(client_.sent(30130).size(), 1u);
  // In state 0 the button stays visible but disabled, so a tap sends nothing. State 2 enables it,
  // and state 1 replaces it with a text.
  deliver(30130, OneGiftRecord{100, 0, 300003});
  EXPECT_TRUE(gift.claimButton().isVisible());
  EXPECT_FALSE(gift.claimButton().isEnabled());
  EXPECT_EQ(gift.claimButton().titleText(), "未达成");
  client_.tap(gift.claimButton());
  EXPECT_TRUE(client_.sent(30131).empty());
  deliver(30130, OneGiftRecord{100, 2, 300003});
  EXPECT_EQ(gift.claimButton().titleText(), "领取奖励");
  client_.tap(gift.claimButton());
  ASSERT_EQ(client_.sent(30131).size(), 1u);
  deliver(30131, ActivityResult{1});
  EXPECT_EQ(client_.sent(30130).size(), 2u);
  deliver(30130, OneGiftRecord{100, 1, 300003});
  EXPECT_FALSE(gift.claimButton().isVisible());
  EXPECT_EQ(gift.stateText().text(), "已领取");
  // The time of 0 outweighs state 2: the panel closes with a message although the gift could still
  // be claimed.
  deliver(30130, OneGiftRecord{0, 2, 300003});
  EXPECT_FALSE(gift.isShown());
  EXPECT_TRUE(floated("活动已结束"));
}

}  // namespace
}  // namespace client::testing
