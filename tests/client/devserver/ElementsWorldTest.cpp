// The devserver's elements answer the client's own requests over a real connection: the state of the
// demo role, free studies until none is left, a premium study that spends diamonds until they run out,
// an exchange with too few shards and one that goes through, and a step up with its refusals.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/modules/element/ElementController.h"
#include "client/modules/role/RoleController.h"
#include "tests/client/core/ClientHarness.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/ElementsWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using test_support::TestClient;

class ElementsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teachElements(world, table);
    peers::GameServer& server = client.loopbackServer();
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table.handle(server, m); });
    DemoRole role;
    role.id = 735;
    role.level = 70;
    role.golds = 50;
    role.coins = 4000;
    {
      std::lock_guard<std::mutex> lock(world.mutex);
      world.enteredByConnection[server.newestConnection()] = role;
    }
    ASSERT_TRUE(client.deliver(client::testing::ClientHarness::roleRecord()));
    elements().requestElementInfo();
    ASSERT_TRUE(client.pumpUntil([&] { return elements().model.loaded; }));
  }
  client::ElementController& elements() { return client::ElementController::getInstance(client.ctx()); }
  // Waits until `text` floated up.
  bool floated(const std::string& text) {
    return client.pumpUntil([&] {
      client.advance(0.05);
      const auto& texts = client.floatingTexts();
      return std::find(texts.begin(), texts.end(), text) != texts.end();
    });
  }
  int stepOf(int type) {
    const client::ElementRow* row = elements().model.elementOf(type);
    return row ? row->step : -1;
  }
  long long worldGolds() {
    std::lock_guard<std::mutex> lock(world.mutex);
    return world.enteredByConnection.begin()->second.golds;
  }

  TestClient client{{.sockets = test_support::Sockets::Loopback, .sharedWidgets = true, .inGame = true}};
  World world;
  peers::MessageTable table;
};

TEST_F(ElementsWorldTest, TheDemoRoleHasFourElementsAndStudiesUntilFreeStudiesAndDiamondsRunOut) {
  EXPECT_EQ(elements().model.elementVoList.size(), 4u);
  EXPECT_EQ(stepOf(1), 3);
  EXPECT_EQ(elements().model.chipHuo, 12000);
  EXPECT_EQ(elements().model.freeStudyCount, ElementsWorld::kFreeStudies);
  const int before = elements().model.chipHuo + elements().model.chipTu + elements().model.chipFeng +
                     elements().model.chipShui;
  for (int study = 1; study <= ElementsWorld::kFreeStudies; ++study) {
    elements().study(1);
    ASSERT_TRUE(client.pumpUntil(
        [&] { return elements().model.freeStudyCount == ElementsWorld::kFreeStudies - study; }));
  }
  const int after = elements().model.chipHuo + elements().model.chipTu + elements().model.chipFeng +
                    elements().model.chipShui;
  EXPECT_GE(after - before, 300);
  elements().study(1);
  EXPECT_TRUE(floated("免费次数已用完"));

  // 50 diamonds pay two premium studies of 20; the third is refused, and the pushes keep the role's.
  const int water = elements().model.chipShui;
  elements().study(2);
  ASSERT_TRUE(client.pumpUntil([&] { return elements().model.chipShui > water; }));
  elements().study(2);
  elements().study(2);
  EXPECT_TRUE(floated("钻石不足"));
  EXPECT_EQ(worldGolds(), 10);
  ASSERT_TRUE(client.pumpUntil([&] {
    auto* role = client::RoleController::Instance(client.ctx());
    return role && role->model.mainRole && role->model.mainRole->golds == 10;
  }));
}

TEST_F(ElementsWorldTest, ExchangesAndStepsAreRefusedOrDoneAsTheRoleAllows) {
  elements().exchange(3, 1);  // 900 wind shards are too few
  EXPECT_TRUE(floated("转换的碎片数不足"));
  elements().upgrade(4);  // water 1 to 2 takes 1000 shards, 300 are held
  EXPECT_TRUE(floated("碎片不足"));
  elements().upgrade(1);  // fire 3 to 4 needs level 80
  EXPECT_TRUE(floated("人物等级不足"));
  elements().upgrade(2);  // earth 2 to 3: 1500 shards and 3000 of the 4000 coins
  ASSERT_TRUE(client.pumpUntil([&] { return stepOf(2) == 3; }));
  EXPECT_EQ(elements().model.chipTu, 300);
  elements().exchange(1, 4);
  ASSERT_TRUE(client.pumpUntil([&] { return elements().model.chipHuo == 7000; }));
  EXPECT_EQ(elements().model.chipShui, 300 + ElementsWorld::kTaken);
  elements().upgrade(4);  // now the shards are there, but 2000 coins are not
  EXPECT_TRUE(floated("金币不足"));
  EXPECT_EQ(stepOf(4), 1);
  elements().upgrade(9);
  EXPECT_TRUE(floated("失败"));
}

}  // namespace
}  // namespace devserver
