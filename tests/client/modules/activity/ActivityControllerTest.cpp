/*
 * Covers the activity controller from the messages it receives to the rows, badges, panels and
 * global events that follow. The list message (30090) is the centre: it refills the model and the
 * view, and repeated deliveries must reuse the rows without keeping anything of the activity a row
 * showed before. Events are bound before their message is delivered, since the tests see only what
 * fires afterwards. Activities open either from a row or by id, and who holds the panel depends on
 * the activity.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ActivityView.h"
#include "client/modules/bag/NewSigns.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/client/modules/activity/CommerceFixture.h"

namespace client::testing {
namespace {

class ActivityControllerTest : public CommerceFixture {
 protected:
  ActivityController& activities() { return ActivityController::getInstance(ctx()); }
  // Reads openList, the filtered and ordered list that the screen shows; act_list holds every
  // entry of the message.
  std::vector<int> listed() {
    std::vector<int> ids;
    for (const ActivityState& entry : activities().model.openList) ids.push_back(entry.act_id);
    return ids;
  }
  // The list is delivered only after entering, so the returned view is already filled from it.
  ActivityView& openList(const ActivityListRecord& list) {
    activities().onEnter();
    deliver(30090, list);
    return *activities().view();
  }
};

TEST_F(ActivityControllerTest, TheDoubleRewardIdsAreThoseOnInMessageOrder) {
  std::vector<std::vector<int>> fired;
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::NEW_ACTIVITY_4,
                                         [&](const std::vector<int>& ids) { fired.push_back(ids); });
  // Each pair is an id and its flag. Ids 3 and 1 are on and keep the message's order; the second
  // message has none on, yet the event still fires, with an empty list.
  deliver(30030, DoubleFlagsRecord{{{3, 1}, {1, 1}, {2, 0}}});
  deliver(30030, DoubleFlagsRecord{{{3, 0}}});
  EXPECT_EQ(fired, (std::vector<std::vector<int>>{{3, 1}, {}}));
}

TEST_F(ActivityControllerTest, TheListKeepsOpenActivitiesInOrderAndTheClosedMonthCardLast) {
  int titles = 0;
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::SHOW_CROSS_TITLE,
                                         [&](const ActivityState& entry) { titles = entry.act_time; });
  // Each entry is an id, the seconds left and a badge flag. Activity 6 stays although its time is
  // 0 and goes last, while 7 with the same time is dropped. 18 and 25 still have time but are not
  // listed here either.
  ActivityView& view = openList(ActivityListRecord{
      {{4, 90000, 1}, {1, -1, 1}, {20, 5400, 0}, {6, 0, 0}, {18, 100, 1}, {25, 100, 0}, {7, 0, 1}}});
  EXPECT_EQ(listed(), (std::vector<int>{4, 1, 20, 6}));
  // The entry for activity 20 is handed on with its 5400 seconds by an event of its own.
  EXPECT_EQ(titles, 5400);
  // The model keeps all seven entries, including those the screen leaves out.
  EXPECT_EQ(activities().model.act_list.size(), 7u);
  ASSERT_GE(view.rows().size(), 4u);
  // 90000 seconds are 86400 + 3600, which is one day, one hour and no minutes.
  EXPECT_EQ(view.rows()[0]->time->text(), "距离活动结束时间：01天01时00分");
  EXPECT_EQ(view.rows()[3]->time->text(), "距离活动结束时间：永久");
  EXPECT_TRUE(NewSigns::getInstance(ctx()).has("activity_4"));
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("activity_6"));
}

TEST_F(ActivityControllerTest, RowsStandOneHundredSeventyApartInAtLeastTheVisibleHeight) {
  ActivityView& view =
      openList(ActivityListRecord{{{1, -1, 0}, {4, 10, 0}, {5, 10, 0}, {9, 10, 0}, {10, 10, 0}}});
  // Five rows of 170 make 850. Four would make only 680, so the height then stops at 730 and does
  // not shrink further.
  EXPECT_FLOAT_EQ(view.scroll().innerContainerSize().height, 850);
  // The first row stands at the top, y 850, and each following one 170 lower, down to 170.
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(view.rows()[i]->node->position().y, 850 - 170 * i);
  deliver(30090, ActivityListRecord{{{1, -1, 0}, {4, 10, 0}, {5, 10, 0}, {9, 10, 0}}});
  EXPECT_FLOAT_EQ(view.scroll().innerContainerSize().height, 730);
  // The fifth row is hidden and not removed, so the view can use it again when the list grows.
  EXPECT_FALSE(view.rows()[4]->node->isVisible());
}

TEST_F(ActivityControllerTest, ARowMovedToAnotherActivityLosesTheOldBadgeAndATapOpensItsActivity) {
  ActivityView& view = openList(ActivityListRecord{{{4, 100, 1}, {20, 100, 0}}});
  ASSERT_TRUE(NewSigns::getInstance(ctx()).has("activity_4"));
  // The two activities swap rows and 4 loses its flag. The sign goes by activity and not by row,
  // so "activity_4" must be cleared although its old row now shows 20.
  deliver(30090, ActivityListRecord{{{20, 100, 0}, {4, 100, 0}}});
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("activity_4"));
  client_.tap(*view.rows()[1]->button);  // activity 4: a panel the row keeps
  ASSERT_EQ(view.rows()[1]->panels.count(4), 1u);
  EXPECT_TRUE(view.rows()[1]->panels.at(4)->isShown());
  EXPECT_EQ(client_.sent(30010).size(), 1u);
  // The panel for activity 4 is held by its row, so the controller has none under that id.
  EXPECT_EQ(activities().panel(4), nullptr);
  view.rows()[1]->panels.at(4)->onExit();
  client_.tap(*view.rows()[0]->button);
  EXPECT_EQ(activities().act_type, 20);
}

TEST_F(ActivityControllerTest, OpeningByIdKeepsTheIdAndAnIdWithoutAPanelOpensNothing) {
  activities().openActivityById(3);
  // The id is remembered even when no panel belongs to it.
  EXPECT_EQ(activities().act_type, 3);
  EXPECT_EQ(activities().panel(3), nullptr);
  activities().openActivityById(10);
  activities().panel(10)->onExit();
  // Opening after an exit shows the panel again and repeats its request, hence two 36001 messages.
  activities().openActivityById(10);
  EXPECT_TRUE(activities().panel(10)->isShown());
  EXPECT_EQ(client_.sent(36001).size(), 2u);
}

TEST_F(ActivityControllerTest, TheLevelCaptionCountsRebirthsAboveOneHundred) {
  // Up to 100 the level is shown as it is. Above that the hundreds are rebirths and the rest is
  // the level: 399 gives 3 and 99, and 200 has no rest, so only the rebirths are named.
  EXPECT_EQ(activities().getLevelDec(100), "100级");
  EXPECT_EQ(activities().getLevelDec(101), "1转1");
  EXPECT_EQ(activities().getLevelDec(200), "2转");
  EXPECT_EQ(activities().getLevelDec(399), "3转99");
}

TEST_F(ActivityControllerTest, TheWheelAndPurchaseAnswersCarryTheirListsToTheMainScreen) {
  BigRollOffer offer;
  // Starts at 99 so that the 0 checked below can only come from the event carrying an empty list.
  std::size_t packs = 99;
  EventBindings bindings;
  bindings += globalEventsOf(ctx()).bind(GlobalEventType::NEW_ACTIVITY_BIG_ROLL,
                                         [&](const BigRollOffer& shown) { offer = shown; });
  bindings += globalEventsOf(ctx()).bind(
      GlobalEventType::ACTIVITY_2_GET, [&](const std::vector<GiftPackRow>& shown) { packs = shown.size(); });
  // The 2 arrives as free spins, the 900 is kept in the model as bigRoll_needGolds10, and the
  // single slot row travels with the offer.
  deliver(30070, BigWheelRecord{2, 100, 900, {{1, 1001, 50}}});
  deliver(30000, GiftPackListRecord{});
  EXPECT_EQ(offer.freeSpins, 2);
  EXPECT_EQ(offer.slots.size(), 1u);
  EXPECT_EQ(packs, 0u);
  EXPECT_EQ(activities().model.bigRoll_needGolds10, 900);
}

}  // namespace
}  // namespace client::testing
