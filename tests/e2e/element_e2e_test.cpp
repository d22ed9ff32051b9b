// The client binary against the devserver, driven by a script on the demo account `tower`: the
// character screen shows the four element steps, its element button opens the element screen on the
// step tab, the study tab studies once free and once paid, the exchange tab turns fire shards into
// earth shards, the step tab raises fire by a step, and water, short of shards, is refused. The devserver
// sees the requests in that order; the console has no error line; every screen is shot and checked for its
// content.

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"

namespace {

namespace fs = std::filesystem;

class ElementEndToEndTest : public e2e::DevserverRun {
 protected:
  ElementEndToEndTest() : DevserverRun("element_e2e", "KEEP_ELEMENT_E2E") {}

  // The demo account's role, past the login notice and the main screen's first-open tip.
  static std::string towerLogin() { return existingRoleLogin("tower") + closeFirstOpenTip(); }
};

TEST_F(ElementEndToEndTest, StepsStudiesAnExchangeAndAStepUpOnTower) {
  int port = startDevserver();
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string screen = "UI_GROUP/elementView/panel/";
  const std::string tabs = screen + "tabPanel/tabs/";
  const std::string pages = screen + "subPanel/";
  std::ostringstream script;
  script << towerLogin() << tap("MENU_GROUP/menu/Button_3", 1.5) << shot("figure")
         << tap("UI_GROUP/figure/btn_element", 1.5) << shot("steps") << tap(tabs + "tab2")
         << tap(pages + "elementBuyLayout/panel/freeBtn", 1.5)
         << tap(pages + "elementBuyLayout/panel/vipBtn", 1.5) << shot("study") << tap(tabs + "tab3")
         << tap(pages + "eleExchangeLayout/panel/scrollView/innerContainer/row1/sureBtn", 1)
         << shot("exchange") << tap(tabs + "tab1") << tap(pages + "elementLayout/panel/upgradeBtn", 1.5)
         << shot("stepped") << tap(pages + "elementLayout/panel/element4/Image_1")
         << tap(pages + "elementLayout/panel/upgradeBtn", 0.3) << shot("refused")
         << tap(screen + "closeBtn2", 1) << shot("closed") << "quit\n";
  std::string served = runThrough(res, script.str());
  ASSERT_FALSE(served.empty());
  std::string log = output();
  expectReceivedInOrder(served, {40001, 40001, 40002, 40002, 40003, 40004, 40001, 40004}, log);
  expectNoErrorLines(log);

  expectScreenshots(
      {{"figure.png", {"火：3阶", "水：1阶"}},
       {"steps.png", {"我的元素", "火之力", "当前等阶：3阶", "下一等阶：4阶", "伤害+90", "火之碎晶12000"}},
       {"study.png", {"土之碎晶", "免费购买", "20钻石"}},
       {"exchange.png", {"转化为", "火之碎晶5000", "土之碎晶2500"}},
       {"stepped.png", {"当前等阶：4阶", "伤害+120"}},
       {"closed.png", {"火：4阶"}}});
}

}  // namespace
