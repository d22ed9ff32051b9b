// The devserver's world boss: one boss whose hit points every connection's
// role shares; the blow that kills it ends the event for everyone and names
// the killer in the ranking.

#include <gtest/gtest.h>

#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/WorldBossWorld.h"

namespace devserver {
namespace {

DemoRole demoRole(int id, const char* name) {
  DemoRole role;
  role.id = id;
  role.name = name;
  role.golds = 1000;
  return role;
}

TEST(WorldBossWorldTest, TwoRolesShareOneBossAndTheKillingBlowEndsTheEventForBoth) {
  WorldBossWorld boss;
  const DemoRole first = demoRole(1001, "甲"), second = demoRole(1002, "乙");
  for (const DemoRole& role : {first, second}) {
    boss.fighters[role.id].joined = true;
    boss.fighters[role.id].name = role.name;
  }
  int cost = 0;
  bool killed = false;
  ASSERT_EQ(attack(boss, first, false, cost, killed), 1);
  EXPECT_EQ(cost, 0);  // a free attack
  const int afterFirst = bossRecord(boss, second).bossCurrentHp;
  EXPECT_LT(afterFirst, WorldBossWorld::kHpMax);
  EXPECT_EQ(bossRecord(boss, first).bossCurrentHp, afterFirst);
  ASSERT_EQ(attack(boss, second, true, cost, killed), 1);
  EXPECT_EQ(cost, WorldBossWorld::kStrongCost);
  EXPECT_LT(bossRecord(boss, first).bossCurrentHp, afterFirst);

  boss.hp = 1;
  ASSERT_EQ(attack(boss, second, false, cost, killed), 1);
  EXPECT_TRUE(killed);
  EXPECT_EQ(bossRecord(boss, second).att_type, 6);  // the kill blow
  EXPECT_NE(bossRecord(boss, first).openTime, 0);
  EXPECT_EQ(rankRecord(boss).killer, "乙");
  EXPECT_EQ(attack(boss, first, false, cost, killed), 7);  // over until the next boss
}

TEST(WorldBossWorldTest, AttacksAreRefusedBeforeJoiningAndWithoutDiamondsOnceTheFreeOnesAreSpent) {
  WorldBossWorld boss;
  DemoRole poor = demoRole(1003, "丙");
  poor.golds = 5;
  int cost = 0;
  bool killed = false;
  EXPECT_EQ(attack(boss, poor, false, cost, killed), 4);
  boss.fighters[poor.id].joined = true;
  boss.fighters[poor.id].freeTimes = 0;
  EXPECT_EQ(attack(boss, poor, false, cost, killed), 3);
  EXPECT_EQ(boss.hp, WorldBossWorld::kHpMax);
}

}  // namespace
}  // namespace devserver
