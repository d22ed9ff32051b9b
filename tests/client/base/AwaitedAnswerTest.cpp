// Answers that open a window are acted on only as the answer to a request of
// the login that sent it: an answer nobody asked for, and a late answer of the
// login before, open nothing.

#include <gtest/gtest.h>

#include <functional>

#include "client/base/AwaitedAnswer.h"
#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/ClientHarness.h"
#include "client/core/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/modules/copy/CopyController.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/OthersInfo.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/modules/worldBoss/WorldBossEventType.h"
#include "client/modules/worldBoss/WorldBossView.h"
#include "platform/net/Record.h"
#include "tests/support/TestClient.h"

namespace client::testing {
namespace {

using test_support::TestClient;

// One window under test: `ask` sends the client's request, `answer` builds the server's message
// for it, and `opened` tells whether the window is up.
struct WindowAnswer {
  const char* name;
  std::function<void(ClientContext&)> ask;
  std::function<platform::MessageWriter()> answer;
  std::function<bool(ClientContext&)> opened;
};

// The three ids are those the table's request13004 call asks for, so this passes as the answer to
// that very request.
platform::MessageWriter otherPlayer() {
  OtherRoleRecord other;
  other.id = 2001;
  other.server_id = 3;
  other.plat_id = 12;
  other.name = "霸刀";
  return platform::recordMessage(13004, other);
}

platform::MessageWriter mapSweep() {
  CopySweepRecord swept;
  swept.result = 1;
  swept.exp = 100;
  swept.coins = 50;
  platform::MessageWriter w(12105);
  swept.write(w);
  return w;
}

platform::MessageWriter floorSweep() {
  platform::MessageWriter w(12202);
  w.writeFmt("ch", {1, 0});
  return w;
}

// Both table-driven tests walk these rows, so a new window that opens on an answer is covered by
// adding one. The answer must be one that does open the window once asked for, or the first test
// fails on its last check.
const WindowAnswer kWindowAnswers[] = {
    {"other player's popup",
     [](ClientContext& ctx) { RoleController::getInstance(ctx).request13004(2001, 3, 12); }, otherPlayer,
     [](ClientContext& ctx) {
       // The view may not exist yet, which counts as not opened.
       OthersInfo* popup = FigureController::getInstance(ctx).otherView();
       return popup != nullptr && popup->isShown();
     }},
    {"map sweep dialog", [](ClientContext& ctx) { CopyController::getInstance(ctx).request12105(100, {}); },
     mapSweep, [](ClientContext& ctx) { return alertOf(ctx).isShowing(); }},
    {"purgatory sweep list", [](ClientContext& ctx) { PurgatoryController::getInstance(ctx).request12202(); },
     floorSweep,
     [](ClientContext& ctx) { return PurgatoryController::getInstance(ctx).fastView() != nullptr; }},
    {"world boss screen", [](ClientContext& ctx) { WorldBossController::getInstance(ctx).request31002(); },
     [] { return platform::recordMessage(31002, WorldBossResultRecord{1}); },
     [](ClientContext& ctx) {
       WorldBossView* view = WorldBossController::getInstance(ctx).view();
       return view != nullptr && view->isShown();
     }},
};

class AwaitedAnswerTest : public ::testing::Test {
 protected:
  // Each test starts in the game with its role record delivered; a failure here keeps the test
  // body from running.
  void SetUp() override { ASSERT_TRUE(client.deliver(ClientHarness::roleRecord())); }
  ClientContext& ctx() { return client.ctx(); }
  TestClient client{{.sharedWidgets = true, .inGame = true}};
};

// Delivers the same message twice for each window, before and after asking. The second delivery
// proves that the first was ignored for want of a request and not for its content.
TEST_F(AwaitedAnswerTest, AnAnswerNobodyAskedForOpensNothingAndTheAskedOneOpensItsWindow) {
  for (const WindowAnswer& window : kWindowAnswers) {
    SCOPED_TRACE(window.name);
    ASSERT_TRUE(client.deliver(window.answer()));
    EXPECT_FALSE(window.opened(ctx()));
    window.ask(ctx());
    ASSERT_TRUE(client.deliver(window.answer()));
    EXPECT_TRUE(window.opened(ctx()));
    // Each row has to leave a clean screen, or the next row could find a window already open. An
    // alert still showing after closeAllView() is dismissed through its cancel button.
    modulesOf(ctx()).closeAllView();
    if (alertOf(ctx()).isShowing()) client.tap(alertOf(ctx()).cancelButton());
  }
}

// All requests go out and stay unanswered across a logout and a new login. The answers delivered
// then match requests that were really sent, but by the login before, so each window must stay
// closed.
TEST_F(AwaitedAnswerTest, TheLateAnswerOfTheLoginBeforeOpensNothingOnTheNewOne) {
  for (const WindowAnswer& window : kWindowAnswers) window.ask(ctx());
  gameContrlOf(ctx()).logout();
  ASSERT_TRUE(client.connectAndLogin());
  // The new login enters with role 736, and the role record delivered next carries the same
  // number.
  ASSERT_TRUE(client.enterGame(736));
  ASSERT_TRUE(client.deliver(ClientHarness::roleRecord(736)));
  for (const WindowAnswer& window : kWindowAnswers) {
    SCOPED_TRACE(window.name);
    ASSERT_TRUE(client.deliver(window.answer()));
    EXPECT_FALSE(window.opened(ctx()));
  }
}

TEST_F(AwaitedAnswerTest, AnAttackAnsweredAThousandTimesPlaysOnceAndAsksOneRefresh) {
  WorldBossController& boss = WorldBossController::getInstance(ctx());
  // Declared before the binding, whose function refers to it, so the counter is destroyed after
  // it.
  int effects = 0;
  client::EventBinding binding =
      boss.eventDispatcher.bind(WorldBossEventType::WORLD_BOSS_FIGHT_EFF, [&effects](int) { ++effects; });
  boss.request31003();
  boss.request31004();
  // Taken after both requests, so that the final comparison counts only what the answers caused.
  const std::size_t refreshes = client.sent(31000).size();
  for (int i = 0; i < 1000; ++i)
    ASSERT_TRUE(client.deliver(platform::recordMessage(31003, WorldBossResultRecord{1})));
  // Lets client time pass before counting, so that work the answers put off is included. A
  // thousand answers may raise two effect events in all and send one more 31000, not one for each
  // answer.
  client.advance(1.3);
  EXPECT_EQ(effects, 2);
  EXPECT_EQ(client.sent(31000).size(), refreshes + 1);
}

// Two requests allow two answers and the third is refused, so requests are counted and not merely
// flagged.
TEST(AwaitedAnswer, CountsRequestsOnOneConnectionAndForgetsThoseOfAnother) {
  TestClient client{{.inGame = true}};
  ClientContext& ctx = client.ctx();
  AwaitedAnswer twice;
  twice.asked(ctx);
  twice.asked(ctx);
  EXPECT_TRUE(twice.answered(ctx));
  EXPECT_TRUE(twice.answered(ctx));
  EXPECT_FALSE(twice.answered(ctx));
  twice.asked(ctx);
  // Changing the id stands in for a reconnect, without going through a logout.
  gameNetOf(ctx).game_net_id += 1;  // a new connection: the request went out on the old one
  EXPECT_FALSE(twice.answered(ctx));
  twice.asked(ctx);
  // The connection is the same as when this request was made, so only forget() can account for the
  // refusal.
  twice.forget();
  EXPECT_FALSE(twice.answered(ctx));
}

}  // namespace
}  // namespace client::testing
