// The devserver's bag rules: washing (an item without wash lines is refused
// and charged nothing; an item with them is rerolled, its locked line kept,
// and charged), and god levels and gifts as the client's own tables tell them.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/config/Config.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/DemoRole.h"

namespace devserver {
namespace {

constexpr int kBlueBlade = 2011023;  // slot 1, career 1, tier 2, colour 3

TEST(BagWorldTest, WashingNeedsWashLinesAndKeepsTheLockedOnes) {
  BagWorld world;
  DemoRole role;
  RoleBag bag;
  client::GoodsRecord blade;
  blade.id = 7;
  blade.type_id = kBlueBlade;
  blade.color = 3;
  blade.location = 2;
  blade.num = 1;
  blade.props = {{kMainProp, 1, 120, 0, 0}};
  bag.bag = {blade, {}};
  bag.bag[1].id = 8;
  bag.bag[1].type_id = kWashLock;
  bag.bag[1].num = 2;
  std::vector<client::WashGroup> groups;
  const client::WashRequest lockedFirst{7, {{9, 1}}, 1};

  EXPECT_EQ(world.wash(bag, role, lockedFirst, groups), kWashNoLines);
  EXPECT_EQ(role.coins, 5000);
  EXPECT_EQ(bag.count(kWashLock), 2);
  EXPECT_TRUE(groups.empty());
  EXPECT_TRUE(bag.pendingWash.empty());

  bag.bag[0].props.push_back({kWashProp, 9, 12, 2, 1});
  bag.bag[0].props.push_back({kWashProp, 10, 4, 1, 2});
  ASSERT_EQ(world.wash(bag, role, lockedFirst, groups), kBagDone);
  EXPECT_EQ(role.coins, 4800);
  EXPECT_EQ(bag.count(kWashLock), 1);
  ASSERT_EQ(groups.size(), 1u);
  ASSERT_EQ(groups[0].lines.size(), 2u);
  EXPECT_EQ(groups[0].lines[0].code, 9);
  EXPECT_EQ(groups[0].lines[0].value, 12);
  EXPECT_EQ(groups[0].lines[0].lock, 1);
  EXPECT_EQ(groups[0].lines[1].slot, 2);
}

// The client's own tables, as the client loads them.
struct ClientTables {
  ClientTables() { EXPECT_TRUE(config.loadAll(client::config::folderReader(CLIENT_SOURCE_RES_DIR))); }
  client::config::Config config;
};

TEST(BagWorldTest, GodLevelsTakeWhatTheGodItemTableSaysAndTheSeededGodItemIsPartWayUp) {
  const ClientTables tables;
  const client::config::Config& config = tables.config;
  for (int godLevel = 1; godLevel <= 15; ++godLevel)
    EXPECT_EQ(demoGodLevelNeed(godLevel), config.GodEquipProp().need(40, godLevel)) << godLevel;

  BagWorld world;
  DemoRole role;
  RoleBag& bag = world.of(role);
  auto god =
      std::find_if(bag.bag.begin(), bag.bag.end(), [](const auto& item) { return item.god_equip > 0; });
  ASSERT_NE(god, bag.bag.end());
  EXPECT_LT(god->god_exp, demoGodLevelNeed(god->god_lv + 1));  // "经验：2/5", not a full bar over its need
}

TEST(BagWorldTest, OpeningTheStarterGiftGivesWhatTheGiftTableListsAndSaysSo) {
  const ClientTables tables;
  const client::config::Config& config = tables.config;
  BagWorld world;
  DemoRole role;
  RoleBag& bag = world.of(role);
  auto gift =
      std::find_if(bag.bag.begin(), bag.bag.end(), [](const auto& item) { return item.type_id == 300001; });
  ASSERT_NE(gift, bag.bag.end());
  const std::vector<client::config::GiftEntry>* contents = config.Gift().entries(gift->type_id);
  ASSERT_NE(contents, nullptr);
  ASSERT_EQ(contents->size(), 1u);
  ASSERT_EQ(contents->front().goods_id, 1001);  // diamonds
  const long long before = role.golds;
  std::vector<client::GainRow> gained;

  EXPECT_EQ(world.use(bag, role, gift->id, 2, gained), kBagDone);
  EXPECT_EQ(role.golds, before + 2 * contents->front().count);
  ASSERT_EQ(gained.size(), 1u);
  EXPECT_EQ(gained[0].type_id, 1001);
  EXPECT_EQ(gained[0].num, 2 * contents->front().count);
}

}  // namespace
}  // namespace devserver
