// The client binary against the devserver, driven by a script through the
// equipment screens: the character screen's main-hand slot opens its action
// popup, the change list wears a better blade, the strengthening screen
// strengthens it once and the wash screen washes it once. On the demo account
// `tower`: smelting twice and building a god item, opening a gem and refining
// a weapon, setting a rune stone through the picker and upgrading a stone by
// luck. The devserver sees the requests in order; the console has no error line.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class EquipEndToEndTest : public e2e::DevserverRun {
 protected:
  EquipEndToEndTest() : DevserverRun("equip_e2e", "KEEP_EQUIP_E2E") {}

  // The demo account's login, on the main screen.
  static std::string towerLogin() {
    return existingRoleLogin("tower") + "waitfor UI_GROUP/mainUI/Button_12 30\nwait 3\n" +
           tap("MENU_GROUP/menu/Button_1", 1);
  }
  static std::string confirm() { return tap("alertDialog/box/confirm", 1.5); }
  // Runs `script` on tower against a fresh devserver; the devserver's log once it has stopped, or "" when
  // the script did not run through.
  std::string runOnTower(const std::string& script) {
    int port = startDevserver();
    EXPECT_GT(port, 0) << "the devserver did not start";
    if (port <= 0) return "";
    return runThrough(resourcesFor(port), towerLogin() + script + "quit\n");
  }
  // The texts on show in the dumped screen `name` below its node `screen`, joined.
  std::string screenTexts(const std::string& name, const std::string& screen) const {
    std::string texts;
    nlohmann::json tree = nlohmann::json::parse(read(dir / (name + ".json")), nullptr, false);
    std::function<void(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& node, bool inside) {
      if (!node.is_object() || !node.value("visible", false)) return;
      inside = inside || node.value("name", "") == screen;
      if (inside) texts += node.value("text", "") + "|";
      if (node.contains("children"))
        for (const nlohmann::json& child : node["children"]) walk(child, inside);
    };
    walk(tree, false);
    return texts;
  }
  static constexpr const char* kGrid = "UI_GROUP/bag/Panel_grid/ScrollView_1/innerContainer/";
  static constexpr const char* kFire = "UI_UP_GROUP/equipFire/Panel_1/";
};

