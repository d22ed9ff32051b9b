// The client binary against the devserver, driven by a script: the bag tab
// shows the demo bag in its cells, a tap on an equipment cell opens its
// action popup with the attribute panel, wearing it asks the worn and bag
// lists again; another item is strengthened once and washed once from the
// popup's screens, and the items tab shows the materials. The devserver sees
// the requests in their order; the console has no error line.

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class BagEndToEndTest : public e2e::DevserverRun {
 protected:
  BagEndToEndTest() : DevserverRun("bag_e2e", "KEEP_BAG_E2E") {}
};

TEST_F(BagEndToEndTest, TheBagShowsTheDevserversItemsAndAnItemIsWornFromItsPopup) {
  int port = startDevserver(33000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string grid = "UI_GROUP/bag/Panel_grid/ScrollView_1/innerContainer/";
  std::ostringstream script;
  script << newRoleLogin("背包测试")
         // The new player's slide-in tip may take the first tap.
         << "tap MENU_GROUP/menu/Button_4\n"
         << "wait 1\n"
         << "tap MENU_GROUP/menu/Button_4\n"
         << "wait 1\n"
         << "screenshot bag.png\n"
         << "dump bag.json\n"
         << "tap " << grid << "goodsItem[1]/Image_1\n"
         << "wait 1\n"
         << "screenshot tips.png\n"
         << "dump tips.json\n"
         << "tap UI_UP_GROUP/goodsTips/node/Button_6\n"
         << "wait 1.5\n"
         << "screenshot worn.png\n"
         << "tap " << grid << "goodsItem[1]/Image_1\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/goodsTips/node/Button_3\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/equipStrength/Image_1/Button_1\n"
         << "wait 1.5\n"
         << "screenshot strength.png\n"
         << "tap UI_UP_GROUP/equipStrength/Image_1/Button_2\n"
         << "wait 0.5\n"
         << "tap " << grid << "goodsItem[1]/Image_1\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/goodsTips/node/Button_4\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/equipWashView/Panel_1/Button_5\n"
         << "wait 0.5\n"
         << "tap UI_UP_GROUP/equipWashView/Panel_1/Button_1\n"
         << "wait 1.5\n"
         << "screenshot wash.png\n"
         << "dump wash.json\n"
         << "tap UI_UP_GROUP/equipWashView/Panel_1/Button_4\n"
         << "wait 1\n"
         << "tap UI_GROUP/bag/tabs/tabbar/tab_2\n"
         << "wait 1\n"
         << "screenshot items.png\n"
         << "dump items.json\n"
         << "quit\n";
  int status = runClient(res, script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  expectReceivedInOrder(served, {15001, 16000, 15001, 15001, 16021, 16020, 16030}, log);
  expectNoErrorLines(log);

  std::string bag = read(dir / "bag.json");
  for (const char* label : {"装备", "物品", "铭文", "/60"})
    EXPECT_NE(bag.find(label), std::string::npos) << label;
  std::string tips = read(dir / "tips.json");
  for (const char* label : {"青铜战甲", "装备总评分", "穿戴"})
    EXPECT_NE(tips.find(label), std::string::npos) << label;
  std::string items = read(dir / "items.json");
  for (const char* label : {"强化石", "洗炼锁"}) EXPECT_NE(items.find(label), std::string::npos) << label;
  EXPECT_NE(read(dir / "wash.json").find("洗炼"), std::string::npos);
  expectScreenshots({{"bag.png", {"装备", "物品", "/60"}},
                     {"tips.png", {"青铜战甲", "穿戴"}},
                     "worn.png",
                     "strength.png",
                     {"wash.png", {"洗炼"}},
                     {"items.png", {"强化石", "洗炼锁"}}});
}

}  // namespace
