/*
 * Plays server answers into the shop and checks what the player sees and which requests go out.
 * Message 26000 carries the goods and the renewal time, 26001 buys goods and 26003 buys coins. A
 * test delivers an answer, taps a widget or lets time pass, then compares request counts with
 * those taken before. The counts matter because opening the shop already asks once or more, so
 * absolute numbers would tie the tests to the start-up traffic.
 */
#include <gtest/gtest.h>

#include "client/common/Alert.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/shop/BuyGoldsView.h"
#include "client/modules/shop/ShopController.h"
#include "client/modules/shop/ShopView.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

// Six goods with indexes 11 to 16 and prices 100 to 600. Odd ones are priced in coins and even
// ones in gold, and the first alone has a discount, 80 percent. The tile test relies on this
// pattern.
ShopRecord shop(int leastNum = 12, int refreshTime = 3600) {
  ShopRecord record;
  record.luck_rate = 15;
  for (int i = 1; i <= 6; ++i)
    record.goods_list.push_back({static_cast<std::int8_t>(10 + i), 10004, 2, 100 * i,
                                 static_cast<std::int8_t>(i % 2),
                                 static_cast<std::int8_t>(i == 1 ? 80 : 100)});
  record.vip_level = 4;
  record.buy_num = 12;
  record.get_coins = 10000;
  record.need_golds = 10;
  record.need_golds_10 = 100;
  record.need_golds_all = 30;
  record.least_num = static_cast<std::int8_t>(leastNum);
  record.refresh_cost = 20;
  record.refresh_time = refreshTime;
  return record;
}

class ShopTest : public CommerceFixture {
 protected:
  ShopController& shops() { return ShopController::getInstance(ctx()); }
  // Reads the last 26001 request in two passes, since its length is not known beforehand: the
  // leading count gives the format, so a count of 6 makes "hcccccc". Field 0 is the count itself
  // and is skipped. With no request sent the result is empty.
  std::vector<int> indexesSent() {
    std::vector<int> indexes;
    auto sent = client_.sent(26001);
    if (sent.empty()) return indexes;
    platform::Fields count = sent.back().fields("h");
    std::string format = "h" + std::string(static_cast<std::size_t>(count[0].asInt()), 'c');
    platform::Fields fields = sent.back().fields(format);
    for (std::size_t i = 1; i < fields.size(); ++i) indexes.push_back(static_cast<int>(fields[i].asInt()));
    return indexes;
  }
  void confirm() { client_.tap("alertDialog/box/confirm"); }
};

TEST_F(ShopTest, BuyAllSendsEverySlotInOrderAndARememberedAnswerSkipsTheDialog) {
  shops().onEnter();
  client_.tap("UI_GROUP/shop/Panel_1/Button_buyAll");
  EXPECT_FALSE(alertOf(ctx()).isShowing());  // nothing to buy before the first answer
  deliver(26000, shop());
  client_.tap("UI_GROUP/shop/Panel_1/Button_buyAll");
  ASSERT_TRUE(alertOf(ctx()).isShowing());
  // The box must be ticked before confirming, because the second tap below is expected to buy
  // without a dialog.
  client_.tap(alertOf(ctx()).rememberBox());
  confirm();
  EXPECT_EQ(indexesSent(), (std::vector<int>{11, 12, 13, 14, 15, 16}));
  client_.tap("UI_GROUP/shop/Panel_1/Button_buyAll");
  EXPECT_FALSE(alertOf(ctx()).isShowing());
  EXPECT_EQ(sentOf(26001), 2u);
}

TEST_F(ShopTest, AFailedPurchaseStillSetsTheMoneyAndAsksNothingMore) {
  int updates = 0;
  client::EventBinding binding =
      globalEventsOf(ctx()).bind(GlobalEventType::COIN_AND_GOLD_UPDATE, [&] { ++updates; });
  std::size_t shopsAsked = sentOf(26000), bagsAsked = sentOf(15001);
  // Result 3 is a refusal, yet 77 coins and 88 gold are still taken over and announced once. The
  // shop and the bag are asked again after result 1 alone.
  deliver(26001, ShopBuyAnswer{3, {}, 77, 88});
  EXPECT_EQ(role().model.mainRole->coins, 77);
  EXPECT_EQ(role().model.mainRole->golds, 88);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(floated("金币不足"));
  EXPECT_EQ(sentOf(26000), shopsAsked);
  EXPECT_EQ(sentOf(15001), bagsAsked);
  deliver(26001, ShopBuyAnswer{1, {{10004, 2}}, 70, 80});
  EXPECT_EQ(sentOf(26000), shopsAsked + 1);
  EXPECT_EQ(sentOf(15001), bagsAsked + 1);
}

