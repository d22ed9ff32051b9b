// The client binary against the devserver on the demo account `tower`: the character screen's treasure
// opens the magic treasure, the feed panel slides out and its first row is fed, a ten-times training
// short of essence is asked, confirmed and refused for the diamonds it lacks, one training is paid in
// essence, and the panel is closed again. Each step is shot and dumped;
// the devserver sees the requests in order and the console has no error line.

#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class TreasureEndToEndTest : public e2e::DevserverRun {
 protected:
  TreasureEndToEndTest() : DevserverRun("treasure_e2e", "KEEP_TREASURE_E2E") {}

  // A wait, then the screen shot and dumped as `name`.
  static std::string shot(const std::string& name, double wait = 1.5) {
    return "wait " + std::to_string(wait) + "\n" + DevserverRun::shot(name);
  }
};

TEST_F(TreasureEndToEndTest, OnTowerTheTreasureIsFedTrainedAndItsPanelToggled) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string view = "UI_UP_GROUP/magicJewelView/Panel_1/";
  const std::string info = view + "Image_1/";
  const std::string firstRow = view + "Image_2/ScrollView_1/innerContainer/magicJewelItem[1]/";
  std::ostringstream script;
  script << existingRoleLogin("tower") << "waitfor UI_GROUP/mainUI/Button_12 30\nwait 3\n"
         << tap("MENU_GROUP/menu/Button_1", 1) << tap("MENU_GROUP/menu/Button_3", 1.5)
         << tap("UI_GROUP/figure/Panel_main/figureEquip/Button_jewel", 0) << shot("treasure")
         << tap(info + "Button_4", 1) << shot("feed", 0) << tap(firstRow + "#255", 0) << shot("fed")
         << tap(info + "Button_3", 0) << shot("ask", 0.5) << tap("alertDialog/box/confirm", 0)
         << shot("refused", 0.6) << tap(info + "Button_2", 0) << shot("trained") << tap(info + "Button_4", 1)
         << shot("closed", 0) << tap(info + "Button_1") << "quit\n";
  std::string served = runThrough(res, script.str());
  ASSERT_FALSE(served.empty());
  std::string log = output();
  expectReceivedInOrder(served, {37000, 37000, 37001, 15001, 37000, 37002, 37002, 37000}, log);
  expectNoErrorLines(log);

  std::string treasure = read(dir / "treasure.json");
  EXPECT_TRUE(shown(treasure, "jewel_next"));
  EXPECT_FALSE(shown(treasure, "ScrollView_1"));
  EXPECT_EQ(shownTexts(treasure, "expText"), std::vector<std::string>{"30/200"});
  std::string feed = read(dir / "feed.json");
  EXPECT_TRUE(shown(feed, "ScrollView_1"));
  EXPECT_FALSE(shown(feed, "emptyText"));
  EXPECT_EQ(shownTexts(feed, "essenceText"), std::vector<std::string>{"当前拥有法宝精魄：4"});
  // The first row was the role's staff (its level shown, as equipment cells do), 20 experience a piece.
  EXPECT_EQ(shownTexts(read(dir / "fed.json"), "expText"), std::vector<std::string>{"50/200"});
  // Ten trainings with four essences cost more diamonds than the role holds; one is paid in essence.
  EXPECT_EQ(shownTexts(read(dir / "refused.json"), "expText"), std::vector<std::string>{"50/200"});
  std::string trained = read(dir / "trained.json");
  EXPECT_EQ(shownTexts(trained, "essenceText"), std::vector<std::string>{"当前拥有法宝精魄：3"});
  EXPECT_NE(shownTexts(trained, "expText"), std::vector<std::string>{"50/200"});
  EXPECT_FALSE(shown(read(dir / "closed.json"), "ScrollView_1"));
  expectScreenshots(
      {{"treasure.png", {"2级法宝属性", "力量", "体质", "毁天灭地", "当前拥有法宝精魄：4", "培养十次"}},
       {"feed.png", {"喂养法宝", "20点经验", "Lv.20"}},
       {"fed.png", {"获得20经验"}},
       {"ask.png", {"是否使用120钻石和消耗4个法宝精魄培养10次？"}},
       {"refused.png", {"钻石不足"}},
       {"trained.png", {"获得"}},
       {"closed.png", {"级法宝属性"}}});
}

}  // namespace
