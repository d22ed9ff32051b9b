// The client binary against the devserver on the demo account "tower": the
// top-up window with its offers and VIP header, a tile handed to the
// development channel (which charges nothing and says so), the pending top-up
// that lands when the window asks its offers again (the VIP bar moves on), the
// item shop with a purchase and coin buying, a daily gift claimed, a good gift
// code and a used one, and the daily activeness window. The devserver sees the
// requests; the console has no error line; every window's screenshot shows it.

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class CommerceEndToEndTest : public e2e::DevserverRun {
 protected:
  CommerceEndToEndTest() : DevserverRun("commerce_e2e", "KEEP_COMMERCE_E2E") {}

  // The demo account's role, past the login notice and the main screen's first-open tip.
  static std::string towerLogin() { return existingRoleLogin("tower") + closeFirstOpenTip(); }
};

TEST_F(CommerceEndToEndTest, TopUpShopDailyGiftsGiftCodesAndActiveness) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string main = "UI_GROUP/mainUI/";
  const std::string topUp = "UI_UP_GROUP/recharge/Panel_1/";
  const std::string shop = "UI_GROUP/shop/Panel_1/";
  const std::string gifts = "UI_UP_GROUP/dailyGiftView/Panel_1/";
  const std::string code = "UI_UP_GROUP/giftsView/Panel_1/";
  std::ostringstream script;
  script << towerLogin() << "tap " << main << "Button_11\n"
         << "wait 1.5\n"
         << "screenshot topup.png\n"
         << "dump topup.json\n"
         << "tap " << topUp << "ScrollView_offers/innerContainer/shopItem[2]/Panel_1/Button_buy\n"
         << "wait 0.3\n"
         << "dump charge.json\n"
         << "tap " << topUp << "Button_close\n"
         << "wait 1\n"
         // The second offer list of the connection lands the pending top-up before it.
         << "tap " << main << "Button_11\n"
         << "wait 2\n"
         << "screenshot landed.png\n"
         << "dump landed.json\n"
         << "tap " << topUp << "Button_close\n"
         << "wait 0.5\n"
         << "tap " << main << "Button_3\n"
         << "wait 1.5\n"
         << "screenshot shop.png\n"
         << "dump shop.json\n"
         << "tap " << shop << "ScrollView_goods/innerContainer/shopItem[2]/Panel_1/Button_buy\n"
         << "wait 1\n"
         << "tap " << shop << "Button_coins\n"
         << "wait 1\n"
         << "screenshot coins.png\n"
         << "dump coins.json\n"
         << "tap UI_UP_GROUP/buyGolds/Panel_1/Button_close\n"
         << "wait 0.5\n"
         << "tap MENU_GROUP/menu/Button_1\n"
         << "wait 1\n"
         << "tap " << main << "Button_9\n"
         << "wait 1.5\n"
         << "screenshot gifts.png\n"
         << "dump gifts.json\n"
         << "tap " << gifts << "ScrollView_1/innerContainer/dailyGiftItem[1]/Panel_1/Button_1\n"
         << "wait 1\n"
         << "tap " << gifts << "Button_2\n"
         << "wait 1\n"
         << "type " << code << "TextField_code VIP888\n"
         << "tap " << code << "Button_confirm\n"
         << "wait 1\n"
         << "tap " << gifts << "Button_2\n"
         << "wait 1\n"
         << "type " << code << "TextField_code USED2024\n"
         << "tap " << code << "Button_confirm\n"
         << "wait 0.5\n"
         << "screenshot code.png\n"
         << "dump code.json\n"
         << "tap " << gifts << "Button_1\n"
         << "wait 1\n"
         << "tap " << main << "actIcon2/img\n"
         << "wait 1.5\n"
         << "screenshot activeness.png\n"
         << "dump activeness.json\n"
         << "quit\n";
  int status = runClient(res, script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  expectReceivedInOrder(served, {29000, 29000, 28000, 26000, 26001, 26000, 24000, 24001, 27000, 27000, 34001},
                        log);
  expectNoErrorLines(log);

  // The development channel charges nothing and says so; the order that lands moves the VIP bar on.
  EXPECT_TRUE(showsText(read(dir / "charge.json"), "木有接口"));
  EXPECT_TRUE(showsText(read(dir / "topup.json"), "再充值500钻石即可成为VIP5"));
  EXPECT_TRUE(showsText(read(dir / "landed.json"), "即可成为VIP6"));
  EXPECT_TRUE(showsText(read(dir / "code.json"), "卡号已使用"));
  expectScreenshots({{"topup.png", {"充 值", "月卡"}},
                     {"landed.png", {"VIP6"}},
                     {"shop.png", {"商 城", "幸运值："}},
                     {"coins.png", {"购买金币"}},
                     {"gifts.png", {"新手礼包"}},
                     {"code.png", {"卡号已使用"}},
                     {"activeness.png", {"80/100", "地图闯关"}}});
}

}  // namespace
