// The devserver's magic treasure: its feeding and training rules with their refusals, and the client's
// own requests answered over a real connection (a feed from the screen's row, a ten-times training short
// of essence paid in diamonds).

#include <gtest/gtest.h>

#include <algorithm>

#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/magicJewel/MagicJewelView.h"
#include "client/modules/role/RoleController.h"
#include "engine/widgets/Label.h"
#include "tests/client/modules/role/RoleFixture.h"
#include "tests/support/TestClient.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/MagicJewelWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using test_support::TestClient;

constexpr int kShard = 64002, kSpiritStone = 64003;  // 20 and 100 treasure experience a piece

// Builds a bag piece by hand, so a test fixes the id that feed requests name and the number held.
// Only these fields are set; the rest keep the record's defaults.
client::GoodsRecord stack(int id, int typeId, int num) {
  client::GoodsRecord item;
  item.id = id;
  item.type_id = typeId;
  item.location = 2;
  item.num = static_cast<std::uint16_t>(num);
  return item;
}

// Loads the goods table from the client's resource folder before a rule runs. The check is EXPECT
// because ASSERT returns from its function and cannot stand in a constructor, so a failed load is
// reported but the test goes on.
struct Rules {
  Rules() { EXPECT_TRUE(world.goods.load(client::config::folderReader(CLIENT_SOURCE_RES_DIR))); }
  MagicJewelWorld world;
};

TEST(MagicJewelWorldTest, FeedingTakesTheListedPiecesOrRefusesWithoutTakingAny) {
  Rules rules;
  RoleJewel jewel{2, 150};  // 200 complete level 2
  RoleBag bag;
  bag.bag = {stack(1, kShard, 3), stack(2, kSpiritStone, 1), stack(3, 2030001, 1)};
  // Starts at -1 so that the zero expected after a refusal shows that feed wrote it.
  int gained = -1;
  struct Refusal {
    std::vector<client::JewelFeedRow> items;
    int code;
  };
  // Each row is one request against the same bag. The two-entry row asks for 2 and 2 of 3 shards:
  // each entry fits alone, only their sum of 4 does not. The last row puts a good shard before the
  // necklace, so taking pieces while still checking the list would show up in the count below.
  const Refusal refusals[] = {
      {{}, kJewelFailed},
      {{{9, 0, 0, 1}}, kJewelTooFew},                // not in the bag
      {{{1, 0, 0, 4}}, kJewelTooFew},                // more than held
      {{{1, 0, 0, 2}, {1, 0, 0, 2}}, kJewelTooFew},  // more than held, over two entries
      {{{1, 0, 0, 0}}, kJewelTooFew},
      {{{1, 0, 0, 1}, {3, 0, 0, 1}}, kJewelNotFood},  // the necklace gives nothing
  };
  // Treasure and bag are not reset between rows, so the two checks after the loop cover all the
  // refusals together.
  for (const Refusal& refused : refusals) {
    EXPECT_EQ(rules.world.feed(jewel, bag, refused.items, gained), refused.code);
    EXPECT_EQ(gained, 0);
  }
  EXPECT_EQ(bag.count(kShard), 3);
  EXPECT_EQ(jewel.exp, 150);

  // Two shards and one spirit stone give 2 x 20 + 100 = 140. With the 150 held that makes 290;
  // level 2 takes 200, which leaves 90 at level 3.
  ASSERT_EQ(rules.world.feed(jewel, bag, {{1, 0, 0, 2}, {2, 0, 0, 1}}, gained), kJewelDone);
  EXPECT_EQ(gained, 140);
  EXPECT_EQ(bag.count(kShard), 1);
  EXPECT_EQ(bag.count(kSpiritStone), 0);
  // A stack used up leaves the bag instead of staying with a count of zero.
  EXPECT_EQ(bag.find(2), nullptr);
  EXPECT_EQ(jewel.level, 3);
  EXPECT_EQ(jewel.exp, 90);

  // One shard is still in the bag, so the refusal comes from the level and not from a lack of
  // pieces.
  RoleJewel top{MagicJewelWorld::kTopLevel, 0};
  EXPECT_EQ(rules.world.feed(top, bag, {{1, 0, 0, 1}}, gained), kJewelAtTop);
  client::MagicJewelRecord record = MagicJewelWorld::recordOf(top);
  EXPECT_EQ(record.max_exp, 0);
  EXPECT_EQ(record.props[0].gain, 0);
}

