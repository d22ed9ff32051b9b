/*
 * Checks how the bottom menu switches between screens, marks its tabs and opens the notice window.
 * Tabs are opened with openView by number, and the tests then look at which feature views are
 * shown and which the modules manager lists as open. The marks follow from the bag's state at the
 * moment FIGURE_NEW_EQUIP is fired, so a test sets that state first.
 */
#include <gtest/gtest.h>

#include "client/ContextPlatform.h"
#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/FigureView.h"
#include "client/modules/loginNotice/LoginNoticeController.h"
#include "client/modules/loginNotice/LoginNoticeView.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/menu/MenuView.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

class MenuViewTest : public RoleFixture {
 protected:
  MenuView& menu() { return *MenuController::getInstance(ctx()).view(); }
};

TEST_F(MenuViewTest, ARefusedTabTellsWhyAndPutsBackTheScreensThatWereOpen) {
  // The record is built with 4, one below the level 5 that the refusal names.
  startPlay(roleRecord(4));
  MainUIView& main = *MainUIController::getInstance(ctx()).view();
  ASSERT_TRUE(main.isShown());
  // Texts from the login would otherwise come first in the list, where the refusal is expected.
  client_.clearFloatingTexts();
  menu().openView(5);
  client_.advance(0.2);
  ASSERT_FALSE(client_.floatingTexts().empty());
  EXPECT_EQ(client_.floatingTexts().front(), "功能5级开启");
  EXPECT_TRUE(main.isShown());
  const auto& open = modulesOf(ctx()).getAllView();
  // Being visible is not enough: the refused switch must also leave the main screen in the
  // manager's list of open views.
  EXPECT_NE(std::find(open.begin(), open.end(), &main), open.end());

  // Tab 3 is open to the same role, so this switch goes through and the main screen gives way.
  menu().openView(3);
  FigureView* figure = FigureController::getInstance(ctx()).view();
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(figure->isShown());
  EXPECT_FALSE(main.isShown());
}

TEST_F(MenuViewTest, TheFightScreenTakesTheMainScreensPlaceAndTheNextTabClosesIt) {
  startPlay();
  MainUIView& main = *MainUIController::getInstance(ctx()).view();
  menu().openView(2);
  FightView* fight = FightController::getInstance(ctx()).view();
  ASSERT_NE(fight, nullptr);
  ASSERT_TRUE(fight->isShown());
  EXPECT_FALSE(main.isShown());
  // Each round opens the fight screen again, because the round before closed it. Tab 1 comes last,
  // which is why the main screen is expected back after the loop.
  for (int tab : {3, 1}) {
    menu().openView(2);
    menu().openView(tab);
    EXPECT_FALSE(fight->isShown()) << tab;
  }
  EXPECT_TRUE(main.isShown());
}

TEST_F(MenuViewTest, BetterEquipmentMarksOnlyTheCharacterTabAndAFullBagMarksTheBagOtherwise) {
  startPlay();
  BagController& bag = BagController::getInstance(ctx());
  bag.figure_sign_array[99] = 1;
  // The bag is full as well, so the checks below show that better equipment takes precedence over
  // the full mark.
  bag.model.bagUseNum = bag.model.bagMaxNum = 100;
  globalEventsOf(ctx()).fire(GlobalEventType::FIGURE_NEW_EQUIP, 2);
  EXPECT_EQ(menu().newIndexArr().count(3), 1u);
  EXPECT_EQ(menu().newIndexArr().count(4), 0u);
  EXPECT_FALSE(menu().hasFullMark());

  // With no better equipment left, the same event lets the full bag through to its mark.
  bag.figure_sign_array[99] = 0;
  globalEventsOf(ctx()).fire(GlobalEventType::FIGURE_NEW_EQUIP, 2);
  EXPECT_TRUE(menu().hasFullMark());
  // Opening the bag tab clears the mark although the bag is still full.
  menu().openView(4);
  EXPECT_FALSE(menu().hasFullMark());
  EXPECT_EQ(menu().newIndexArr().count(4), 0u);
}

TEST_F(MenuViewTest, EachNoticeTextOpensTheNoticeWindowOnceAndNoTextNothing) {
  startPlay();
  auto& notice = LoginNoticeController::getInstance(ctx());
  // Compared with itself after the call, so the test does not depend on what the store holds at
  // the start.
  std::string stored = settingsStoreOf(ctx()).getText(MenuView::kNoticeKey);
  menu().checkNoticeText(std::nullopt);
  EXPECT_EQ(notice.view(), nullptr);
  EXPECT_EQ(settingsStoreOf(ctx()).getText(MenuView::kNoticeKey), stored);

  menu().checkNoticeText(std::string("[fontColor=ffffff]本周活动[/fontColor]"));
  ASSERT_NE(notice.view(), nullptr);
  // Leaving hides the window but keeps the view object, so from here on isShown tells whether it
  // was opened again.
  notice.onExit();
  ASSERT_FALSE(notice.view()->isShown());
  menu().checkNoticeText(std::string("[fontColor=ffffff]本周活动[/fontColor]"));
  EXPECT_FALSE(notice.view()->isShown());
  // A different text counts as a new notice and opens the window once more.
  menu().checkNoticeText(std::string("新公告"));
  EXPECT_TRUE(notice.view()->isShown());
}

}  // namespace
}  // namespace client::testing
