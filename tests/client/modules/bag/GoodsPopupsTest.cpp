/*
 * Presses the buttons of the item popups and checks which buttons are offered, which screens open
 * or close and which messages leave the client. The equipment popup and the use popup both come
 * from the bag controller, and a call to setGoodsInfo shows them for an item. A test usually notes
 * sentCount() before a press and lists the message ids sent since, so earlier traffic does not
 * count. Where the content matters, the last message of that id is read back with its format
 * string.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/bag/EquipChangeView.h"
#include "client/modules/bag/EquipScreens.h"
#include "client/modules/bag/GoodsTips.h"
#include "client/modules/bag/GoodsUse.h"
#include "client/modules/rune/RuneController.h"
#include "client/modules/rune/RuneMosaic.h"
#include "client/modules/rune/RuneView.h"
#include "client/utils/ColorUtils.h"
#include "tests/client/modules/bag/BagFixture.h"

namespace client::testing {
namespace {

constexpr int kBlade160Orange = 2011084;
constexpr int kBlade140Orange = 2011074;
constexpr int kStarterGift = 300001;  // a gift of 100 diamonds
constexpr int kRandomGift = 10101;    // its entries carry weights
constexpr int kRuneStone = 400101;    // use type 3
constexpr int kInscription = 522107;

class GoodsPopupsTest : public BagFixture {
 protected:
  static GoodsPtr owned(GoodsRecord record) { return makeGoods(std::move(record)); }
  // The count is narrowed to 16 bits unsigned, so a test should stay within 0 to 65535; a larger
  // number would wrap.
  static GoodsPtr stack(int id, int typeId, int num) {
    GoodsRecord record = item(id, typeId);
    record.num = static_cast<std::uint16_t>(num);
    return makeGoods(record);
  }
  // Button numbers start at 1, and the result is in ascending order, so expected lists have to be
  // written that way.
  std::vector<int> visibleButtons(GoodsTips& tips) {
    std::vector<int> shown;
    for (int n = 1; n <= 10; ++n)
      if (tips.button(n).isVisible()) shown.push_back(n);
    return shown;
  }
};

// The second argument says where the item is, and it decides both the set of buttons and their
// captions. Button 5 sells at place 2 but takes the item off at place 1, and button 6 changes from
// wearing to exchanging.
TEST_F(GoodsPopupsTest, TipsOfferTheButtonsThatFitWhereTheItemIs) {
  GoodsTips& tips = bag().tips();
  GoodsRecord god = item(1, kBlade160Orange, 800, 4);
  god.god_equip = 1;
  tips.setGoodsInfo(owned(god), 4);
  EXPECT_EQ(visibleButtons(tips), std::vector<int>{1});
  EXPECT_TRUE(tips.isShown());
  tips.setGoodsInfo(owned(item(2, kBlade140Orange, 800)), 2);
  EXPECT_EQ(visibleButtons(tips), (std::vector<int>{1, 3, 4, 5, 6, 9}));
  EXPECT_EQ(tips.button(5).titleText(), "卖出");
  EXPECT_EQ(tips.button(6).titleText(), "穿戴");
  EXPECT_EQ(tips.slotName(), "主 手");
  // The popup got its own copy of the record earlier, so changing the location here affects only
  // the call that follows.
  god.location = 1;
  tips.setGoodsInfo(owned(god), 1);
  EXPECT_EQ(visibleButtons(tips), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(tips.button(5).titleText(), "卸下");
  EXPECT_EQ(tips.button(6).titleText(), "更换");
}

// The box is the panel's text height plus 170, but at least 432, and the other parts hang from its
// top edge. At the least height the panel stands at 432 - 90 = 342. A text height of 300 would
// give a box of 470, the panel at 380 and button 10 at 168.
TEST_F(GoodsPopupsTest, TheBoxFollowsThePanelHeight) {
  GoodsTips& tips = bag().tips();
  tips.setGoodsInfo(owned(item(2, kBlade140Orange, 800)), 2);
  EXPECT_FLOAT_EQ(tips.boxHeight(), 432);  // a short panel keeps the least height
  EXPECT_FLOAT_EQ(tips.panel().getRoot().position().y, 342);
  GoodsRecord tall = item(3, kBlade160Orange, 880);
  tall.refine_lv = 3;
  tall.props = {{1, 7, 112, 0, 0}, {3, 9, 5, 3, 1}, {5, 22, 7, 0, 10}};
  tall.runes = {{1, 2, 400101, 7, 12}, {2, 2, 0, 0, 0}, {3, 2, 0, 0, 0}};
  tips.setGoodsInfo(owned(tall), 1);
  float h = tips.panel().getTextHeight();
  // Makes sure the tall item really passes the least height; otherwise the sums below would be
  // compared with a box that never grew.
  ASSERT_GT(h + 170, 432);
  EXPECT_FLOAT_EQ(tips.boxHeight(), h + 170);
  EXPECT_FLOAT_EQ(tips.button(10).position().y, h + 170 - 302);
  EXPECT_FLOAT_EQ(tips.panel().getRoot().position().y, h + 170 - 90);
}

// The question keeps the item it was opened for. Item 22 is in the popup by the time of the
// confirmation, yet the message has to name item 21. Nothing may be sent before the confirmation.
TEST_F(GoodsPopupsTest, ASaleIsConfirmedForTheItemItWasAskedAbout) {
  GoodsTips& tips = bag().tips();
  tips.setGoodsInfo(owned(item(21, kBlade140Orange, 800)), 2);
  std::size_t from = sentCount();
  tips.buttonHandler(5);
  EXPECT_FALSE(tips.isShown());  // closed at the press
  EXPECT_TRUE(sentIdsFrom(from).empty());
  tips.setGoodsInfo(owned(item(22, kBlade140Orange, 800)), 2);  // the popup moved on meanwhile
  client_.tap(alertOf(ctx()).confirmButton());
  ASSERT_EQ(sentIdsFrom(from), std::vector<int>{15005});
  EXPECT_EQ(client_.sent(15005).back().fields("ihh"), (platform::Fields{21, 3, 12}));
}

TEST_F(GoodsPopupsTest, WearAndRuneGate) {
  GoodsTips& tips = bag().tips();
  tips.setGoodsInfo(owned(item(31, kBlade140Orange, 800)), 2);
  std::size_t from = sentCount();
  tips.buttonHandler(6);
  EXPECT_EQ(sentIdsFrom(from), std::vector<int>{16000});
  // Wearing is done with, so the item is set again before the role record of level 49 puts the
  // rune button one level below its limit.
  tips.setGoodsInfo(owned(item(31, kBlade140Orange, 800)), 2);
  deliverRole(roleRecord(49));
  client_.advance(1);
  // Clears texts that earlier steps may have left, so that the list compared below can hold only
  // the refusal.
  client_.clearFloatingTexts();
  tips.buttonHandler(9);
  EXPECT_TRUE(tips.isShown());  // refused: the popup stays
  client_.advance(1);
  EXPECT_EQ(client_.floatingTexts(), std::vector<std::string>{"功能50级开启"});
}

// The rune sockets and refining open their screens from the equipment popup, which closes.
TEST_F(GoodsPopupsTest, RuneSocketsAndRefiningOpenTheirScreens) {
  // Level 50 is the lowest level that passes the gate; the test above is refused at 49.
  deliverRole(roleRecord(50));
  GoodsTips& tips = bag().tips();
  tips.setGoodsInfo(owned(item(31, kBlade160Orange, 800)), 2);
  tips.buttonHandler(9);
  ASSERT_NE(RuneController::getInstance(ctx()).mosaicView(), nullptr);
  EXPECT_TRUE(RuneController::getInstance(ctx()).mosaicView()->isShown());
  EXPECT_FALSE(tips.isShown());
  std::size_t from = sentCount();
  // The item is shown again because the previous press closed the popup, this time at place 1,
  // where button 10 is among those offered.
  tips.setGoodsInfo(owned(item(31, kBlade160Orange, 800)), 1);
  tips.buttonHandler(10);
  EXPECT_EQ(sentIdsFrom(from), std::vector<int>{16041});
  EXPECT_FALSE(tips.isShown());
}

// The upgrade button of an item used by upgrading (a rune stone) opens the rune upgrade screen on it.
TEST_F(GoodsPopupsTest, UpgradingAStoneOpensTheRuneUpgradeScreen) {
  GoodsUse& use = bag().goodsUse();
  std::size_t from = sentCount();
  // The rune stone gives button 2 the upgrade caption and action, where the starter gift in the
  // bulk test uses the same button to send a use message. Id 41 must arrive in the rune screen
  // unchanged.
  use.setGoodsInfo(stack(41, kRuneStone, 1), GoodsUse::kUse);
  EXPECT_EQ(use.button(2).titleText(), "升级");
  use.buttonHandler(2);
  EXPECT_FALSE(use.isShown());
  RuneView* upgrade = RuneController::getInstance(ctx()).view();
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->isShown());
  EXPECT_EQ(upgrade->info()->id, 41);
  EXPECT_EQ(sentIdsFrom(from), std::vector<int>{35002});
}

TEST_F(GoodsPopupsTest, AnEmptySlotOpensTheChangeListWithoutThePopup) {
  GoodsTips& tips = bag().tips();
  tips.setGoodsInfo(nullptr, 1, GoodsTips::SlotRecord{1, 6});
  // A cell fires this event right after its click callback, so it is fired by hand here to give
  // the same sequence. The popup has to stay hidden through both steps.
  globalEventsOf(ctx()).fire(GlobalEventType::EQUIP_NEW_SIGN, true);
  EXPECT_FALSE(tips.isShown());
  EquipChangeView* change = EquipScreens::getInstance(ctx()).change();
  ASSERT_NE(change, nullptr);
  EXPECT_TRUE(change->isShown());
}

TEST_F(GoodsPopupsTest, UseOffersSingleOrBulkAndSendsTheCount) {
  struct Case {
    int num;
    std::vector<int> buttons;
    const char* bulkCaption;
    int pressed;
    int sentCount;
  };
  // The bulk button takes ten at most: 25 sends 10 and 7 sends all 7. A single item offers button
  // 2 in place of 3 and 4 and sends 1.
  const Case cases[] = {
      {25, {1, 3, 4}, "使用十个", 4, 10}, {7, {1, 3, 4}, "使用全部", 4, 7}, {1, {1, 2}, "", 2, 1}};
  GoodsUse& use = bag().goodsUse();
  for (const Case& c : cases) {
    use.setGoodsInfo(stack(40, kStarterGift, c.num), GoodsUse::kUse);
    std::vector<int> shown;
    for (int n = 1; n <= 4; ++n)
      if (use.button(n).isVisible()) shown.push_back(n);
    EXPECT_EQ(shown, c.buttons) << c.num;
    // With one item the bulk button is hidden, so its caption is not compared.
    if (c.num > 1) {
      EXPECT_EQ(use.button(4).titleText(), c.bulkCaption);
    }
    use.buttonHandler(c.pressed);
    EXPECT_FALSE(use.isShown());
    EXPECT_EQ(client_.sent(15004).back().fields("ih"), (platform::Fields{40, c.sentCount})) << c.num;
  }
  EXPECT_NE(use.giftText().find("钻石x100"), std::string::npos);
}

TEST_F(GoodsPopupsTest, LookingSendsNothing) {
  GoodsUse& use = bag().goodsUse();
  std::size_t from = sentCount();
  // A gift whose entries carry weights shows its catalogue description, not a list of contents
  // such as the diamonds of the starter gift.
  BaseGoods random{*configOf(ctx()).Goods().record(kRandomGift), 1, 0, 0};
  use.setGoodsInfo(random, GoodsUse::kLook);
  EXPECT_EQ(use.button(2).titleText(), "关闭");
  EXPECT_EQ(use.giftText(), ColorUtils::formatRichText(1, random.row.desc, 24));
  use.buttonHandler(2);
  EXPECT_TRUE(sentIdsFrom(from).empty());
}

TEST_F(GoodsPopupsTest, BuyingAlwaysBuysAndAPetFeedNeedsAPet) {
  GoodsUse& use = bag().goodsUse();
  BaseGoods stone{*configOf(ctx()).Goods().record(kStone), 1, 0, 0};
  use.setGoodsInfo(stone, GoodsUse::kLook);  // leaves the close action behind
  // The last value is the discount: 80 picks the 8per.png badge, and 100 below means full price
  // and no badge. The third value picks the price icon, 1 for coin and 2 for gold. The shop entry
  // is set before the item each time.
  use.setShopItemInfo(ShopEntry{4, 300, 1, 80});
  use.setGoodsInfo(stone, GoodsUse::kBuy);
  EXPECT_TRUE(use.badgeShown());
  EXPECT_EQ(use.badgeImage(), "shop/res/8per.png");
  EXPECT_EQ(use.priceIcon(), "commonUI/res/coin.png");
  EXPECT_EQ(use.button(2).titleText(), "购买");
  std::size_t from = sentCount();
  use.buttonHandler(2);
  ASSERT_EQ(sentIdsFrom(from), std::vector<int>{26001});
  EXPECT_EQ(client_.sent(26001).back().fields("hc"), (platform::Fields{1, 4}));
  use.setShopItemInfo(ShopEntry{4, 300, 2, 100});
  use.setGoodsInfo(stone, GoodsUse::kBuy);
  EXPECT_FALSE(use.badgeShown());
  EXPECT_EQ(use.priceIcon(), "commonUI/res/gold.png");

  // Without a pet the press only closes the popup.
  from = sentCount();
  use.setGoodsInfo(stack(42, kStone, 3), GoodsUse::kFeedPet);
  use.buttonHandler(4);
  EXPECT_FALSE(use.isShown());
  EXPECT_TRUE(sentIdsFrom(from).empty());
  use.setGoodsInfo(stack(42, kStone, 3), GoodsUse::kFeedPet, EquipPet{77, 2, 3, 12});
  use.buttonHandler(4);
  ASSERT_EQ(sentIdsFrom(from), std::vector<int>{22014});
  // The message opens with 77, 3 and 12 from the pet and leaves out its 2. The stone's id 42
  // follows later, and the closing 3 matches the size of the stack.
  EXPECT_EQ(client_.sent(22014).back().fields("ihhhihhi"), (platform::Fields{77, 3, 12, 1, 42, 3, 12, 3}));
}

}  // namespace
}  // namespace client::testing