TEST(MagicJewelWorldTest, TrainingSpendsEssenceFirstAndDiamondsForTheRest) {
  Rules rules;
  RoleJewel jewel;
  RoleBag bag;
  bag.bag = {stack(1, MagicJewelWorld::kEssence, 4)};
  DemoRole role;
  role.golds = 100;  // six missing essences cost 120
  std::vector<client::JewelTrainRow> trainings;
  // Ten trainings need ten essences: four are held and the six missing cost 20 diamonds each, 120
  // against the 100 here.
  EXPECT_EQ(rules.world.train(jewel, bag, role, 10, trainings), kJewelNoDiamonds);
  // Three trainings could be paid from the four essences, so it is the number itself that is
  // refused.
  EXPECT_EQ(rules.world.train(jewel, bag, role, 3, trainings), kJewelFailed);
  EXPECT_EQ(bag.count(MagicJewelWorld::kEssence), 4);
  EXPECT_TRUE(trainings.empty());

  role.golds = 150;
  ASSERT_EQ(rules.world.train(jewel, bag, role, 10, trainings), kJewelDone);
  EXPECT_EQ(role.golds, 30);
  EXPECT_EQ(bag.count(MagicJewelWorld::kEssence), 0);
  ASSERT_EQ(trainings.size(), 10u);
  long long exp = 0;
  // The multiples may differ from run to run, so the rows are checked against the allowed values
  // and summed instead of being compared with a fixed total.
  for (const client::JewelTrainRow& row : trainings) {
    EXPECT_TRUE(row.multiple == 1 || row.multiple == 2 || row.multiple == 3 || row.multiple == 5);
    EXPECT_EQ(row.exp, MagicJewelWorld::kTrainExp * row.multiple);
    exp += row.exp;
  }
  // Replays the summed gain from the same default start as the trained treasure, taking off each
  // level's need before moving to the next, so one training run may pass several levels.
  RoleJewel expected;
  long long held = expected.exp + exp;
  while (held >= MagicJewelWorld::needExp(expected.level)) held -= MagicJewelWorld::needExp(expected.level++);
  EXPECT_EQ(jewel.level, expected.level);
  EXPECT_EQ(jewel.exp, held);
}

class MagicJewelOnLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    teachMagicJewel(world, table);
    teachBag(world, table);
    peers::GameServer& server = client.loopbackServer();
    server.onMessage([this, &server](const peers::ReceivedMessage& m) { table.handle(server, m); });
    DemoRole role;
    role.id = 735;
    role.name = "张三";
    role.level = 90;
    role.golds = 500;
    {
      // The role is entered under the client's connection before any request is sent, and the lock
      // ends before the client is driven.
      std::lock_guard<std::mutex> lock(world.mutex);
      world.enteredByConnection[server.newestConnection()] = role;
    }
    ASSERT_TRUE(client.deliver(platform::recordMessage(13001, client::testing::roleRecord(90))));
  }
  // Steps the client up to 200 times by 0.02 and looks after each step for a text that matches in
  // full.
  bool floated(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      client.advance(0.02);
      const auto& texts = client.floatingTexts();
      if (std::find(texts.begin(), texts.end(), text) != texts.end()) return true;
    }
    return false;
  }

  TestClient client{{.sockets = test_support::Sockets::Loopback, .sharedWidgets = true, .inGame = true}};
  World world;
  peers::MessageTable table;
};

TEST_F(MagicJewelOnLineTest, AFedShardAndATenTimesTrainingRaiseTheTreasureTheScreenShows) {
  auto& jewels = client::MagicJewelController::getInstance(client.ctx());
  client::BagController::getInstance(client.ctx()).request15001(2);
  jewels.onEnter();
  ASSERT_NE(jewels.view(), nullptr);
  // Waits for both the treasure and the bag's essences, since the row to feed and the price of
  // training depend on them.
  ASSERT_TRUE(client.pumpUntil([&] { return jewels.model.magicJewelVo && jewels.view()->essence() == 4; }));
  EXPECT_EQ(jewels.view()->expText().text(), "30/200");
  std::vector<const client::MagicJewelItem*> rows = jewels.view()->rowsShown();
  auto shard = std::find_if(rows.begin(), rows.end(),
                            [](const client::MagicJewelItem* row) { return row->item()->type_id == kShard; });
  ASSERT_NE(shard, rows.end());
  // rowsShown hands out const rows, while feeding is a non-const action of the row.
  const_cast<client::MagicJewelItem*>(*shard)->feed();
  EXPECT_TRUE(floated("获得20经验"));
  ASSERT_TRUE(client.pumpUntil([&] { return jewels.view()->expText().text() == "50/200"; }));

  // The dialog has to be confirmed before the wait for the essences to go; its price is again six
  // missing essences at 20 diamonds.
  jewels.view()->trainTen();
  ASSERT_TRUE(alertOf(client.ctx()).isShowing());
  EXPECT_EQ(alertOf(client.ctx()).plainText().text(), "是否使用120钻石和消耗4个法宝精魄培养10次？");
  ASSERT_TRUE(client.tap("alertDialog/box/confirm"));
  ASSERT_TRUE(client.pumpUntil([&] { return jewels.view()->essence() == 0; }));
  // 500 diamonds less 120 leave 380, read from the client's own role and not from the world.
  ASSERT_TRUE(client.pumpUntil(
      [&] { return client::RoleController::getInstance(client.ctx()).model.mainRole->golds == 380; }));
  EXPECT_NE(jewels.view()->expText().text(), "50/200");
}

}  // namespace
}  // namespace devserver
