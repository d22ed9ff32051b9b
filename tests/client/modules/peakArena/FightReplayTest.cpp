// The replay screens: a peak arena fight, live and from the log, with the floor message it defers; the
// escort's and the sky palace's members returning to their features.

#include "client/base/ModulesManager.h"
#include "client/modules/fightReplay/GrabView.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/peakArena/PeakArenaFightView.h"
#include "client/modules/peakArena/PeakArenaView.h"
#include "client/modules/tianGong/TianGongFightController.h"
#include "client/modules/tianGong/TianGongFightingView.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/peakArena/ArenaStage.h"
#include "tools/fightreport/SampleReports.h"

namespace client::testing {
namespace {

// Builds a report with one named fighter leading each side. In a live fight result 1 ends as a
// success and 0 as a failure. The server numbers decide whether a name gets the prefix for far
// servers.
FightReport reportOf(int result, int attackerServer, int defenderServer) {
  FightReport report = fightreport::plainReport(40);
  report.attackers[0].name = "李四";
  report.attackers[0].server_id = attackerServer;
  report.defensers[0].name = "王五";
  report.defensers[0].server_id = defenderServer;
  report.rewards.result = result;
  return report;
}

class FightReplayTest : public ArenaStage {
 protected:
  PeakArenaController& peak() { return PeakArenaController::getInstance(client.ctx()); }
  PeakArenaFightView& replay() { return *peak().fightView(); }
  // The open state has to arrive before onEnter, because a closed arena shows the ranking instead.
  // The floor answer then fills the model against which later floor messages are compared.
  void openArena(int floor = 2) {
    deliver(38008, PeakArenaStateRecord{600});
    peak().onEnter();
    PeakFloorRecord state;
    state.curFloor = static_cast<std::int8_t>(floor);
    state.roleVoList.push_back({0, 9, 400, 1, 0, 50, 1, 1000, 20, "李四", ""});
    deliver(38001, state);
  }
  // Plays the shown replay to its last action; the floating texts of the end are kept.
  void playToEnd(FightReplayView& view) {
    client.clearFloatingTexts();
    // Steps of a tenth overshoot the end only slightly, so the result text and the delayed return
    // are still to come. The limit of 400 steps, 40 seconds, makes a replay that never ends fail
    // and not hang.
    for (int i = 0; i < 400 && view.playing(); ++i) client.advance(0.1);
    ASSERT_FALSE(view.playing());
  }
};

TEST_F(FightReplayTest, ALiveChallengeRefusesToLeaveUntilItsEndAndThenGoesBackWithTheResult) {
  openArena();
  peak().startFight(9, 400, 1);
  ASSERT_EQ(sentCount(38002), 1u);
  // The report is what opens the replay; the challenge above only asks for it.
  deliverReport(38004, reportOf(1, 3, 304));

  ASSERT_NE(peak().fightView(), nullptr);
  EXPECT_TRUE(replay().isShown());
  EXPECT_FALSE(peak().view()->isShown());
  EXPECT_EQ(replay().name1().text(), "3服  李四");
  // The own server is 3, and 304 is 301 away, beyond the 300 that still count as near.
  EXPECT_EQ(replay().name2().text(), "外域304服  王五");
  EXPECT_TRUE(replay().avatar(1, 0).isVisible());
  EXPECT_FALSE(replay().avatar(1, 1).isVisible());  // a side of one fighter hides its spare avatars
  EXPECT_FALSE(replay().avatar(2, 2).isVisible());

  client.clearFloatingTexts();
  tapChild(*replay().root(), "panel/touchPane");
  tapChild(*replay().root(), "panel/returnBtn");
  // Both the pane and the button refuse. At about 0.7 seconds a text, 1.6 seconds let the two of
  // them play.
  EXPECT_EQ(floating(1.6), (std::vector<std::string>{"战斗中，请稍后", "战斗中，请稍后"}));
  EXPECT_TRUE(replay().isShown());
  EXPECT_TRUE(replay().playing());

  playToEnd(replay());
  EXPECT_TRUE(shows("战斗成功"));
  EXPECT_TRUE(replay().isShown());
  const std::size_t asked = sentCount(38001);
  // Together with the half second spent in shows, this passes the pause after which the replay
  // leaves by itself.
  client.advance(2.1);
  EXPECT_FALSE(replay().isShown());
  EXPECT_TRUE(peak().view()->isShown());
  // After a live fight the floor may have changed, and the way back asks for it again.
  EXPECT_EQ(sentCount(38001), asked + 1);
}

TEST_F(FightReplayTest, ReturnRightAfterTheEndGoesBackOnce) {
  openArena();
  deliverReport(38004, reportOf(0, 3, 3));
  playToEnd(replay());
  EXPECT_TRUE(shows("战斗失败"));
  const std::size_t asked = sentCount(38001);
  tapChild(*replay().root(), "panel/returnBtn");
  // Long enough for the automatic return to come due. The player has already left, so it must not
  // ask for the floor a second time.
  client.advance(3);
  EXPECT_EQ(sentCount(38001), asked + 1);
  EXPECT_TRUE(peak().view()->isShown());
}

TEST_F(FightReplayTest, ALogReplayReturnsAtOnceToTheStoredFloorAndShowsAFloorMessageAtOnce) {
  openArena(2);
  peak().viewFightLog("k-17");
  ASSERT_EQ(sentCount(38006), 1u);
  EXPECT_EQ(client.sent(38006)[0].fields("s")[0].asText(), "k-17");
  deliverReport(38004, reportOf(1, 3, 3));
  EXPECT_TRUE(replay().isPlayLog);
  // The controller's flag has passed to the view with this report, so the next report counts as a
  // live fight unless a log is asked for again.
  EXPECT_FALSE(peak().playLog);

  client.clearFloatingTexts();
  // The stored floor is 2, so 3 reads as a rise. A log replay does not hold the message back.
  deliver(38009, PeakFloorPush{0, 3});
  EXPECT_TRUE(shows("积分升级，上升到第三层"));

  const std::size_t asked = sentCount(38001);
  tapChild(*replay().root(), "panel/returnBtn");
  EXPECT_FALSE(replay().isShown());
  EXPECT_TRUE(peak().view()->isShown());
  EXPECT_EQ(sentCount(38001), asked);  // drawn from the stored model
}

TEST_F(FightReplayTest, AFloorMessageDuringALiveFightIsDecidedOnArrivalAndShownOnceAfterTheResult) {
  openArena(2);
  deliverReport(38004, reportOf(0, 3, 3));
  client.clearFloatingTexts();
  // Floor 1 is below the stored 2, so this is a fall, but while the live fight runs nothing may
  // float.
  deliver(38009, PeakFloorPush{0, 1});
  EXPECT_TRUE(floating(1).empty());
  PeakFloorRecord lower;
  lower.curFloor = 1;
  deliver(38001, lower);  // the model moves before the message shows: it still reads "down"

  playToEnd(replay());
  // The result comes first and the deferred floor message after it.
  EXPECT_EQ(floating(1.6), (std::vector<std::string>{"战斗失败", "积分不足，下降到第一层"}));
  client.clearFloatingTexts();
  client.advance(3);
  // The message was used up when it was shown, so the return to the arena does not repeat it.
  EXPECT_FALSE(shows("积分不足，下降到第一层"));
}

TEST_F(FightReplayTest, TheEscortReplayShowsTheNamesAsGivenAndGoesBackToTheMap) {
  int backs = 0;
  // Built directly with its way back as a callback, so the test can count the returns without the
  // escort feature.
  GrabView grab(client.ctx(), [&backs] { ++backs; });
  grab.onEnter();
  grab.updateView(reportOf(1, 3, 3), "[劫]镖师", "商队");
  EXPECT_EQ(grab.name1().text(), "[劫]镖师");
  EXPECT_EQ(grab.name2().text(), "商队");
  tapChild(*grab.root(), "panel/returnBtn");  // at any time
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(grab.isShown());

  // The same view is entered a second time and has to play and return again after having been left
  // midway.
  grab.onEnter();
  grab.updateView(reportOf(1, 3, 3), "镖师", "商队");
  playToEnd(grab);
  EXPECT_TRUE(floating(1).empty());  // no result text
  // With the second above, 2.1 seconds after the end: the view has gone back by itself, making two
  // returns.
  client.advance(1.1);
  EXPECT_EQ(backs, 2);
}

TEST_F(FightReplayTest, ClosingAllViewsStopsAReplaySoNothingFollowsItsEnd) {
  int backs = 0;
  GrabView grab(client.ctx(), [&backs] { ++backs; });
  grab.onEnter();
  grab.updateView(reportOf(1, 3, 3), "镖师", "商队");
  // The view was opened without a controller, so it is put on the list by hand for closeAllView to
  // reach it.
  modulesOf(client.ctx()).addOpenList(&grab);
  modulesOf(client.ctx()).closeAllView();
  client.advance(30);
  EXPECT_EQ(backs, 0);
}

TEST_F(FightReplayTest, TheSkyPalaceReplayGoesBackThroughItsWayIn) {
  TianGongFightController& tianGong = TianGongFightController::getInstance(client.ctx());
  tianGong.viewFightLog("0");
  EXPECT_EQ(sentCount(38104), 0u);  // a fight without replay
  tianGong.viewFightLog("88");
  ASSERT_EQ(sentCount(38104), 1u);
  // The request and its report share the id 38104.
  deliverReport(38104, reportOf(1, 3, 500));
  ASSERT_NE(tianGong.fightView(), nullptr);
  EXPECT_TRUE(tianGong.fightView()->isShown());
  EXPECT_EQ(tianGong.fightView()->name2().text(), "外域500服  王五");
  const std::size_t asked = sentCount(38101);
  tapChild(*tianGong.fightView()->root(), "panel/returnBtn");
  EXPECT_FALSE(tianGong.fightView()->isShown());
  EXPECT_EQ(sentCount(38101), asked + 1);
}

}  // namespace
}  // namespace client::testing
