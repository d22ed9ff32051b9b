// The client binary against the devserver, driven by a script through the
// equipment screens: the character screen's main-hand slot opens its action
// popup, the change list wears a better blade, the strengthening screen
// strengthens it once and the wash screen washes it once. The devserver sees
// the requests in that order; the console has no error line.

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class EquipEndToEndTest : public e2e::DevserverRun {
 protected:
  EquipEndToEndTest() : DevserverRun("equip_e2e", "KEEP_EQUIP_E2E") {}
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

}  // namespace
