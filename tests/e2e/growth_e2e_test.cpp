// The client binary against the devserver on the demo account `tower`: the
// skill tab (two skills of the fighting set swapped, one inscription drawn, the
// merge and exchange tabs), the pet tab (one education kept, the aptitude
// raised once, a skill book learned, the automatic education replayed, a star
// fed, the attribute sheet) and the rebirth window with each of its pages.
// Each screen is shot and dumped; the devserver sees the requests in order.

#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class GrowthEndToEndTest : public e2e::DevserverRun {
 protected:
  GrowthEndToEndTest() : DevserverRun("growth_e2e", "KEEP_GROWTH_E2E") {}

  // The demo account's login: its role exists, so the login notice follows at once.
  static std::string towerLogin() {
    std::ostringstream steps;
    steps << existingRoleLogin("tower") << "waitfor UI_GROUP/mainUI/Button_12 30\n"
          << "wait 3\n"
          << "tap MENU_GROUP/menu/Button_1\n"
          << "wait 1\n";
    return steps.str();
  }
  // A step, then the screen it leaves shot and dumped as `name`.
  static std::string shot(const std::string& name, double wait = 1.5) {
    std::ostringstream steps;
    steps << "wait " << wait << "\nscreenshot " << name << ".png\ndump " << name << ".json\n";
    return steps.str();
  }
};

TEST_F(GrowthEndToEndTest, OnTowerTheSkillPetAndRebirthScreensAreFilledAndAnsweredByTheDevserver) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string study = "UI_UP_GROUP/studyMainView/view/";
  const std::string pet = "UI_GROUP/petView/Panel_1/";
  const std::string wash = "UI_UP_GROUP/petWashView/Panel_1/";
  const std::string rebirth = "UI_UP_GROUP/turnLifeMain/Panel_1/";
  std::ostringstream script;
  script << towerLogin() << "tap MENU_GROUP/menu/Button_5\nwait 1.5\n"
         << closeFirstOpenTip() << tap("UI_GROUP/skillView/#76/#77/skillItem[2]/#36/#38", 1) << shot("skill")
         << tap("UI_GROUP/skillView/#24", 1.5) << tap(study + "pane/studyBuyView/choose1Btn", 4)
         << shot("draw", 0) << tap(study + "tabs/#-1[2]") << shot("merge") << tap(study + "tabs/#-1[3]")
         << shot("exchange")
         << tap("UI_UP_GROUP/studyMainView/closeBtn")
         // The pet tab: one education, kept.
         << "tap MENU_GROUP/menu/Button_6\nwait 1.5\n"
         << closeFirstOpenTip() << shot("pet", 0.5) << tap(pet + "Button_4", 1) << tap(wash + "Button_2")
         << tap(wash + "Button_4") << tap("alertDialog/box/confirm") << shot("educate")
         << tap(wash + "Button_5", 1) << tap(wash + "Button_1") << tap(wash + "Button_3", 1)
         << tap("UI_UP_GROUP/petAutoWashView/Panel_1/CheckBox_1", 0.1)
         << tap("UI_UP_GROUP/petAutoWashView/Panel_1/Button_2", 6) << shot("replay", 0)
         << tap("UI_UP_GROUP/petAutoWashResult/Panel_1/Button_1") << tap(pet + "Button_5", 1.5)
         << tap("UI_UP_GROUP/petUpgrade/Panel_1/Button_2") << shot("aptitude")
         << tap("UI_UP_GROUP/petUpgrade/Panel_1/Button_1") << tap(pet + "Button_3", 1.5)
         << tap("UI_UP_GROUP/petSkill/Panel_1/learnBtn", 1.5) << shot("books", 0)
         << tap("UI_UP_GROUP/petSkillChange/Panel_1/scrollView/innerContainer/skillItem[1]/#36/learnBtn")
         << tap("alertDialog/box/confirm") << shot("petskill") << tap("UI_UP_GROUP/petSkill/Panel_1/closeBtn")
         << tap(pet + "Button_6") << shot("sheet") << tap("UI_UP_GROUP/DetailInfo/Panel_1/Button_close")
         << tap(pet + "Button_7", 1.5) << tap("UI_UP_GROUP/petUpStartView/Panel_1/Button_4") << shot("star")
         << tap("UI_UP_GROUP/petUpStartView/Panel_1/Button_3")
         // The rebirth window and its pages.
         << tap("MENU_GROUP/menu/Button_1", 1) << tap("UI_GROUP/mainUI/Button_12") << shot("soul")
         << tap(rebirth + "btnTurnLife") << shot("rebirth") << tap(rebirth + "btnLucky") << shot("destiny")
         << tap(rebirth + "btnClose") << "quit\n";
  int status = runClient(res, script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  // Skills: both sets, the swap saved and the set asked again, the draw state, one draw.
  expectReceivedInOrder(served, {14001, 14001, 14002, 14001, 14003, 14004, 14003}, log);
  // Pets: the list, one education kept, an automatic run, the aptitude, a book learned, a star fed.
  expectReceivedInOrder(served, {22001, 22002, 22008, 22012, 22003, 22011, 22010, 22013, 22014}, log);
  expectReceivedInOrder(served, {55101, 55301}, log);  // the soul page, then the destiny page
  expectNoErrorLines(log);

  expectScreenshots({{"skill.png", {"作战技能", "上移"}},
                     {"draw.png", {"恭喜你获得"}},
                     {"merge.png", {"成功率：", "当前碎片数："}},
                     {"exchange.png", {"消耗", "兑 换"}},
                     {"pet.png", {"石猴", "战力："}},
                     {"educate.png", {"培养结果", "上限200"}},
                     {"replay.png", {"第10次培养"}},
                     {"aptitude.png", {"力量潜能", "需要战魂碎片："}},
                     {"books.png", {"学习技能"}},
                     {"petskill.png", {"首位"}},
                     {"sheet.png", {"基础属性", "战斗属性"}},
                     {"star.png", {"战魂升星"}},
                     {"soul.png", {"元神"}},
                     "rebirth.png",
                     "destiny.png"});
}

}  // namespace
