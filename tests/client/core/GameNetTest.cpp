/*
 * Follows the game connection through refused connects, retries, a close by the server, a close by
 * the client and a reconnect. The harness supplies a server that can be told to refuse a number of
 * connects, and a list of the dialogs shown. Most outcomes arrive only while the client is pumped,
 * so the tests pump until a condition holds and then check the retry count, the connection id and
 * the dialogs.
 */
#include <gtest/gtest.h>

#include "client/ClientContext.h"
#include "client/core/ClientHarness.h"
#include "client/core/ports/AlertService.h"
#include "client/core/ports/ChannelService.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/role/RoleController.h"

namespace client::testing {
namespace {

// Both texts are compared whole with what the dialog shows, so a change of wording in the client
// has to be repeated here.
constexpr const char* kNetworkUnstable = "您的网络不稳定，请保证在网络通畅的情况下进行游戏";
constexpr const char* kAskReconnect = "您已经断开连接，是否重连？";

TEST(GameNetTest, ThreeRefusedConnectsThenSuccessResetTheRetriesAndLogInOnce) {
  ClientHarness client;
  client.start();
  client.server().refuseConnections(3);
  channelOf(client.ctx()).connectGame();
  ASSERT_TRUE(client.pumpUntil([&] { return client.net().is_game_connected; }));
  // Success sets the count back to 0, so a later loss of the connection does not inherit the three
  // retries used here.
  EXPECT_EQ(client.net().try_count, 0);
  EXPECT_EQ(client.server().connectAttempts(), 4);  // the first and three retries
  ASSERT_TRUE(client.server().waitForMessage(10000));
  // Four attempts were made, but the login message goes out only for the one that succeeded.
  EXPECT_EQ(client.server().count(10000), 1);
  EXPECT_TRUE(client.alerts().shown().empty());
}

TEST(GameNetTest, FourFailedConnectsShowTheNetworkDialogWhichQuits) {
  ClientHarness client;
  client.start();
  // Four refusals cover the first attempt and its three retries, which leaves none over.
  client.server().refuseConnections(4);
  channelOf(client.ctx()).connectGame();
  ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));
  EXPECT_EQ(client.alerts().shown().back().text, kNetworkUnstable);
  EXPECT_EQ(client.alerts().shown().back().title, "提  示");
  EXPECT_TRUE(client.alerts().shown().back().confirmOnly);
  EXPECT_EQ(client.net().try_count, 0);
  // Showing the dialog does not quit by itself; the quit request comes with its confirmation.
  EXPECT_FALSE(client.ctx().quitRequested());
  client.alerts().confirmLast();
  EXPECT_TRUE(client.ctx().quitRequested());
}

TEST(GameNetTest, WithNetworkDialogsOffUsedUpRetriesEndSilently) {
  ClientHarness client;
  client.start();
  client.net().network_alert = false;
  client.server().refuseConnections(4);
  channelOf(client.ctx()).connectGame();
  ASSERT_TRUE(client.pumpUntil([&] { return client.server().connectAttempts() == 4; }));
  // The last refusal is reported and nothing follows it: no dialog, no fifth attempt.
  EXPECT_FALSE(client.pumpUntil(
      [&] { return !client.alerts().shown().empty() || client.server().connectAttempts() > 4; }));
  // Without the dialog the count stays at its maximum, whereas the test above finds it back at 0
  // once the dialog is shown.
  EXPECT_EQ(client.net().try_count, GameNet::MAX_COUNT);
}

