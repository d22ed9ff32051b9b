// The devserver's red packets answer the client's own requests over a real
// connection: the common packet gives a share and the guild one is taken
// already, which closes the popup with its text.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/modules/redPacket/RedPacketController.h"
#include "client/modules/redPacket/RedPacketView.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using test_support::TestClient;

TEST(RedPacketsWorldTest, TheCommonPacketGivesAShareAndTheGuildOneIsTakenAlready) {
  TestClient client({.sockets = test_support::Sockets::Loopback, .inGame = true});
  World world;
  peers::MessageTable table;
  teachRedPackets(world, table);
  peers::GameServer& server = client.loopbackServer();
  server.onMessage([&](const peers::ReceivedMessage& m) { table.handle(server, m); });
  offerRedPackets(server, server.newestConnection());
  auto& packets = client::RedPacketController::getInstance(client.ctx());
  ASSERT_TRUE(client.pumpUntil([&] { return packets.heldPacket(1) && packets.heldPacket(2); }));

  packets.showPacket(1);
  packets.request64151(1);
  ASSERT_TRUE(client.pumpUntil([&] { return packets.heldPacket(1) == nullptr; }));
  EXPECT_TRUE(packets.view()->isShown());

  packets.request64151(2);
  ASSERT_TRUE(client.pumpUntil([&] { return packets.heldPacket(2) == nullptr; }));
  client.advance(0.5);
  const std::vector<std::string>& texts = client.floatingTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), client::RedPacketController::kAllTaken), texts.end());
  EXPECT_FALSE(packets.view()->isShown());
}

}  // namespace
}  // namespace devserver
