// The devserver's washing: an item without wash lines is refused and charged
// nothing; an item with them is rerolled, its locked line kept, and charged.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace devserver
