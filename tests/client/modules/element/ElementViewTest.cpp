/*
 * Opens the element screen the way a player does, from the character screen's button, and checks
 * its three pages: steps, study and exchange. Delivered states and answers refresh the labels,
 * while taps on tabs, cells and buttons choose what is shown and which request goes out. The
 * expected numbers follow from the fixture's formulas, in which prices and attributes grow with an
 * element's step. Tabs, cells, rows and elements count from 1, whereas the shard label arrays
 * count from 0.
 */
#include <gtest/gtest.h>

#include "client/base/ModulesManager.h"
#include "client/common/CustomTabbar.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/element/ElementBuyView.h"
#include "client/modules/element/ElementExchangeView.h"
#include "client/modules/element/ElementInfoView.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/FigureView.h"
#include "client/modules/role/RoleRecords.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/element/ElementFixture.h"

namespace client::testing {
namespace {

class ElementViewTest : public ElementFixture {
 protected:
  // Level 120, the character screen open and the element screen opened from its button.
  void openFromCharacterScreen() {
    play(120);
    FigureController::getInstance(ctx()).onEnter();
    // Tapping by path needs the character screen open, hence onEnter first. Both screens ask for
    // the state, so tests that count requests must allow for two.
    ASSERT_TRUE(client_.tap("UI_GROUP/figure/btn_element"));
    ASSERT_NE(elements().mainView(), nullptr);
  }
  // The child `ref` of a page's panel.
  template <class T>
  T& on(BaseView& page, const ChildRef& ref) {
    const std::string path = "panel/" + std::string(ref.path);
    auto node = std::dynamic_pointer_cast<T>(page.root()->findByPath(path));
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  ElementInfoView& steps() { return screen().infoView(); }
  std::string stepText(const ChildRef& ref) { return on<engine::Label>(steps(), ref).text(); }
  bool stepShown(const ChildRef& ref) { return on<engine::Label>(steps(), ref).isVisible(); }
};

TEST_F(ElementViewTest, TheCharacterScreensButtonOpensTheStepTabOverTheCharacterScreen) {
  openFromCharacterScreen();
  EXPECT_TRUE(screen().isShown());
  EXPECT_TRUE(FigureController::getInstance(ctx()).view()->isShown());
  EXPECT_EQ(screen().defaultIndex(), ElementView::Infos);
  EXPECT_TRUE(steps().root()->isVisible());
  EXPECT_FALSE(screen().buyView().root()->isVisible());
  EXPECT_EQ(screen().tabs().tab(1)->titleText(), "我的元素");
  EXPECT_EQ(screen().tabs().tab(3)->titleText(), "碎晶兑换");
  std::size_t asked = sentOf(40001);
  EXPECT_GE(asked, 2u);  // the character screen's and the element screen's
  ASSERT_TRUE(client_.tap("UI_GROUP/elementView/panel/closeBtn2"));
  EXPECT_FALSE(screen().isShown());
  const auto& open = modulesOf(ctx()).getAllView();
  // Closing also takes the view out of the manager's list of open views; hiding it would not be
  // enough.
  EXPECT_EQ(std::find(open.begin(), open.end(), elements().mainView()), open.end());
}

TEST_F(ElementViewTest, TheStepPageShowsTheChosenElementAndItsPrice) {
  openFromCharacterScreen();
  // Fire is at step 3, so the fixture gives damage 30 * 3 = 90 now and 120 next, level 20 * 4 =
  // 80, and a price of 500 * 4 = 2000 shards and 1000 * 4 = 4000 coins. The fixed bonus goes in
  // fives: 3 / 5 * 5 is 0, with 10% at the next mark. Wind is set to 20 for the second half of the
  // test.
  deliver(state({3, 2, 20, 1}, {6000, 1800, 900, 300}));
  EXPECT_EQ(steps().cell(2).name->text(), "土之力");
  EXPECT_EQ(steps().cell(2).name->textColor(), ColorUtils::engineColor(12));
  EXPECT_EQ(stepText(ElementInfoView::kCurIntro), "当前等阶：3阶");
  EXPECT_EQ(stepText(ElementInfoView::kDec), "伤害+90，暴击+15");
  EXPECT_EQ(stepText(ElementInfoView::kNextIntro), "下一等阶：4阶（需要人物等级：80级）");
  EXPECT_EQ(stepText(ElementInfoView::kHurt), "伤害+120");
  EXPECT_EQ(stepText(ElementInfoView::kFixStep), "0阶加成");
  EXPECT_EQ(stepText(ElementInfoView::kNextDec), "元素之力提供属性+10%");
  EXPECT_EQ(steps().heldText(), "[fontColor=ffffff]当前拥有：[/fontColor]" +
                                    ColorUtils::formatRichText(6, "火之碎晶6000") +
                                    "[fontColor=ff00ff]   金币5000[/fontColor]");
  EXPECT_EQ(steps().priceText(), "[fontColor=ffffff]进阶消耗：[/fontColor]" +
                                     ColorUtils::formatRichText(6, "火之碎晶2000") +
                                     "[fontColor=ff00ff]   金币4000[/fontColor]");
  client_.tap(on<engine::Button>(steps(), ElementInfoView::kUpgrade));
  EXPECT_EQ(lastSent<ElementUpgradeRequest>(40004).type, 1);

  // Wind, at the top step: no next-step lines.
  client_.tap(*steps().cell(3).goodsCtrl);
  EXPECT_EQ(steps().chosenElement(), 3);
  EXPECT_EQ(steps().frame().position().x, steps().cell(3).root->position().x);
  EXPECT_EQ(stepText(ElementInfoView::kCurIntro), "当前等阶：20阶");
  EXPECT_EQ(stepText(ElementInfoView::kFixStep), "20阶加成");
  for (const ChildRef& next : {ElementInfoView::kNextIntro, ElementInfoView::kHurt,
                               ElementInfoView::kNextStep, ElementInfoView::kNextDec})
    EXPECT_FALSE(stepShown(next)) << next.path;
  EXPECT_TRUE(stepShown(ElementInfoView::kFixDec));
  // The button still sends at the top step; what matters here is that the type follows the chosen
  // cell.
  client_.tap(on<engine::Button>(steps(), ElementInfoView::kUpgrade));
  EXPECT_EQ(lastSent<ElementUpgradeRequest>(40004).type, 3);
  // The same labels serve every element, so choosing water at step 1 has to make the hidden lines
  // visible again.
  client_.tap(*steps().cell(4).goodsCtrl);
  EXPECT_TRUE(stepShown(ElementInfoView::kNextIntro));
}

TEST_F(ElementViewTest, AChangeOfGoldCoinsRewritesTheHeldLineAtOnce) {
  openFromCharacterScreen();
  deliver(state());
  CurrencyPushRecord push;
  push.golds = 100;
  push.coins = 777;
  // No new element state is delivered, so the held line must react to the currency push itself.
  deliver<13003>(push);
  EXPECT_NE(steps().heldText().find("金币777"), std::string::npos) << steps().heldText();
}

TEST_F(ElementViewTest, TheStudyPageShowsTheShardsAndSendsEitherStudy) {
  openFromCharacterScreen();
  deliver(state());
  client_.tap(*screen().tabs().tab(2));
  EXPECT_EQ(screen().defaultIndex(), ElementView::Buy);
  ElementBuyView& buy = screen().buyView();
  EXPECT_TRUE(buy.root()->isVisible());
  EXPECT_FALSE(steps().root()->isVisible());
  // Index 1 is earth. The reference is kept and read again after the study, which works because
  // the page rewrites the same label.
  engine::Label& earth = on<engine::Label>(buy, ElementBuyView::kShards[1]);
  EXPECT_EQ(earth.text(), "土之碎晶 1800");
  EXPECT_EQ(earth.textColor(), ColorUtils::engineColor(12));
  EXPECT_EQ(on<engine::Label>(buy, ElementBuyView::kCount).text(), "2");
  EXPECT_EQ(on<engine::Label>(buy, ElementBuyView::kGold).text(), "20钻石");
  client_.tap(on<engine::Button>(buy, ElementBuyView::kFree));
  EXPECT_EQ(lastSent<ElementStudyRequest>(40002).kind, 1);
  client_.tap(on<engine::Button>(buy, ElementBuyView::kVip));
  EXPECT_EQ(lastSent<ElementStudyRequest>(40002).kind, 2);
  // The answer raises earth from 1800 to 2000 and lowers the free count from 2 to 1, and the open
  // page shows both without another request being answered.
  deliver(studied({6000, 2000, 900, 300}));
  EXPECT_EQ(earth.text(), "土之碎晶 2000");
  EXPECT_EQ(on<engine::Label>(buy, ElementBuyView::kCount).text(), "1");
}

TEST_F(ElementViewTest, EarthAsTheSourceOffersFireWindAndWaterForFiveThousandEarthShards) {
  openFromCharacterScreen();
  deliver(state());
  client_.tap(*screen().tabs().tab(3));
  ElementExchangeView& exchange = screen().exchangeView();
  EXPECT_EQ(exchange.source(), 1);
  client_.tap(*exchange.tabs().tab(2));
  EXPECT_EQ(exchange.source(), 2);
  const std::string given = ColorUtils::formatRichText(12, "土之碎晶5000", 20);
  const std::string middle = "[fontColor=ffffff fontSize=20]转化为[/fontColor]";
  // The rows leave out the source: with earth chosen they offer elements 1, 3 and 4, each at half
  // the 5000 given.
  EXPECT_EQ(exchange.row(1).text(), given + middle + ColorUtils::formatRichText(6, "火之碎晶2500", 20));
  EXPECT_EQ(exchange.row(2).text(), given + middle + ColorUtils::formatRichText(2, "风之碎晶2500", 20));
  EXPECT_EQ(exchange.row(3).text(), given + middle + ColorUtils::formatRichText(3, "水之碎晶2500", 20));
  // Row 2 stands for wind, so the request must name element 3 and not the row number. It goes out
  // although only 1800 earth shards are held; the amount is judged by the answer.
  client_.tap(childOf<engine::Button>(exchange.row(2), ElementItem::kSure));
  ElementExchangeRequest asked = lastSent<ElementExchangeRequest>(40003);
  EXPECT_EQ(asked.from, 2);
  EXPECT_EQ(asked.to, 3);
  // The page shows the totals of the answer as they come, here 900 + 2500 = 3400 for wind.
  deliver(ElementExchangeAnswer{1, {6000, 3800, 3400, 300}});
  EXPECT_EQ(on<engine::Label>(exchange, ElementExchangeView::kShards[2]).text(), "风之碎晶 3400");
}

TEST_F(ElementViewTest, ReopeningShowsTheTabTheElementAndTheSourceChosenBefore) {
  openFromCharacterScreen();
  deliver(state());
  client_.tap(*steps().cell(4).goodsCtrl);
  client_.tap(*screen().tabs().tab(3));
  client_.tap(*screen().exchangeView().tabs().tab(4));
  // Closes both screens, yet the views and their choices live on, so reopening by the button must
  // not reset them.
  modulesOf(ctx()).closeAllView();
  EXPECT_FALSE(screen().isShown());
  FigureController::getInstance(ctx()).onEnter();
  ASSERT_TRUE(client_.tap("UI_GROUP/figure/btn_element"));
  EXPECT_TRUE(screen().isShown());
  EXPECT_EQ(screen().defaultIndex(), ElementView::Exchange);
  EXPECT_TRUE(screen().exchangeView().root()->isVisible());
  EXPECT_EQ(screen().exchangeView().source(), 4);
  // With water as the source, the first row offers fire.
  EXPECT_EQ(screen().exchangeView().target(1), 1);
  // The element chosen on the step page is kept as well, even though another tab was open when the
  // screen closed.
  EXPECT_EQ(steps().chosenElement(), 4);
}

}  // namespace
}  // namespace client::testing
