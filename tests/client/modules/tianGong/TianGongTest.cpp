// The sky-palace battle: sign-up by its window and weekday, the battle screen's feed with the animation
// of the fight in progress, the camps' bar, and the own log.

#include "client/modules/tianGong/TianGongFightController.h"
#include "client/modules/tianGong/TianGongFightResultItem.h"
#include "client/modules/tianGong/TianGongFightResultView.h"
#include "client/modules/tianGong/TianGongFightView.h"
#include "client/modules/tianGong/TianGongJoinView.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/client/modules/peakArena/ArenaStage.h"

namespace client::testing {
namespace {

// The side named 天兵 comes first in the row whatever its camp number is; the other side gets 3 -
// army1, so 1 gives 2 and 2 gives 1. Passing 2 therefore builds a row whose camps arrive in
// reverse order. Start and end are the percentages before and after the fight.
TianGongPairRow pairRow(const std::string& key, int start1, int end1, int start2, int end2, int army1 = 1) {
  return {key,
          {"天兵", static_cast<std::int8_t>(army1), static_cast<std::int8_t>(start1),
           static_cast<std::int8_t>(end1), 1},
          {"魔将", static_cast<std::int8_t>(3 - army1), static_cast<std::int8_t>(start2),
           static_cast<std::int8_t>(end2), 0}};
}

// Keys count up from "1", and each fight takes the sides from 100 to 70 and from 100 to 50. The
// camp sizes army1 and army2 are independent of the number of fights; they feed the camps' bar.
TianGongFeedRecord feedOf(std::size_t fights, int army1 = 3, int army2 = 1) {
  TianGongFeedRecord feed{2, 1, 4, 6, static_cast<std::int16_t>(army1), static_cast<std::int16_t>(army2), {}};
  for (std::size_t i = 0; i < fights; ++i)
    feed.pairs.push_back(pairRow(std::to_string(i + 1), 100, 70, 100, 50));
  return feed;
}

class TianGongTest : public ArenaStage {
 protected:
  TianGongFightController& tianGong() { return TianGongFightController::getInstance(client.ctx()); }
  // Valid once the battle screen has been built, for instance by openBattle; before that
  // mainView() is null.
  TianGongFightView& battle() { return *tianGong().mainView(); }
  // The status comes first so that the screen is built knowing whether the battle is open. The
  // join record with 1 and no seconds left then brings up the battle screen, also when open is 0.
  void openBattle(int open = 1) {
    deliver(38100, TianGongStatusRecord{static_cast<std::int8_t>(open)});
    tianGong().onEnter();
    deliver(38101, TianGongJoinRecord{1, 0});
  }
};

TEST_F(TianGongTest, SigningUpOpensOnlyBelow71400SecondsAndTheDayTextFollowsTheWeekday) {
  // The limit itself is excluded: 71399 seconds passes and 71400 does not, while 0 still counts as
  // open.
  EXPECT_TRUE(TianGongFightController::isCanJoin(71399));
  EXPECT_FALSE(TianGongFightController::isCanJoin(71400));
  EXPECT_TRUE(TianGongFightController::isCanJoin(0));
  EXPECT_EQ(TianGongJoinView::dayText(6, 72001), "周二可报名");  // Saturday, more than 20 hours away
  // From Wednesday the next sign-up day is Thursday, and from Friday it is Saturday. On a sign-up
  // day the seconds decide: Saturday with 72001 moves on to Tuesday, while Saturday with 71401,
  // used below, still names Saturday.
  EXPECT_EQ(TianGongJoinView::dayText(3, 72000), "周四可报名");
  EXPECT_EQ(TianGongJoinView::dayText(5, 100), "周六可报名");

  // Replaces the source of the weekday, so the result does not depend on the day the test runs.
  tianGong().weekday = [] { return 6; };
  tianGong().onEnter();
  // Starts two seconds above the last value that opens sign-up, so the view begins in its closed
  // state and crosses the limit after a few ticks.
  deliver(38101, TianGongJoinRecord{0, 71401});
  TianGongJoinView& join = *tianGong().joinView();
  EXPECT_TRUE(join.mark().isVisible());
  EXPECT_EQ(join.timeText().text(), "周六可报名");
  client.clearFloatingTexts();
  client.tap(join.joinButton());
  EXPECT_TRUE(shows("当天可报名"));
  EXPECT_EQ(sentCount(38102), 0u);

  client.advance(2.6);  // the third tick finds 71399 left and shows the countdown
  EXPECT_FALSE(join.mark().isVisible());
  // 71399 seconds are 19 hours (68400), 49 minutes (2940) and 59 seconds.
  EXPECT_EQ(join.timeText().text(), "19:49:59");
  client.tap(join.joinButton());
  EXPECT_EQ(sentCount(38102), 1u);
  // The caption follows the latest answer: 1 and 2 show the player as signed up, 0 and 3 put the
  // join caption back. The model's joinStatus does not go back with it and is still 1 after the
  // final 3.
  for (int result : {1, 2, 0, 3}) {
    deliver(38102, TianGongResultRecord{static_cast<std::int8_t>(result)});
    EXPECT_EQ(join.joinButton().titleText(), result == 1 || result == 2 ? "已报名" : "参加") << result;
  }
  EXPECT_EQ(tianGong().model.joinStatus, 1);
}

TEST_F(TianGongTest, TheCountdownHandsOverToTheBattleScreenAtZero) {
  tianGong().onEnter();
  // Signed up with two seconds to go: no battle screen yet. When the countdown has run out the
  // screen appears and asks for its feed once.
  deliver(38101, TianGongJoinRecord{1, 2});
  EXPECT_EQ(tianGong().mainView(), nullptr);
  client.advance(3.5);
  ASSERT_NE(tianGong().mainView(), nullptr);
  EXPECT_TRUE(battle().isShown());
  EXPECT_EQ(sentCount(38103), 1u);
}

TEST_F(TianGongTest, QuickKillsAndStepsFromTheTwoLosses) {
  EXPECT_TRUE(TianGongFightResultItem::isSecKill(30, 5));
  // The gap between the losses does not decide by itself: 20 against 5 is no quick kill at a gap
  // of 15, but 0 against 10 is one at a gap of 10. Two sides without losses are not one either.
  EXPECT_FALSE(TianGongFightResultItem::isSecKill(20, 5));
  EXPECT_TRUE(TianGongFightResultItem::isSecKill(0, 10));
  EXPECT_FALSE(TianGongFightResultItem::isSecKill(0, 0));
  TianGongPair still;
  // Neither side loses anything, so the three steps must all repeat the start value.
  still.sides = {pairRow("1", 80, 80, 60, 60).side1, pairRow("1", 80, 80, 60, 60).side2};
  const auto steps = TianGongFightResultItem::getUtilVo(client.ctx(), still);
  EXPECT_FALSE(steps.quickKill);
  EXPECT_EQ(steps.side1, (std::vector<int>{80, 80, 80}));
  TianGongPair fight;
  fight.sides = {pairRow("1", 100, 40, 100, 80).side1, pairRow("1", 100, 40, 100, 80).side2};
  const auto drawn = TianGongFightResultItem::getUtilVo(client.ctx(), fight);
  ASSERT_EQ(drawn.side1.size(), 3u);
  // The steps may vary within ranges, so bounds are checked instead of exact values. Side 1 loses
  // 60 in all and at most 30 % of it at first, which is 18, so its first step is 82 or more. The
  // third step is fixed at the end value, 40.
  EXPECT_GE(drawn.side1[0], 100 - 18);  // side 1 loses a little first (10-30 % of 60)
  EXPECT_LE(drawn.side1[1], drawn.side1[0]);
  EXPECT_EQ(drawn.side1[2], 40);
  // Side 2 loses 20 in all and at least 40 % of it at first, which is 8, so its first step is 92
  // or less.
  EXPECT_LE(drawn.side2[0], 100 - 8);  // side 2 loses most first (40-60 % of 20)
}

TEST_F(TianGongTest, TheNewestFightOfAnOpenBattlePlaysItsStepsAndAsksTheFeedAgain) {
  openBattle(1);
  ASSERT_EQ(sentCount(38103), 1u);
  TianGongFeedRecord feed = feedOf(3);
  feed.pairs[2] = pairRow("9", 100, 80, 100, 76, 2);  // camp 2 first on the wire: drawn second
  deliver(38103, feed);
  // Camp sizes 3 and 1 fill the bar to 3 / (3 + 1) = 75 %.
  EXPECT_EQ(battle().bar().percent(), 75);
  const TianGongFightResultItem& newest = *battle().items()[2];
  EXPECT_EQ(newest.fightVo().sides[0].army, 1);
  EXPECT_TRUE(newest.animating());
  // Camp 1 is drawn first, so the name comes from the second side on the wire. While the fight
  // plays it starts at 100 %; the older rows show their end values at once.
  EXPECT_EQ(newest.name1().text(), "魔将(100%)");
  EXPECT_EQ(battle().items()[0]->name1().text(), "天兵(70%)");
  // The steps end between 2.9 and 3.2 seconds. Their end is what asks for the next feed, so no
  // second 38103 may go out before it.
  client.advance(2.9);
  EXPECT_EQ(sentCount(38103), 1u);
  client.advance(0.3);
  EXPECT_EQ(sentCount(38103), 2u);
  EXPECT_FALSE(newest.animating());
  EXPECT_EQ(newest.name1().text(), "魔将(76%)");
}

TEST_F(TianGongTest, AClosedBattleAnimatesNothingAndAKeyOfZeroReplaysNothing) {
  openBattle(0);
  TianGongFeedRecord feed = feedOf(2);
  feed.pairs[1].key = "0";
  deliver(38103, feed);
  EXPECT_FALSE(battle().items()[1]->animating());
  // Much longer than the steps of a fight and the poll of an empty feed, so a request from either
  // would show up here.
  client.advance(10);
  EXPECT_EQ(sentCount(38103), 1u);
  tapChild(battle().items()[1]->node(), "viewBtn");
  EXPECT_EQ(sentCount(38104), 0u);
  // With both camps at zero there is no share to work out, and the bar has to stand in the middle.
  deliver(38103, feedOf(0, 0, 0));
  EXPECT_EQ(battle().bar().percent(), 50);  // no camp has anyone yet
}

TEST_F(TianGongTest, AnEmptyFeedPollsEverySixSecondsWhileShown) {
  openBattle(1);
  deliver(38103, feedOf(0));
  EXPECT_TRUE(battle().root()->findByPath("markLbl")->isVisible());
  client.advance(6.1);
  EXPECT_EQ(sentCount(38103), 2u);
  // Leaving the screen has to stop the poll: 13 seconds would cover two more rounds of six.
  battle().onExit();
  client.advance(13);
  EXPECT_EQ(sentCount(38103), 2u);
}

TEST_F(TianGongTest, AFullFeedMovesTheTopRowToTheBottom) {
  openBattle(0);
  deliver(38103, feedOf(20));
  // Keeps the address of the top row to show that the same item is moved to the end and reused,
  // not replaced by a new one.
  const TianGongFightResultItem* top = battle().items()[0].get();
  deliver(38103, feedOf(20));
  EXPECT_EQ(battle().items().back().get(), top);
  // Gives the rows time to reach their new places before the bottom position is checked.
  client.advance(0.3);
  EXPECT_EQ(top->node().position().y, 65);
}

TEST_F(TianGongTest, AClosedStateSendsThePlayerHomeOnceTheBattleScreenWasBuilt) {
  openBattle(1);
  client.clearFloatingTexts();
  deliver(38100, TianGongStatusRecord{0});
  EXPECT_FALSE(battle().isShown());
  EXPECT_TRUE(shows("活动结束"));
}

TEST_F(TianGongTest, TheOwnLogListsNamesWithoutPercentsAndReturnsThroughTheWayIn) {
  openBattle(1);
  tapChild(*battle().root(), "panel2/reportBtn");
  ASSERT_NE(battle().resultView(), nullptr);
  deliver(38105, TianGongLogRecord{{pairRow("5", 100, 0, 100, 40), pairRow("6", 100, 10, 100, 40)}});
  TianGongFightResultView& log = *battle().resultView();
  ASSERT_EQ(log.items().size(), 2u);
  EXPECT_EQ(log.items()[0]->name1().text(), "天兵");
  EXPECT_EQ(log.items()[0]->node().position().y, 700);  // the first row at the top
  deliver(38105, TianGongLogRecord{});
  EXPECT_TRUE(log.root()->findByPath("markLbl")->isVisible());
  // Counted just before the tap, because opening the battle may already have asked. The way back
  // is a new 38101 request, not a direct switch to the battle screen.
  const std::size_t asked = sentCount(38101);
  tapChild(*log.root(), "panel/returnBtn");
  EXPECT_EQ(sentCount(38101), asked + 1);
  EXPECT_FALSE(log.isShown());
}

}  // namespace
}  // namespace client::testing
