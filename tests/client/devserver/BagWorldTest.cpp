// The devserver's bag rules: washing (an item without wash lines is refused
// and charged nothing; an item with them is rerolled, its locked line kept,
// and charged), god levels and gifts as the client's own tables tell them, and
// the one way goods reach a role (stacked as the catalogue stacks them, each
// piece of equipment a new item, nothing at all when the bag is full).

#include <gtest/gtest.h>

#include <algorithm>

#include "client/config/Config.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/RoleWorld.h"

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
  RoleProgress progress;
  BagPushes pushes;

  EXPECT_EQ(world.use(bag, role, progress, gift->id, 2, pushes), kBagDone);
  EXPECT_EQ(role.golds, before + 2 * contents->front().count);
  ASSERT_EQ(pushes.gained.goods.size(), 1u);
  EXPECT_EQ(pushes.gained.goods[0].type_id, 1001);
  EXPECT_EQ(pushes.gained.goods[0].num, 2 * contents->front().count);
  EXPECT_TRUE(pushes.currencies);
  EXPECT_EQ(bag.count(300001), 0);
}

class GivingGoodsTest : public ::testing::Test {
 protected:
  int count(int typeId) const { return bag.count(typeId); }
  int give(std::vector<client::GainRow> goods) {
    pushes = {};
    return world.give(bag, role, progress, goods, pushes);
  }
  // Fills the bag's free places with copies of its first piece of equipment (one no test gives).
  void fillTheBag() {
    while (static_cast<int>(bag.bag.size()) < bag.maxNum) bag.bag.push_back(bag.bag.front());
  }

  BagWorld world;
  DemoRole role;
  RoleProgress progress;
  RoleBag& bag = world.of(role);
  BagPushes pushes;
};

TEST_F(GivingGoodsTest, ItemsStackOntoTheirStacksEquipmentComesAsNewItemsAndCurrenciesGoToTheRole) {
  const std::size_t places = bag.bag.size();
  const int stones = count(61001);
  ASSERT_EQ(give({{61001, 5}, {2010002, 2}, {150104, 1}, {1000, 300}, {1001, 20}, {1002, 7}, {1003, 9}}),
            kBagDone);
  EXPECT_EQ(count(61001), stones + 5);
  EXPECT_EQ(bag.bag.size(), places + 3);  // the stones joined their stack
  auto pieces =
      std::count_if(bag.bag.begin(), bag.bag.end(), [](const auto& g) { return g.type_id == 2010002; });
  EXPECT_EQ(pieces, 3);  // the seeded one and two new ones, one apiece
  const client::GoodsRecord& god = bag.bag.back();
  EXPECT_EQ(god.type_id, 150104);
  EXPECT_EQ(god.num, 1);
  EXPECT_EQ(god.god_equip, 1);
  EXPECT_EQ(god.color, 5);  // the catalogue's orange
  EXPECT_EQ(role.coins, 5300);
  EXPECT_EQ(role.golds, 120);
  EXPECT_EQ(progress.popular, 12007);
  EXPECT_EQ(progress.honour, 129);
  EXPECT_TRUE(pushes.currencies);
  EXPECT_EQ(pushes.lists, std::vector<int>{2});
  EXPECT_EQ(pushes.gained.goods.size(), 7u);

  ASSERT_EQ(give({{1000, 1}}), kBagDone);
  EXPECT_TRUE(pushes.lists.empty());  // only a currency: the bag list stays as it was
}

TEST_F(GivingGoodsTest, AStackHoldsWhatTheCatalogueLetsItHoldAndTheRestTakesNewPlaces) {
  ASSERT_EQ(give({{20001, 998}}), kBagDone);
  const std::size_t places = bag.bag.size();
  ASSERT_EQ(give({{20001, 5}}), kBagDone);
  EXPECT_EQ(bag.bag.size(), places + 1);
  EXPECT_EQ(count(20001), 1003);
  for (const client::GoodsRecord& item : bag.bag) {
    if (item.type_id == 20001) {
      EXPECT_LE(item.num, 999);
    }
  }
}

TEST_F(GivingGoodsTest, AFullBagTakesNothingButWhatJoinsItsStacks) {
  ASSERT_EQ(give({{300002, 2}}), kBagDone);  // packs that hold diamonds and a washing pill
  const int pack = bag.bag.back().id;
  fillTheBag();
  const long long coins = role.coins;
  const std::size_t places = bag.bag.size();
  EXPECT_EQ(give({{1000, 100}, {20002, 1}}), kBagAtMost);
  EXPECT_EQ(role.coins, coins);  // all or nothing
  EXPECT_EQ(count(20002), 0);
  EXPECT_TRUE(pushes.gained.goods.empty());
  EXPECT_EQ(give({{2010002, 1}}), kBagAtMost);
  EXPECT_EQ(bag.bag.size(), places);
  EXPECT_EQ(give({{61001, 3}, {1000, 100}}), kBagDone);  // onto the stones' stack
  EXPECT_EQ(role.coins, coins + 100);

  const long long golds = role.golds;
  EXPECT_EQ(world.use(bag, role, progress, pack, 1, pushes), kBagAtMost);  // "背包格子数已达上限"
  EXPECT_EQ(count(300002), 2);
  EXPECT_EQ(count(10004), 0);
  EXPECT_EQ(role.golds, golds);
  // The last packs of a stack leave their place to what they held: opening both fits.
  EXPECT_EQ(world.use(bag, role, progress, pack, 2, pushes), kBagDone);
  EXPECT_EQ(count(300002), 0);
  EXPECT_EQ(count(10004), 2);
}

TEST_F(GivingGoodsTest, AGiftGivesTheRowsOfTheRolesJob) {
  role.job = 2;
  const std::vector<client::GainRow> contents = world.giftContents(300003, role.job);
  auto has = [&contents](int typeId) {
    return std::any_of(contents.begin(), contents.end(),
                       [typeId](const auto& row) { return row.type_id == typeId; });
  };
  EXPECT_TRUE(has(1001));
  EXPECT_TRUE(has(150504));  // the mage's staff
  EXPECT_FALSE(has(150104));
  EXPECT_FALSE(has(150304));
  EXPECT_TRUE(has(10002));
  EXPECT_TRUE(world.giftContents(2010002, role.job).empty());  // no gift pack
}

}  // namespace
}  // namespace devserver
