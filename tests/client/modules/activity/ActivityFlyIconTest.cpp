/*
 * Drives activity icons on a test client that is already in game: each test puts an icon on the
 * running scene, starts a countdown or sets a picture, moves the client's clock, then reads the
 * caption, the parent node or the messages sent. An ending countdown reports through onTimeUp,
 * which the fixture counts and answers by removing the icon. A last case checks how the controller
 * words levels.
 */
#include <gtest/gtest.h>

#include "client/modules/activity/ActivityController.h"
#include "client/modules/activity/ActivityFlyIcon.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

class ActivityFlyIconTest : public ::testing::Test {
 protected:
  // options() is static because it runs while client_ is still being built, before any member can
  // be used.
  ActivityFlyIconTest() : client_(options()) {}
  static test_support::TestClientOptions options() {
    test_support::TestClientOptions options;
    options.sharedWidgets = true;
    options.inGame = true;
    return options;
  }

  // An icon on the running scene whose countdown end is counted.
  std::shared_ptr<ActivityFlyIcon> icon(int actIndex = 6) {
    auto made = ActivityFlyIcon::create(client_.ctx(), actIndex, 1);
    // The icon hands itself to the callback, so the handler removes the right one without holding
    // a pointer to it. A null parent() afterwards shows that the removal ran.
    made->onTimeUp = [this](ActivityFlyIcon& gone) {
      ++timeUps_;
      gone.onRemove();
    };
    client_.director().runningScene()->addChild(made);
    return made;
  }
  std::string caption(const ActivityFlyIcon& shown) { return shown.times_txt->text(); }

  test_support::TestClient client_;
  int timeUps_ = 0;
};

TEST_F(ActivityFlyIconTest, TheCountdownShowsHoursOnlyWhenThereAreSomeAndEndsWithoutShowingZero) {
  auto boss = icon();
  // 3725 seconds is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. The second argument picks the ending: 2
  // gives 结束, 1 gives 开启.
  boss->setTimeString(3725, 2);
  EXPECT_EQ(caption(*boss), "01:02:05结束");
  client_.advance(1.01);
  EXPECT_EQ(caption(*boss), "01:02:04结束");
  boss->setTimeString(59, 2);
  EXPECT_EQ(caption(*boss), "00:59结束");

  // This replaces the 59-second countdown still running. The second tick from 2 reaches zero and
  // fires the end once, leaving 00:01 as the last caption.
  boss->setTimeString2(2, 1);
  EXPECT_EQ(caption(*boss), "00:02开启");
  client_.advance(1.01);
  EXPECT_EQ(caption(*boss), "00:01开启");
  client_.advance(1.01);
  EXPECT_EQ(timeUps_, 1);
  EXPECT_EQ(caption(*boss), "00:01开启");
  EXPECT_EQ(boss->parent(), nullptr);
}

TEST_F(ActivityFlyIconTest, ACountdownFromZeroOrLessShowsItsStartAndNeverRemovesTheIcon) {
  auto boss = icon();
  // Starting at zero is no end: the caption is drawn, but no tick follows that could call
  // onTimeUp.
  boss->setTimeString(0, 2);
  EXPECT_EQ(caption(*boss), "00:00结束");
  client_.advance(5);
  EXPECT_EQ(timeUps_, 0);
  EXPECT_NE(boss->parent(), nullptr);
}

TEST_F(ActivityFlyIconTest, OnlyThePeakArenaIconAsksItsStateAgainAndOnlyFromTheFirstCountdown) {
  struct Case {
    int actIndex;
    bool second;
    std::size_t asks;
  };
  for (Case c : {Case{12, false, 1}, Case{12, true, 0}, Case{6, false, 0}}) {
    auto shown = icon(c.actIndex);
    // The client lives through the whole loop, so asks are counted as a difference from this
    // point.
    std::size_t before = client_.sent(38008).size();
    if (c.second) {
      shown->setTimeString2(1, 2);
    } else {
      shown->setTimeString(1, 2);
    }
    client_.advance(1.01);
    EXPECT_EQ(client_.sent(38008).size() - before, c.asks) << c.actIndex << " " << c.second;
  }
}

TEST_F(ActivityFlyIconTest, AnEntryWithoutPictureStopsTheCountdownAndKeepsPictureAndAction) {
  auto hall = icon();
  int taps = 0;
  hall->setItemInfo(ActivityFlyIcon::Entry{"mainUI/res/act3.png", [&taps] { ++taps; }});
  hall->setTimeString(2, 1);
  // Without an entry the two-second countdown stops where it stands, so the three seconds below
  // neither change the caption nor fire the end.
  hall->setItemInfo(std::nullopt);
  client_.advance(3);
  EXPECT_EQ(timeUps_, 0);
  EXPECT_EQ(caption(*hall), "00:02开启");
  EXPECT_EQ(hall->img->texture(), "mainUI/res/act3.png");
  client_.tap(*hall->img);
  EXPECT_EQ(taps, 1);
}

TEST_F(ActivityFlyIconTest, TitlesComeFromTheWordTableAndAnUnknownOneIsEmpty) {
  auto palace = icon(14);
  palace->setTitle(13);
  EXPECT_EQ(caption(*palace), "进行中");
  palace->setTitle(5);
  EXPECT_EQ(caption(*palace), "");
}

TEST_F(ActivityFlyIconTest, ATapWithoutActionDoesNothingAndDoesNotReachWhatLiesUnder) {
  auto under = engine::Button::create(client_.director().resources(), client_.director().metrics(),
                                      "commonUI/res/rbtn2.png");
  // The button is larger than a point tap needs and shares the icon's position, so a tap let
  // through by the icon would count here.
  under->setContentSize({200, 200});
  under->setPosition(300, 300);
  int reached = 0;
  under->addTouchEventListener([&reached](engine::Widget&, engine::TouchEventType) { ++reached; });
  client_.director().runningScene()->addChild(under);
  auto bare = icon();
  bare->setPosition(300, 300);
  client_.tap(*bare->img);
  EXPECT_EQ(reached, 0);
}

TEST_F(ActivityFlyIconTest, LevelCaptionsUpToAHundredThenRebirths) {
  // Above 100 the level splits into hundreds and a remainder: 399 gives 3 and 99, while 200 has no
  // remainder and shows 2转 alone. 100 itself still counts as a plain level.
  const std::pair<int, const char*> cases[] = {
      {1, "1级"}, {100, "100级"}, {101, "1转1"}, {200, "2转"}, {399, "3转99"}};
  ActivityController& activity = ActivityController::getInstance(client_.ctx());
  for (auto [lv, text] : cases) EXPECT_EQ(activity.getLevelDec(lv), text) << lv;
}

}  // namespace
}  // namespace client::testing