TEST_F(EquipEndToEndTest, WearFromTheChangeListThenStrengthenAndWashTheWornItem) {
  int port = startDevserver(38000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string slot = "tap UI_GROUP/figure/Panel_main/figureEquip/equip5\nwait 1\n";
  const std::string popup = "UI_UP_GROUP/goodsTips/node/";
  std::ostringstream script;
  script << newRoleLogin("装备测试")
         // The new player's slide-in tip may take the first tap.
         << "tap MENU_GROUP/menu/Button_2\n"
         << "wait 1\n"
         << "tap MENU_GROUP/menu/Button_3\n"
         << "wait 1.5\n"
         << slot << "tap " << popup << "Button_6\n"
         << "wait 1\n"
         << "screenshot change.png\n"
         << "dump change.json\n"
         << "tap UI_UP_GROUP/equipChange/Panel_1/ScrollView_2/innerContainer/equipChangeItem[1]/Button_1\n"
         << "wait 1.5\n"
         << slot << "tap " << popup << "Button_3\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/equipStrength/Image_1/Button_1\n"
         << "wait 1.5\n"
         << "screenshot strength.png\n"
         << "dump strength.json\n"
         << "tap UI_UP_GROUP/equipStrength/Image_1/Button_2\n"
         << "wait 0.5\n"
         << slot << "tap " << popup << "Button_4\n"
         << "wait 1\n"
         << "tap UI_UP_GROUP/equipWashView/Panel_1/Button_5\n"
         << "wait 0.5\n"
         << "tap UI_UP_GROUP/equipWashView/Panel_1/Button_1\n"
         << "wait 1.5\n"
         << "screenshot wash.png\n"
         << "dump wash.json\n"
         << "quit\n";
  int status = runClient(res, script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  expectReceivedInOrder(served, {15001, 16000, 15001, 16021, 16020, 16021, 16030}, log);
  expectNoErrorLines(log);

  EXPECT_NE(read(dir / "change.json").find("穿戴"), std::string::npos);
  std::string strength = read(dir / "strength.json");
  for (const char* label : {"下一级强化 主属性", "需要强化精华：", " +1"})
    EXPECT_NE(strength.find(label), std::string::npos) << label;
  std::string wash = read(dir / "wash.json");
  for (const char* label : {"装备总评分", "equipWashView"})
    EXPECT_NE(wash.find(label), std::string::npos) << label;
  expectScreenshots({{"change.png", {"穿戴"}},
                     {"strength.png", {"下一级强化 主属性", " +1"}},
                     {"wash.png", {"装备总评分"}}});
}

// Smelting twice (each smelt asks first: better equipment is in the bag) brings the smelting value a god
// item costs; the god-equipment page builds one.
TEST_F(EquipEndToEndTest, OnTowerSmeltingTwiceBuysAGodItem) {
  const std::string fire = kFire;
  const std::string firstRow =
      "UI_UP_GROUP/specialBuild/Panel_1/ScrollView_1/innerContainer/specialBuildItem[1]/";
  std::string served =
      runOnTower(tap("UI_GROUP/mainUI/Button_4", 1.5) + "waitfor UI_UP_GROUP/root[3]/panel/hint 10\n" +
                 tap("UI_UP_GROUP/root[3]/panel") + shot("fire") + tap(fire + "Button_5", 1) + confirm() +
                 shot("smelted") + tap(fire + "Button_5", 1) + confirm() + "wait 1\n" +
                 tap(fire + "Button_3", 1.5) + shot("special") + tap(firstRow + "Button_1", 1) +
                 shot("price") + confirm() + "wait 1\n" + shot("built"));
  ASSERT_FALSE(served.empty());
  std::string log = output();
  expectReceivedInOrder(served, {16002, 16002, 16013}, log);
  expectNoErrorLines(log);
  expectScreenshots({{"fire.png", {"当前熔炼值：120", "熔 炼"}},
                     {"smelted.png", {"当前熔炼值：6420"}},
                     {"special.png", {"单属性神器", "我的声望：12000"}},
                     {"price.png", {"需要声望:2000，熔炼值:10000"}},
                     {"built.png", {"我的声望：10000"}}});
}

// The character screen's gem button opens the gem screen, which opens a gem; the popup of the bag's
// level-160 weapon refines it one level.
TEST_F(EquipEndToEndTest, OnTowerAGemOpensAndAWeaponIsRefined) {
  const std::string grid = kGrid;
  std::string served =
      runOnTower(tap("MENU_GROUP/menu/Button_3", 1.5) + tap("UI_GROUP/figure/btn_gem", 1.5) + shot("gem") +
                 tap("UI_UP_GROUP/gem/#3/#34", 2) + shot("gemUp") + tap("UI_UP_GROUP/gem/#73") +
                 tap("MENU_GROUP/menu/Button_4", 1.5) + tap(grid + "goodsItem[2]/Image_1", 1) +
                 tap("UI_UP_GROUP/goodsTips/node/Button_10", 1.5) + shot("refine") +
                 tap("UI_UP_GROUP/refineView/Panel_1/btn_refine", 1.5) + shot("refined"));
  ASSERT_FALSE(served.empty());
  std::string log = output();
  expectReceivedInOrder(served, {17000, 17001, 16041, 16042, 16041}, log);
  expectNoErrorLines(log);
  expectScreenshots({{"gem.png", {"宝 石", "开启宝石"}},
                     "gemUp.png",
                     {"refine.png", {"装备精炼", "精炼0级", "精炼1级"}},
                     {"refined.png", {"精炼1级", "精炼2级", "主属性+5%"}}});
}

// An empty socket of a bag item opens the picker, whose first stone goes into it; the item popup's upgrade
// button opens the upgrade screen of a level-1 stone, whose luck fills over failed tries until one succeeds.
TEST_F(EquipEndToEndTest, OnTowerAStoneIsSetThroughThePickerAndAnotherUpgradedByLuck) {
  const std::string grid = kGrid;
  const std::string mosaic = "UI_UP_GROUP/RuneMosaic/#104/";
  const std::string upgrade = "UI_UP_GROUP/RuneUp/#104/";
  // The items tab's cell of the level-1 attack stones, found by the type id it holds.
  const std::string levelOneStones = "#400101/Image_1";
  std::string served = runOnTower(
      tap("MENU_GROUP/menu/Button_4", 1.5) + tap(grid + "goodsItem[3]/Image_1", 1) +
      tap("UI_UP_GROUP/goodsTips/node/Button_9", 1.5) + shot("mosaic") +
      tap(mosaic + "goodsItem[2]/Image_1", 1) + shot("picker") +
      tap("UI_UP_GROUP/RuneBag/#104/#290/innerContainer/goodsItem[1]/Image_1", 1.5) + shot("inlaid") +
      tap(mosaic + "#106") + tap("UI_GROUP/bag/tabs/tabbar/tab_2", 1) + tap(grid + levelOneStones, 1) +
      tap("UI_UP_GROUP/goodsUse/Panel_1/Button_2", 1.5) + shot("upgrade") + tap(upgrade + "#113", 1.5) +
      shot("tried") + tap(upgrade + "#113", 1.5) + tap(upgrade + "#113", 1.5) + shot("upgraded"));
  ASSERT_FALSE(served.empty());
  std::string log = output();
  expectReceivedInOrder(served, {35001, 35002, 35003, 35003, 35003}, log);
  expectNoErrorLines(log);
  expectScreenshots({{"mosaic.png", {"符石镶嵌", "未镶嵌", "未开启"}},
                     {"picker.png", {"选择符石", "1级攻击符石", "6级暴击符石"}},
                     {"inlaid.png", {"1级攻击符石", "伤害+10"}},
                     {"upgrade.png", {"符石升级", "金币：500", "0/20"}},
                     {"tried.png", {"幸运值"}},
                     "upgraded.png"});
  // Two tries at most fill a level-1 stone's luck of 20, so by the third a level-2 stone (or higher) shows.
  const std::string shown = screenTexts("upgraded", "RuneUp");
  EXPECT_EQ(shown.find("1级攻击符石"), std::string::npos) << shown;
  EXPECT_NE(shown.find("级攻击符石"), std::string::npos) << shown;
}

}  // namespace
