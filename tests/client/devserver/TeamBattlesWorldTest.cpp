// The devserver's escort and team battle answer the client's own requests over
// a real connection: ships stand on the route, a start is refused or sets the
// role's ship out, a robbery plays its fight; a role joins a team of the other
// players and cannot pay for a team of its own.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/escortGoods/EscortGoodsView.h"
#include "client/modules/fightReplay/GrabView.h"
#include "client/modules/teamBattle/BattleController.h"
#include "client/modules/teamBattle/PandemoniumTeam.h"
#include "client/modules/teamBattle/PandemoniumView.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/BattleWorld.h"
#include "tools/devserver/world/EscortWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using test_support::TestClient;

class TeamBattlesWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teachEscort(world, table);
    teachBattle(world, table);
    peers::GameServer& server = client.loopbackServer();
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table.handle(server, m); });
    DemoRole role;
    role.id = 1001;
    role.name = "测试者";
    role.level = 70;
    role.golds = 30;
    std::lock_guard lock(world.mutex);
    world.enteredByConnection[server.newestConnection()] = role;
  }
  // Lets short frames pass while the sockets are pumped until `text` was shown as a floating
  // message: bounded by the test client's patience on the wall clock, so a slow answer on a
  // loaded machine is still waited for.
  bool shows(const std::string& text) {
    const auto seen = [&] {
      const auto& texts = client.floatingTexts();
      return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    return client.pumpUntil([&] {
      if (seen()) return true;
      client.advance(0.005);
      return seen();
    });
  }
  TestClient client{{.sockets = test_support::Sockets::Loopback, .inGame = true}};
  World world;
  peers::MessageTable table;
};

TEST_F(TeamBattlesWorldTest, AnEscortSetsOutOnceAndARobberyPlaysItsFight) {
  auto& escort = client::EscortGoodsController::getInstance(client.ctx());
  escort.onEnter();
  ASSERT_TRUE(client.pumpUntil([&] { return !escort.model.other.empty(); }));
  EXPECT_EQ(escort.model.escortTimes, 4);
  EXPECT_EQ(escort.model.state, 0);
  escort.request62001(1, 1);
  ASSERT_TRUE(client.pumpUntil([&] { return escort.view()->ownShip() != nullptr; }));
  escort.request62000();
  ASSERT_TRUE(client.pumpUntil([&] { return escort.model.state == 1; }));
  EXPECT_EQ(escort.model.escortTimes, 3);
  EXPECT_GT(escort.model.lefttime.value_or(0), 3590);
  escort.request62001(1, 1);
  EXPECT_TRUE(shows("当前正在运宝"));
  escort.request62003(1001, 3, 12, 1);
  EXPECT_TRUE(shows("不可抢夺自己的宝哦"));
  const auto target =
      std::find_if(escort.model.other.begin(), escort.model.other.end(),
                   [](const client::EscortShip& s) { return s.times > 0 && s.lefttime > 200; });
  ASSERT_NE(target, escort.model.other.end());
  escort.request62003(target->playerID, target->sever, target->plat, 1);
  ASSERT_TRUE(client.pumpUntil([&] { return escort.fightView() != nullptr; }));
  EXPECT_TRUE(escort.fightView()->isShown());
}

TEST_F(TeamBattlesWorldTest, ARoleJoinsATeamOfOtherPlayersButCannotPayForItsOwn) {
  auto& battle = client::BattleController::getInstance(client.ctx());
  battle.openPandemoniumView();
  ASSERT_TRUE(client.pumpUntil([&] { return battle.pandemoniumView()->vo().has_value(); }));
  EXPECT_GT(battle.pandemoniumView()->vo()->times, 0);
  EXPECT_EQ(battle.pandemoniumView()->vo()->state, 0);
  battle.request25004();
  EXPECT_TRUE(shows("钻石不足"));
  battle.request25002();
  ASSERT_TRUE(client.pumpUntil([&] { return battle.pandemoniumView()->vo()->state == 2; }));
  const int team = battle.pandemoniumView()->vo()->team_id;
  EXPECT_EQ(battle.model.my_team_id, team);
  battle.openPandemoniumTeam(team);
  ASSERT_TRUE(client.pumpUntil([&] { return battle.pandemoniumTeam()->rows().size() == 3; }));
  EXPECT_EQ(battle.pandemoniumTeam()->rows().back()->vo().name, "测试者");
}

}  // namespace
}  // namespace devserver
