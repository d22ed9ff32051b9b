// The login road under a flaky line and a peer that answers out of turn.

#include <gtest/gtest.h>

#include "client/core/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/login/LoginFixture.h"
#include "client/modules/login/CreateRole.h"

namespace client {
namespace {

using testing::LoginFixture;

// Adds a lost connection to the fixture's steps. A failed ASSERT in the helper leaves only the
// helper, and the calling test runs on.
class LoginRoadTest : public LoginFixture {
 protected:
  // The server closes the line; the player confirms the reconnect question.
  void dropAndReconnect() {
    // Counted before the close, so that reconnected waits for a new login: with one login so far,
    // a second must arrive.
    int logins = client.server().count(10000);
    client.server().close(client.server().newestConnection());
    ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));
    ASSERT_TRUE(client.alerts().confirmLast());
    ASSERT_TRUE(reconnected(logins));
  }
  std::string state() { return gameContrlOf(client.ctx()).stateName(); }
};

TEST_F(LoginRoadTest, ASecondTapWhileAConnectIsPendingLeavesOneLoggedInConnection) {
  auto& server = client.server();
  // Held connects stay pending until the test lets them succeed, which puts the second tap between
  // the first success and its report. Only the second connection may log in and stay open.
  server.holdConnects(true);
  channelOf(client.ctx()).connectGame();
  const int first = server.attempts().back().connectionId;
  server.sockets().succeed(first);  // its report is still on the way when the player taps again
  channelOf(client.ctx()).connectGame();
  const int second = server.attempts().back().connectionId;
  server.sockets().succeed(second);
  ASSERT_TRUE(client.pumpUntil([&] { return client.net().is_game_connected; }));
  // Gives a stray second login time to show up before the counts are read.
  client.advance(0.1);
  EXPECT_EQ(server.count(10000), 1);
  EXPECT_EQ(server.openConnections(), 1u);
  EXPECT_EQ(client.net().game_net_id, second);
}

TEST_F(LoginRoadTest, AReconnectDuringRoleCreationContinuesIntoTheGame) {
  ASSERT_TRUE(client.connectAndLogin());
  ASSERT_TRUE(client.deliver(head(0)));
  dropAndReconnect();
  // The new login gets the same head, and the creation panel must be on screen again before the
  // role is created.
  ASSERT_TRUE(client.deliver(head(0)));
  ASSERT_TRUE(login().view()->createRolePanel()->isShown());
  client.server().clearReceived();
  login().request10003(1, 1, "小青");
  ASSERT_TRUE(client.deliver(platform::recordMessage(CreateRoleAnswer{1, 901})));
  ASSERT_TRUE(client.deliver(result(10004, 1)));
  EXPECT_EQ(state(), "Game_State");
  EXPECT_EQ(client.server().count(10004), 1);
}

TEST_F(LoginRoadTest, AReconnectRightAfterTheAccountLoginTakesTheRoleListIntoTheGame) {
  ASSERT_TRUE(client.connectAndLogin());
  dropAndReconnect();
  client.server().clearReceived();
  // The line dropped before any role was held, so even after a reconnect the client has to ask for
  // the role list; with a held role it would enter directly.
  ASSERT_TRUE(client.deliver(head(7)));
  EXPECT_EQ(client.server().count(10002), 1);
  ASSERT_TRUE(client.deliver(roles({{5, "独", 1, 0, 3}})));
  ASSERT_TRUE(client.deliver(result(10004, 1)));
  EXPECT_EQ(state(), "Game_State");
}

TEST_F(LoginRoadTest, AnswersOutOfTurnOrHalfReadAreNotActedOn) {
  ASSERT_TRUE(client.connectAndLogin());
  client.server().clearReceived();
  // The code in this cut-off head is 0, which would open role creation if it were acted on. It
  // must be dropped without using up the login's wait.
  platform::MessageWriter truncated(10000);
  truncated.writeFmt("ic", {0, 0});
  ASSERT_TRUE(client.deliver(truncated));
  EXPECT_EQ(login().view()->createRolePanel(), nullptr);
  ASSERT_TRUE(client.deliver(head(7)));  // the login still waits for its head
  ASSERT_TRUE(client.deliver(head(7)));  // a second head answers nothing
  EXPECT_EQ(client.server().count(10002), 1);
  EXPECT_TRUE(client.console().contains("message 10000: no login waits for it, ignored"));
  // Announces 32767 roles but carries none, so the client must neither enter nor open the
  // selection panel.
  platform::MessageWriter lying(10002);
  lying.writeFmt("h", {32767});
  ASSERT_TRUE(client.deliver(lying));
  EXPECT_EQ(client.server().count(10004), 0);
  EXPECT_EQ(login().view()->selectRolePanel(), nullptr);
}

}  // namespace
}  // namespace client
