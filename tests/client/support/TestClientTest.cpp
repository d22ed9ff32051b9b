// The test client's own promises: a scripted server that answers at the next
// pump, synchronous delivery, the road into the Game state, floating messages
// seen once per showing, taps by path, and exact virtual time.

#include <gtest/gtest.h>

#include "client/core/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/AlertService.h"
#include "client/utils/Message.h"
#include "tests/support/TestClient.h"

namespace test_support {
namespace {

TEST(TestClientTest, AScriptedAnswerArrivesAtTheNextPumpAndSentKeepsTheFields) {
  TestClient client({.account = "tester"});
  platform::MessageWriter refused(10000);
  refused.writeFmt("ici", {-1, 0, 0});
  client.server().answerOnce(10000, refused);
  // This succeeds although a refusal is queued, because the scripted answer is not handled until
  // the next pump.
  ASSERT_TRUE(client.connectAndLogin());
  std::vector<SentMessage> logins = client.sent(10000);
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].fields("ishs")[1].asText(), "tester");
  // The refusal is handled at the next pump: the client drops the line and connects again.
  int attempts = client.server().connectAttempts();
  client.advance(0.1);
  // Only growth is checked, so the client may try more than once within the 0.1 s.
  EXPECT_GT(client.server().connectAttempts(), attempts);
}

TEST(TestClientTest, InGameReachesTheGameStateThroughTheLoginRoad) {
  TestClient client({.inGame = true});
  EXPECT_EQ(gameContrlOf(client.ctx()).stateName(), "Game_State");
  std::vector<SentMessage> enter = client.sent(10004);
  ASSERT_EQ(enter.size(), 1u);
  // 735 goes out when the options name no other number; enterGame(736) sends 736 in the same
  // field.
  EXPECT_EQ(enter[0].fields("i")[0].asInt(), 735);
  EXPECT_FALSE(client.sent(13001).empty());
}

TEST(TestClientTest, ResetLeavesTheGameWithNothingRecordedAndTheClientCanPlayAgain) {
  TestClient client({.sharedWidgets = true, .inGame = true});
  // Puts a floating text on record, so that the empty list after reset() proves something was
  // cleared.
  messageOf(client.ctx()).showMsg("金币不足");
  client.advance(1);
  client.reset();
  EXPECT_NE(gameContrlOf(client.ctx()).stateName(), "Game_State");
  EXPECT_TRUE(client.sent().empty());
  EXPECT_TRUE(client.floatingTexts().empty());
  EXPECT_FALSE(gameNetOf(client.ctx()).is_game_connected);
  ASSERT_TRUE(client.connectAndLogin());
  EXPECT_TRUE(client.enterGame(736));
  // Index 0 holds 736, so the 10004 sent by the first entry is really gone from the record.
  EXPECT_EQ(client.sent(10004).at(0).fields("i")[0].asInt(), 736);
}

TEST(TestClientTest, DeliverIsHandledBeforeItReturnsAndNeedsAConnection) {
  TestClient client;
  EXPECT_FALSE(client.deliver(10008, "cc", {1, 1}));
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(10008, "cc", {1, 1}));
  // No advance() stands between deliver() and this check, so the handler must have run inside the
  // call.
  EXPECT_FALSE(gameNetOf(client.ctx()).network_alert);
}

TEST(TestClientTest, FloatingTextsCountEachShowingOnce) {
  TestClient client({.sharedWidgets = true});
  messageOf(client.ctx()).showMsg("金币不足");
  messageOf(client.ctx()).showMsg("金币不足");
  // Over 5 s each label is on screen for many frames; counting by frame would give far more than
  // two entries, and counting by text only one.
  client.advance(5);
  EXPECT_EQ(client.floatingTexts(), (std::vector<std::string>{"金币不足", "金币不足"}));
}

TEST(TestClientTest, TapFollowsPathsAndAdvanceKeepsExactTime) {
  TestClient client({.sharedWidgets = true});
  bool confirmed = false;
  client::AlertRequest request;
  request.text = "?";
  request.onConfirm = [&] { confirmed = true; };
  alertsOf(client.ctx()).showAlert(std::move(request));
  client.advance(0.2);
  // The box exists but its last path part does not; such a tap returns false and presses nothing.
  EXPECT_FALSE(client.tap("alertDialog/box/nothing"));
  EXPECT_TRUE(client.tap("alertDialog/box/confirm"));
  // Read without another advance(), so onConfirm has to run within tap() itself.
  EXPECT_TRUE(confirmed);
  double before = client.director().now();
  client.advance(0.25);
  // The tolerance leaves room for floating-point sums only, not for a lost or extra frame.
  EXPECT_NEAR(client.director().now() - before, 0.25, 1e-9);
}

}  // namespace
}  // namespace test_support
