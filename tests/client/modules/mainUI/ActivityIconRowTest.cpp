/*
 * Checks how the activity icon row of the main screen orders, places, counts down and drops its
 * icons. Each test starts in play, fires a global event as an activity would, and reads the row
 * back by icon id. The order is a list of ids laid out from right to left, starting at x 587 with
 * 77 between neighbours. Badges are read from NewSigns, which the same events change along with
 * the row.
 */
#include <gtest/gtest.h>

#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/mainUI/MainUIController.h"
#include "client/modules/mainUI/MainUIView.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/role/RoleFixture.h"

namespace client::testing {
namespace {

class ActivityIconRowTest : public RoleFixture {
 protected:
  void SetUp() override { startPlay(); }
  ActivityIconRow& row() { return MainUIController::getInstance(ctx()).view()->iconRow(); }
  EventSystem& events() { return globalEventsOf(ctx()); }
  float xOf(int icon) { return row().getIcon(icon)->position().x; }
};

TEST_F(ActivityIconRowTest, NewMailTakesTheFirstPlaceAndMovesTheOthersLeft) {
  // The first entry shows activeness (2) and the hall (3); the answers add more.
  row().addActIcon(ActivityIconRow::WORLD_BOSS);
  events().fire(GlobalEventType::PEAK_ARENA_IS_OPEN, PeakArenaOpen{true, 3600});
  ASSERT_EQ(row().order(), (std::vector<int>{2, 3, 6, 12}));
  events().fire(GlobalEventType::MAIL_NEW_SIGN);
  EXPECT_EQ(row().order(), (std::vector<int>{1, 2, 3, 6, 12}));
  EXPECT_FLOAT_EQ(xOf(1), 587);
  EXPECT_FLOAT_EQ(xOf(2), 510);
  // Icon 12 is fifth, so it stands four steps left of the first place: 587 - 308 = 279.
  EXPECT_FLOAT_EQ(xOf(12), 587 - 77 * 4);
  EXPECT_TRUE(NewSigns::getInstance(ctx()).has("mail"));
  events().fire(GlobalEventType::MAIL_NONE);
  EXPECT_EQ(row().order(), (std::vector<int>{2, 3, 6, 12}));
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("mail"));
  // The remaining icons close the gap, so icon 2 moves back from 510 to 587.
  EXPECT_FLOAT_EQ(xOf(2), 587);
}

TEST_F(ActivityIconRowTest, TheLimitedPurchaseStandsAtPlaceFour) {
  for (int icon : {6, 7, 8}) row().addActIcon(icon);
  // Two icons from the entry plus the three added here.
  ASSERT_EQ(row().icon_index(), 5);
  events().fire(GlobalEventType::ACTIVITY_2_GET, std::vector<GiftPackRow>(3));
  // Place counts from 1. Icon 4 goes in fourth although it came last, and pushes 8 and 7 one place
  // on.
  EXPECT_EQ(row().order(), (std::vector<int>{2, 3, 6, 4, 8, 7}));
  EXPECT_EQ(row().getIcon(4)->index, 4);
  EXPECT_EQ(row().getIcon(7)->index, 6);
  // An empty list takes the icon away again, and icon 7 drops from index 6 to 5.
  events().fire(GlobalEventType::ACTIVITY_2_GET, std::vector<GiftPackRow>{});
  EXPECT_EQ(row().order(), (std::vector<int>{2, 3, 6, 8, 7}));
  EXPECT_EQ(row().getIcon(7)->index, 5);
}

TEST_F(ActivityIconRowTest, ACountdownAtZeroRemovesTheIconAndThePeakArenaAsksAgain) {
  events().fire(GlobalEventType::PEAK_ARENA_IS_OPEN, PeakArenaOpen{true, 65});
  ActivityFlyIcon* peak = row().getIcon(ActivityIconRow::PEAK_ARENA);
  ASSERT_NE(peak, nullptr);
  EXPECT_EQ(peak->times_txt->text(), "01:05结束");
  // Slightly more than a second, so that the one-second tick has surely run.
  client_.advance(1.01);
  EXPECT_EQ(peak->times_txt->text(), "01:04结束");
  std::size_t asked = client_.sent(38008).size();
  // 65.01 seconds have now passed in total, just beyond the 65 of the countdown.
  client_.advance(64);
  EXPECT_EQ(row().getIcon(ActivityIconRow::PEAK_ARENA), nullptr);
  EXPECT_EQ(client_.sent(38008).size(), asked + 1);
}

TEST_F(ActivityIconRowTest, RemovedDailyRechargeStaysAwayUntilLogout) {
  ActivityTable table{{15, {15, 3600, 1}}, {1, {1, -1, 0}}};
  events().fire(GlobalEventType::NEW_ACTIVITY, table);
  ASSERT_NE(row().getIcon(ActivityIconRow::DAILY_RECHARGE), nullptr);
  EXPECT_TRUE(NewSigns::getInstance(ctx()).has("act_id_15"));
  EXPECT_NE(row().getIcon(ActivityIconRow::FIRST_CHARGE), nullptr);
  events().fire(GlobalEventType::ACTIVITY_15_REMOVE);
  EXPECT_EQ(row().getIcon(ActivityIconRow::DAILY_RECHARGE), nullptr);
  EXPECT_FALSE(NewSigns::getInstance(ctx()).has("act_id_15"));
  // The same table still lists 15, but the earlier removal outweighs it.
  events().fire(GlobalEventType::NEW_ACTIVITY, table);
  EXPECT_EQ(row().getIcon(ActivityIconRow::DAILY_RECHARGE), nullptr);
  // Clearing the row also forgets the removal, so the next table brings the icon back.
  MainUIController::getInstance(ctx()).removeAllIcons();
  EXPECT_EQ(row().icon_index(), 0);
  events().fire(GlobalEventType::NEW_ACTIVITY, table);
  EXPECT_NE(row().getIcon(ActivityIconRow::DAILY_RECHARGE), nullptr);
}

}  // namespace
}  // namespace client::testing