TEST_F(ShopTest, TheRenewalCountdownAsksWhenItEndsAndAtMostOnceASecondWithNoTimeLeft) {
  shops().onEnter();
  std::size_t asked = sentOf(26000);
  // With 5 seconds left the label starts at 4, but the request waits for the full time: none at
  // 4.9 seconds, one at 5.1.
  deliver(26000, shop(12, 5));
  EXPECT_EQ(shops().view()->countdown().text(), "商城 00:00:04 后刷新");
  client_.advance(4.9);
  EXPECT_EQ(sentOf(26000), asked);
  client_.advance(0.2);
  EXPECT_EQ(sentOf(26000), asked + 1);
  // The shop answers again and again with no time left: it is asked a second after the last time.
  for (int i = 0; i < 5; ++i) deliver(26000, shop(12, 0));
  // Five answers in the same instant add no request. One is held back until a second has passed
  // since the last.
  EXPECT_EQ(sentOf(26000), asked + 1);
  client_.advance(1.05);
  EXPECT_EQ(sentOf(26000), asked + 2);
  deliver(26000, shop(12, 0));
  EXPECT_EQ(sentOf(26000), asked + 2);
}

TEST_F(ShopTest, TilesShowTheDiscountBadgeOfTheirPercent) {
  shops().onEnter();
  deliver(26000, shop());
  const auto& tiles = shops().view()->tiles();
  ASSERT_EQ(tiles.size(), 6u);
  EXPECT_TRUE(tiles[0]->badge->isVisible());
  EXPECT_EQ(tiles[0]->badge->texture(), "shop/res/8per.png");
  EXPECT_EQ(tiles[0]->badge->artLook(), engine::captionLook("8折"));  // words, not a blank tile
  EXPECT_FALSE(tiles[1]->badge->isVisible());
  EXPECT_EQ(tiles[0]->priceIcon->texture(), "commonUI/res/coin.png");
  EXPECT_EQ(tiles[1]->priceIcon->texture(), "commonUI/res/gold.png");
  // The short form starts at 100000000, which divided by 10000 gives 10000万. One less is written
  // out in full.
  EXPECT_EQ(shopCoins(100000000, "万"), "10000万");
  EXPECT_EQ(shopCoins(99999999, "万"), "99999999");
}

TEST_F(ShopTest, TheSecondCoinButtonBuysTenOrWhatIsLeftAndNothingWhenNoneIsLeft) {
  struct Case {
    int least;
    const char* title;
    // The title and the amount follow the purchases left: 3 buys 3, 12 is capped at 10, and 0 or a
    // negative number buys nothing.
    int sent;
  } cases[] = {{3, "购买全部", 3}, {12, "购买十次", 10}, {0, "购买全部", 0}, {-2, "购买全部", 0}};
  shops().openBuyView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.least);
    deliver(26000, shop(c.least));
    std::size_t before = sentOf(26003);
    EXPECT_EQ(shops().buyView()->buyMore().titleText(), c.title);
    client_.tap(shops().buyView()->buyMore());
    // With nothing left the refusal comes before the dialog, so there is nothing to confirm.
    if (c.sent == 0) {
      EXPECT_FALSE(alertOf(ctx()).isShowing());
      EXPECT_TRUE(floated("今天可购买次数已达上限"));
      EXPECT_EQ(sentOf(26003), before);
      continue;
    }
    confirm();
    ASSERT_EQ(sentOf(26003), before + 1);
    EXPECT_EQ(client_.sent(26003).back().fields("c")[0].asInt(), c.sent);
  }
}

TEST_F(ShopTest, ACoinPurchaseShowsOneLinePerPurchaseWithTheCriticalOnes) {
  std::size_t asked = sentOf(26000);
  // The list holds one entry per purchase, as amount and multiplier. A multiplier of 3 gives the
  // critical wording, a multiplier of 1 the plain line.
  deliver(26003, CoinBuyAnswer{1, 50000, 70, {{10000, 1}, {30000, 3}, {10000, 1}}});
  client_.advance(0.5);
  EXPECT_EQ(role().model.mainRole->coins, 50000);
  EXPECT_EQ(sentOf(26000), asked + 1);
  EXPECT_TRUE(floated("3倍暴击 金币＋30000"));
  EXPECT_TRUE(floated("金币＋10000"));
  client_.clearFloatingTexts();
  // A success without entries must stay silent, so the earlier texts are cleared first.
  deliver(26003, CoinBuyAnswer{1, 50000, 70, {}});
  client_.advance(0.5);
  EXPECT_TRUE(client_.floatingTexts().empty());
}

}  // namespace
}  // namespace client::testing
