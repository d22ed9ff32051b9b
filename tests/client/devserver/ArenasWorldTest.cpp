// The devserver's arenas answer the client's own requests over a real connection: the ladder with its
// challenge queued as the next hang-up fight and the honour shop's refusal, the peak arena's challenge with
// its report, floor push and log replay, and the sky palace's sign-up window.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/modules/arena/ArenaController.h"
#include "client/modules/arena/ArenaShop.h"
#include "client/modules/arena/ArenaView.h"
#include "client/modules/peakArena/PeakArenaController.h"
#include "client/modules/peakArena/PeakArenaFightView.h"
#include "client/modules/tianGong/TianGongFightController.h"
#include "client/modules/tianGong/TianGongJoinView.h"
#include "engine/widgets/Label.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/ArenaWorld.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/PeakArenaWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/TianGongWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using test_support::TestClient;

// Joins an in-game client to a world taught the ladder, the peak arena and the sky palace. The
// tests send requests through the client's controllers, wait for the answer in a view or model,
// and at times look into the world itself under the lock of the part they touch.
class ArenasWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teachArena(world, table);
    teachPeakArena(world, table);
    teachTianGong(world, table);
    peers::GameServer& server = client.loopbackServer();
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table.handle(server, m); });
    DemoRole role;
    // The same id as in the role record delivered below, so the world and the client agree on who
    // the player is.
    role.id = 735;
    role.name = "张三";
    role.level = 57;
    role.golds = 500;
    {
      // The handler is already set and may run on the server's thread, so the role is entered
      // under the world's lock.
      std::lock_guard<std::mutex> lock(world.mutex);
      world.enteredByConnection[server.newestConnection()] = role;
    }
    ASSERT_TRUE(client.deliver(client::testing::ClientHarness::roleRecord()));
  }
  // Makes one short step and looks once, without waiting; callers put it inside pumpUntil to wait
  // for an answer.
  bool floated(const std::string& text) {
    client.advance(0.01);
    const auto& texts = client.floatingTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  TestClient client{{.sockets = test_support::Sockets::Loopback, .sharedWidgets = true, .inGame = true}};
  World world;
  peers::MessageTable table;
};

TEST_F(ArenasWorldTest, TheLadderOffersFiveOpponentsQueuesTheChallengeAndRefusesAPoorPurchase) {
  auto& arena = client::ArenaController::getInstance(client.ctx());
  arena.onEnter();
  ASSERT_TRUE(client.pumpUntil([&] { return !arena.view()->items().empty(); }));
  EXPECT_EQ(arena.view()->items().size(), 5u);
  EXPECT_EQ(arena.view()->timesText().text(), "剩余挑战次数：3");
  // A copy, so the opponent's ids don't depend on the view's items once the challenge is sent.
  const client::ArenaOpponent first = arena.view()->items()[0]->vo;
  arena.request21002(first.id, first.server_id, first.plat_id);
  ASSERT_TRUE(client.pumpUntil([&] { return !arena.view()->isShown(); }));
  {
    // The queue belongs to the FightWorld part and is read under that part's own mutex, not the
    // world's.
    std::lock_guard<std::mutex> lock(world.part<FightWorld>().mutex);
    EXPECT_EQ(world.part<FightWorld>().queuedByRole.count(735), 1u);
  }
  // The player's own id as the opponent, which the world must refuse.
  arena.request21002(735, 3, 12);
  EXPECT_TRUE(client.pumpUntil([&] { return floated("不能挑战自己"); }));

  {
    // The role is copied out first, so only the RoleWorld lock is held while the honour changes.
    // Ten honour is too little for the purchase below, and the shop must show the same 10.
    DemoRole role = *world.entered(client.loopbackServer().newestConnection());
    std::lock_guard<std::mutex> lock(world.part<RoleWorld>().mutex);
    world.part<RoleWorld>().of(role).honour = 10;
  }
  arena.openShopView();
  ASSERT_TRUE(client.pumpUntil([&] { return arena.shopView()->slot(5) != nullptr; }));
  EXPECT_EQ(arena.shopView()->honorText().text(), "10");
  arena.request21011(1);
  EXPECT_TRUE(client.pumpUntil([&] { return floated("荣誉值不足"); }));
}

TEST_F(ArenasWorldTest, APeakChallengeReplaysItsReportPushesTheFloorAndLogsTheFight) {
  auto& peak = client::PeakArenaController::getInstance(client.ctx());
  peak.getIsOpen();
  // Each wait is for the field the next step uses: the open flag, then the floor's rows to pick a
  // foe from, then the fight view, which may be null until the report comes.
  ASSERT_TRUE(client.pumpUntil([&] { return peak.isOpened; }));
  peak.onEnter();
  ASSERT_TRUE(client.pumpUntil([&] { return !peak.model.roleVoList.empty(); }));
  EXPECT_EQ(peak.model.curFloor, 1);
  const client::PeakFloorRow foe = peak.model.roleVoList.front();
  peak.startFight(foe.roleID, foe.serverID, foe.platID);
  ASSERT_TRUE(client.pumpUntil([&] { return peak.fightView() != nullptr && peak.fightView()->isShown(); }));
  EXPECT_FALSE(peak.fightView()->isPlayLog);
  peak.getFightLog();
  ASSERT_TRUE(client.pumpUntil([&] { return !peak.model.fightVoList.empty(); }));
  EXPECT_EQ(peak.model.fightVoList[0].roleID2, foe.roleID);

  // Leaves the live fight first; if the view were still shown, the wait below could pass before
  // the replay began.
  peak.fightView()->onExit();
  // The log row's key names the fight to replay, and isPlayLog tells the replay from the live
  // fight seen before.
  peak.viewFightLog(peak.model.fightVoList[0].key);
  ASSERT_TRUE(client.pumpUntil([&] { return peak.fightView()->isShown(); }));
  EXPECT_TRUE(peak.fightView()->isPlayLog);
}

TEST_F(ArenasWorldTest, TheSkyPalaceSignsUpOnceBeforeTheStart) {
  auto& tianGong = client::TianGongFightController::getInstance(client.ctx());
  tianGong.onEnter();
  ASSERT_TRUE(client.pumpUntil([&] { return tianGong.joinView() != nullptr; }));
  EXPECT_GT(tianGong.model.time, 0);
  tianGong.join();
  EXPECT_TRUE(client.pumpUntil([&] { return floated("成功"); }));
  // Empties the list so that only texts from the second sign-up are looked at. The refusal must
  // leave joinStatus at 1.
  client.clearFloatingTexts();
  tianGong.join();
  EXPECT_TRUE(client.pumpUntil([&] { return floated("已报名"); }));
  EXPECT_EQ(tianGong.model.joinStatus, 1);
}

}  // namespace
}  // namespace devserver
