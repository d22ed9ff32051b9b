// What the demo world sends that a player could otherwise never reach, over a
// real connection to the client: the record of a player it keeps no record
// of, and the offline summary a later login finds.

#include <gtest/gtest.h>

#include <chrono>

#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightResult.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/figure/OthersInfo.h"
#include "client/modules/role/RoleController.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using test_support::TestClient;

class DemoWorldPushesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teachRole(world, table);
    teachFight(world, table);
    peers::GameServer& server = client.loopbackServer();
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table.handle(server, m); });
    role.id = 4101;
    role.name = "回归者";
    role.level = 30;
    std::lock_guard lock(world.mutex);
    world.enteredByConnection[server.newestConnection()] = role;
  }

  TestClient client{{.sockets = test_support::Sockets::Loopback, .inGame = true}};
  World world;
  peers::MessageTable table;
  DemoRole role;
};

TEST_F(DemoWorldPushesTest, APlayerTheWorldDoesNotKnowIsStillAnswered) {
  client::RoleController::getInstance(client.ctx()).request13004(987654, 3, 12);
  auto& figure = client::FigureController::getInstance(client.ctx());
  ASSERT_TRUE(client.pumpUntil([&] { return figure.otherView() != nullptr; }));
  EXPECT_TRUE(figure.otherView()->isShown());
}

TEST_F(DemoWorldPushesTest, ALaterLoginFindsTheOfflineSummaryAndItsCoins) {
  {
    auto& fights = world.part<FightWorld>();
    std::lock_guard lock(fights.mutex);
    fights.lastPollByRole[role.id] = std::chrono::steady_clock::now() - std::chrono::hours(2);
  }
  const long long coinsBefore = role.coins;
  auto& fight = client::FightController::getInstance(client.ctx());
  fight.request20001();
  ASSERT_TRUE(client.pumpUntil([&] {
    return (fight.fastReport && fight.fastReport->type == 0) ||
           (fight.resultView() != nullptr && fight.resultView()->isShown());
  }));
  const std::optional<DemoRole> after = world.entered(client.loopbackServer().newestConnection());
  ASSERT_TRUE(after.has_value());
  EXPECT_GT(after->coins, coinsBefore);  // what the summary lists is the role's
  EXPECT_GT(after->exp + after->level, role.exp + role.level);
}

}  // namespace
}  // namespace devserver
