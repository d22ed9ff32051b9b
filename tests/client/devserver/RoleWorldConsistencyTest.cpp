// The devserver's role numbers: what one answer says of the role, the next
// one does not contradict.

#include <gtest/gtest.h>

#include "tools/devserver/world/EnteredRole.h"

namespace devserver {
namespace {

TEST(RoleWorldConsistencyTest, TheCurrencyPushKeepsThePrestigeAndHonourOfTheRoleRecord) {
  World world;
  DemoRole role;
  role.id = 1001;
  role.golds = 77;
  role.coins = 8800;
  const client::RoleRecord record = roleRecordOf(role, world.part<RoleWorld>().of(role));
  ASSERT_GT(record.popular, 0);
  ASSERT_GT(record.honour, 0);

  const client::CurrencyPushRecord read = currencyPush(world, role);
  EXPECT_EQ(read.golds, 77u);
  EXPECT_EQ(read.coins, 8800u);
  EXPECT_EQ(read.popular, record.popular);
  EXPECT_EQ(read.honour, record.honour);
}

TEST(RoleWorldConsistencyTest, TheRoleRecordsVipLevelFollowsTheToppedUpDiamonds) {
  World world;
  DemoRole role;
  EXPECT_EQ(roleRecordOf(role, world.part<RoleWorld>().of(role)).vip_level, 4);  // 1500 topped up
  role.vipExp += 3000;
  EXPECT_EQ(roleRecordOf(role, world.part<RoleWorld>().of(role)).vip_level, demoVipLevel(4500));
  EXPECT_EQ(demoVipLevel(4500), 5);
}

}  // namespace
}  // namespace devserver
