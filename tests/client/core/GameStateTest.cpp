/*
 * Checks the loading phase between login and play. The bar gains one per step, while the role
 * record and the item list each report once and may push it forward; play starts only after both
 * reports and a full bar. The fixture brings a client to the start of that phase, and the tests
 * then vary the order and timing of steps and messages. They also check what is sent, shown and
 * reported when the phase ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/ClientCfg.h"
#include "client/core/ClientHarness.h"
#include "client/core/ClientInfo.h"
#include "client/core/GameContrl.h"
#include "client/core/display/Display.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/scene/MainScene.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightView.h"
#include "client/modules/menu/MenuController.h"
#include "client/modules/menu/MenuView.h"
#include "client/modules/role/RoleController.h"

namespace client::testing {
namespace {

// A client that has logged in and just entered the Game state.
class GameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client.start();
    // These two values come back in the role report that is made when play starts, so they are set
    // before the login.
    cfgOf(client.ctx()).server_id = "3";
    cfgOf(client.ctx()).server_name = "一区";
    ASSERT_TRUE(client.connectAndLogin());
    gameContrlOf(client.ctx()).currentState().onFinish();  // the enter-game answer succeeded
    ASSERT_EQ(gameContrlOf(client.ctx()).stateName(), "Game_State");
    // Entering the state requests the role record. Waiting for the request here means that the
    // records the tests deliver answer something already sent.
    ASSERT_TRUE(client.server().waitForMessage(13001));
  }
  void steps(int count) { client.advance(GameState::kStepSeconds * count); }
  // Play started: the fight screen exists (made by the first entry of the fight loop).
  bool started() { return FightController::getInstance(client.ctx()).view() != nullptr; }
  // Whether message `first` was sent before any message `then`.
  bool sentBefore(int first, int then) {
    // Each id is turned into the index of its first message, or the list's size if it was never
    // sent. The second comparison therefore proves that `then` was sent, and the first that
    // `first` was sent before it.
    auto sent = client.client().sent();
    auto at = [&](int id) {
      return std::find_if(sent.begin(), sent.end(), [id](const auto& m) { return m.messageId == id; }) -
             sent.begin();
    };
    return at(first) < at(then) && at(then) < static_cast<std::ptrdiff_t>(sent.size());
  }
  // A failed ASSERT leaves only this helper, not the calling test, which goes on with its own
  // checks.
  void sendRole() { ASSERT_TRUE(client.deliver(ClientHarness::roleRecord())); }
  // The leading 2 is the same value that the client sends when it requests the bag, as opposed to
  // 1 for the worn items.
  void sendItems() { ASSERT_TRUE(client.deliver(peers::makeMessage(15001, "chhhii", {2, 0, 0, 100, 0, 0}))); }

  ClientHarness client;
};

TEST_F(GameStateTest, EntryShowsTheBarAtZeroWithTheFirstCaption) {
  GameState& state = client.gameState();
  ASSERT_NE(state.loadingView(), nullptr);
  EXPECT_EQ(state.loadingView()->position(), (engine::Vec2{320, 180}));
  EXPECT_EQ(state.loadingView()->parent(), &displayOf(client.ctx()).UI_GROUP());
  EXPECT_EQ(state.barPercent(), 0);
  EXPECT_EQ(state.caption(), "获取人物信息中...");
  EXPECT_EQ(state.init_num, 0);
}

TEST_F(GameStateTest, AnEarlyItemListMakesTheBarJumpToFortyEight) {
  steps(5);
  EXPECT_EQ(client.gameState().per, 5);
  // The report lifts the bar straight from 5 to 48, and the next step goes on from there to 49.
  sendItems();
  EXPECT_EQ(client.gameState().per, 48);
  EXPECT_EQ(client.gameState().init_num, 1);
  steps(1);
  EXPECT_EQ(client.gameState().barPercent(), 49);
}

TEST_F(GameStateTest, AReportBelowTheBarStillCountsButDoesNotMoveIt) {
  // At 20 the bar is already past the point that the role record would move it to. Reports never
  // pull it back, but init_num must still rise or play could not start.
  steps(20);
  sendRole();
  EXPECT_EQ(client.gameState().per, 20);
  EXPECT_EQ(client.gameState().init_num, 1);
}

TEST_F(GameStateTest, OneReportHoldsTheBarAtNinetyFiveUntilTheSecond) {
  sendRole();
  // Far more steps than the bar needs, so it is the missing second report that stops it at 95.
  steps(200);
  EXPECT_EQ(client.gameState().per, 95);
  EXPECT_EQ(client.gameState().barPercent(), 95);
  EXPECT_EQ(client.gameState().caption(), "游戏启动中...");
  EXPECT_FALSE(started());
  sendItems();
  // The five steps take the bar from 95 to 100. Reaching 100 does not start play; the step after
  // it does.
  steps(5);
  EXPECT_FALSE(started());
  steps(1);
  EXPECT_TRUE(started());
  EXPECT_EQ(client.gameState().loadingView(), nullptr);
}

TEST_F(GameStateTest, BothEarlyReportsStillRunEveryStepThenStartPlayInOrder) {
  sendRole();
  sendItems();
  EXPECT_EQ(client.gameState().per, 48);
  // 48 + 52 = 100, so the bar is full here and the 53rd step is the one that starts play.
  steps(52);
  EXPECT_FALSE(started());
  EXPECT_EQ(client.gameState().per, 100);
  steps(1);
  ASSERT_TRUE(started());  // on the 53rd step
  // The fight screen is made hidden, chat asks for its lines once, the menu opens the main screen.
  EXPECT_FALSE(FightController::getInstance(client.ctx()).view()->isShown());
  EXPECT_EQ(client.client().sent(11001).size(), 1u);
  ASSERT_NE(MenuController::getInstance(client.ctx()).view(), nullptr);
  EXPECT_TRUE(MenuController::getInstance(client.ctx()).view()->isShown());
  EXPECT_TRUE(sentBefore(11001, 30030));  // chat entered before the menu's main screen asked for activities
  // The play background came first; the menu then opened on the main screen, which shows its own.
  EXPECT_EQ(mainSceneOf(client.ctx()).currentBackground(), "scene2");
  ASSERT_EQ(client.channel().reports().size(), 1u);
  const UserInfoReport& report = client.channel().reports()[0];
  EXPECT_EQ(report.kind, 1);
  EXPECT_EQ(report.server_id, "3");
  EXPECT_EQ(report.server_name, "一区");
  // The report carries 735, the part of the role's uid "735_312" before the underscore.
  EXPECT_EQ(report.role_id, "735");
  EXPECT_EQ(report.role_name, "张三");
  EXPECT_EQ(report.level, 57);
  EXPECT_EQ(report.vip_level, 4);
  EXPECT_EQ(report.golds, 888);
  EXPECT_EQ(report.guild_name, "unknown");
  // Steps after the start must not run it again, or a second report would appear.
  steps(100);
  EXPECT_EQ(client.channel().reports().size(), 1u);  // play started once: one role report
}

TEST_F(GameStateTest, CaptionsChangeAtFiftyAndSeventy) {
  sendRole();
  sendItems();
  // Both reports put the bar at 48, so one step gives 49 and still the first caption, the next
  // gives 50 and the second, and twenty more give 70 and the third.
  steps(1);
  EXPECT_EQ(client.gameState().caption(), "获取人物信息中...");
  steps(1);
  EXPECT_EQ(client.gameState().per, 50);
  EXPECT_EQ(client.gameState().caption(), "获取背包数据中...");
  steps(20);
  EXPECT_EQ(client.gameState().caption(), "游戏启动中...");
}

TEST_F(GameStateTest, TheFirstRoleRecordSendsTheLoginRequests) {
  sendRole();
  // Two requests share the id 15001 and are told apart by their single value, so they are read in
  // the order sent: worn items first, then the bag.
  auto worn = client.server().expectMessage(15001, "c");
  auto bag = client.server().expectMessage(15001, "c");
  ASSERT_TRUE(worn && bag);
  EXPECT_EQ((*worn)[0].asInt(), 1);
  EXPECT_EQ((*bag)[0].asInt(), 2);
  ASSERT_TRUE(client.server().waitForMessage(13010));
  // The remaining requests are held back for a while, so none may have gone out before the clock
  // is advanced.
  EXPECT_EQ(client.server().count(18004), 0);
  client.advance(1.0);
  ASSERT_TRUE(client.pumpUntil([&] { return client.server().count(37000) > 0; }));
  const std::vector<int> laterIds{18004, 22001, 28000, 17000, 41000, 55210, 14000, 37000};
  std::vector<int> later;
  for (const auto& sent : client.client().sent()) {
    // Only messages without a body count, which leaves out any sent under the same ids with one.
    // Comparing the whole list then checks the order and that each id occurs once.
    if (std::find(laterIds.begin(), laterIds.end(), sent.messageId) != laterIds.end() && sent.body.empty())
      later.push_back(sent.messageId);
  }
  EXPECT_EQ(later, laterIds);
  auto& role = RoleController::getInstance(client.ctx());
  ASSERT_TRUE(role.model.mainRole);
  EXPECT_EQ(role.model.mainRole->uid, "735_312");
  EXPECT_EQ(role.model.mainRole->kill_rate, 250);
  EXPECT_EQ(infoOf(client.ctx()).server_time, 1700000123);
  EXPECT_EQ(cfgOf(client.ctx()).server_id, "3");
  EXPECT_FALSE(client.console().contains("handler read"));
  // A second record is not a first one: no further loading step.
  sendRole();
  EXPECT_EQ(client.gameState().init_num, 1);
}

TEST_F(GameStateTest, ATruncatedRoleRecordIsRefusedWithOneLineAndActsOnNothing) {
  client.console().clear();
  // The body ends after three fields, so reading the full record runs past its end. The record has
  // to be dropped as a whole: no role, no loading report and no follow-up request.
  ASSERT_TRUE(client.deliver(peers::makeMessage(13001, "ihh", {5, 1, 2})));
  auto& role = RoleController::getInstance(client.ctx());
  EXPECT_FALSE(role.model.mainRole);
  EXPECT_EQ(client.gameState().init_num, 0);
  EXPECT_EQ(client.console().count("message 13001: read past the end"), 1);
  EXPECT_EQ(client.server().count(13010), 0);
}

}  // namespace
}  // namespace client::testing
