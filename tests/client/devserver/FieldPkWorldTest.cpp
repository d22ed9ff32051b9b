// The devserver's field PK: protections, plunders left and the plunder that
// becomes the role's next hang-up fight.

#include <gtest/gtest.h>

#include "tools/devserver/world/FieldPkWorld.h"
#include "tools/devserver/world/World.h"

namespace devserver {
namespace {

TEST(FieldPkWorldTest, APlunderProtectsTheVictimUsesACountAndIsFoughtOnceAsTheNextFight) {
  World world;
  DemoRole role;
  role.id = 1001;
  const client::PkListRecord first = [&] {
    std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
    return listOf(world, pkOf(world, role));
  }();
  ASSERT_FALSE(first.roleList.empty());
  EXPECT_GT(first.roleList[0].time, 0);  // every third player met is protected
  EXPECT_TRUE(first.roleList[0].name.empty());
  const client::PkRoleRow& open = first.roleList[1];
  EXPECT_EQ(open.time, 0);
  const client::PkTargetRequest target{open.roleID, open.serverID, open.platID};

  EXPECT_EQ(attack(world, role, {first.roleList[0].roleID, 3, 12}, false), 2);
  EXPECT_EQ(attack(world, role, target, false), 1);
  EXPECT_EQ(attack(world, role, target, false), 2);  // protected now
  EXPECT_EQ(world.part<FieldPkWorld>().byRole[role.id].count, first.count - 1);
  std::optional<fightreport::SimFighter> foe = takeQueuedPlunder(world, role.id);
  ASSERT_TRUE(foe.has_value());
  EXPECT_EQ(foe->vo.id, open.roleID);
  EXPECT_FALSE(takeQueuedPlunder(world, role.id).has_value());
  world.part<FieldPkWorld>().byRole[role.id].count = 0;
  EXPECT_EQ(attack(world, role, {first.roleList[2].roleID, 3, 12}, false), 3);
  EXPECT_EQ(attack(world, role, {first.roleList[2].roleID, 3, 12}, true), 1);  // a revenge needs no count
}

}  // namespace
}  // namespace devserver