TEST(GameNetTest, ServerCloseAsksToReconnectAndConfirmingLogsInAgain) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  // Kept so that the end of the test can tell a new connection from the old one.
  int first = client.server().newestConnection();
  client.server().close(first);
  ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));
  EXPECT_EQ(client.alerts().shown().back().text, kAskReconnect);
  EXPECT_FALSE(client.net().is_game_connected);
  EXPECT_EQ(client.net().game_net_id, -1);
  client.alerts().confirmLast();
  EXPECT_TRUE(client.net().is_reconnect);
  // Confirming starts the count at 2 instead of 0, so a reconnect has fewer tries than a first
  // connect: two refusals use it up, against four.
  EXPECT_EQ(client.net().try_count, 2);
  // The total includes the login made by connectAndLogin, so the second message is the one from
  // the reconnect.
  ASSERT_TRUE(client.pumpUntil([&] { return client.server().count(10000) == 2; }));
  auto login = client.server().expectMessage(10000, "ishs");
  ASSERT_TRUE(login);
  EXPECT_EQ((*login)[1].asText(), "tester");
  EXPECT_EQ((*login)[2].asInt(), 11111);
  EXPECT_NE(client.server().newestConnection(), first);
  // The mark outlasts the new login, although the retry count is cleared.
  EXPECT_TRUE(client.net().is_reconnect);
  EXPECT_EQ(client.net().try_count, 0);
}

TEST(GameNetTest, AReconnectThatFailsTwiceShowsTheNetworkDialog) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  client.server().close(client.server().newestConnection());
  ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));
  // Set only after the login, so that the login's own connect does not use up a refusal.
  client.server().refuseConnections(2);
  client.alerts().confirmLast();
  // This wait relies on confirmLast having taken the answered question off the list; otherwise it
  // would end at once with the old dialog.
  ASSERT_TRUE(client.pumpUntil([&] { return !client.alerts().shown().empty(); }));
  EXPECT_EQ(client.alerts().shown().back().text, kNetworkUnstable);
  EXPECT_EQ(client.server().connectAttempts(), 3);  // the login's, then the reconnect's two
  client.alerts().confirmLast();
  EXPECT_TRUE(client.ctx().quitRequested());
}

TEST(GameNetTest, ReconnectWhileConnectedOnlyClearsTheMark) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  // The mark is set by hand to imitate a reconnect that is requested while the connection still
  // stands. The call must drop the mark and keep the same connection id.
  client.net().is_reconnect = true;
  int id = client.net().game_net_id;
  client.net().Reconnect();
  EXPECT_FALSE(client.net().is_reconnect);
  EXPECT_EQ(client.net().game_net_id, id);
}

TEST(GameNetTest, AManualCloseIsSilent) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  client.net().DisconnectSocket(true);
  // An id of -1 means that no connection is held. Waiting for it ensures the close has been
  // handled before the absence of a dialog is checked.
  ASSERT_TRUE(client.pumpUntil([&] { return client.net().game_net_id == -1; }));
  EXPECT_TRUE(client.alerts().shown().empty());
  EXPECT_TRUE(client.net().manual_disconnected);
}

TEST(GameNetTest, AccountLoginLineNamesTheIdWithoutValues) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  auto lines = client.console().lines();
  // rfind with position 0 matches only at the start of the line, so this is a prefix test.
  auto line = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("send MSG to Game: 10000", 0) == 0; });
  ASSERT_NE(line, lines.end());
  // Nothing follows the id but two spaces, and the account name must not appear anywhere else on
  // the console either.
  EXPECT_EQ(*line, "send MSG to Game: 10000  ");
  EXPECT_FALSE(client.console().contains("tester"));
}

TEST(GameNetTest, MessagesAndClosesOfAnotherConnectionAreIgnored) {
  ClientHarness client;
  client.start();
  ASSERT_TRUE(client.connectAndLogin());
  auto& role = RoleController::getInstance(client.ctx());
  int calls = 0;
  // The counter takes the place of the handler for message 13002, so a message that gets through
  // becomes visible.
  role.defineMethod("response13002", [&] { ++calls; });
  int current = client.net().game_net_id;
  // Adding 100 gives an id that differs from the current connection, as a late event from some
  // other socket would have.
  gameContrlOf(client.ctx()).OnNetRecv(13002, current + 100);
  EXPECT_EQ(calls, 0);
  gameContrlOf(client.ctx()).OnNetDisconnect(current + 100);
  EXPECT_TRUE(client.net().is_game_connected);
  EXPECT_EQ(client.net().game_net_id, current);
  EXPECT_TRUE(client.alerts().shown().empty());
  // The same message on the client's own connection does reach the counter, which shows that the 0
  // above came from the connection check and not from a handler that was never wired.
  ASSERT_TRUE(client.deliver(peers::makeMessage(13002)));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace client::testing
