// The devserver's rune upgrades: refusals charge nothing; a paid failure grows the stone's luck until a full
// luck makes the next upgrade succeed; a success raises the stone, a piece of a stack becoming its own stone
// where the bag has room for it.

#include <gtest/gtest.h>

#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/RunesWorld.h"

namespace devserver {
namespace {

client::GoodsRecord stone(int id, int typeId, int num = 1) {
  client::GoodsRecord record;
  record.id = id;
  record.type_id = typeId;
  record.location = 2;
  record.num = static_cast<std::uint16_t>(num);
  return record;
}

class RunesWorldTest : public ::testing::Test {
 protected:
  RuneUpgrade upgrade(int id) { return upgradeRune(runes, bags, bag, role, {id, 0, 0}); }
  RunesWorld runes;
  BagWorld bags;
  RoleBag bag;
  DemoRole role;
};

TEST_F(RunesWorldTest, RefusalsChargeNothing) {
  bag.bag = {stone(1, 400115), stone(2, 400105), stone(3, 400101), stone(4, 2011023)};
  const struct {
    int id;
    long long coins;
    int result;
  } cases[] = {{1, 5000, 6}, {2, 5000, 5}, {3, 0, 4}, {4, 5000, 2}, {9, 5000, 2}};
  for (const auto& c : cases) {
    role.coins = c.coins;
    RuneUpgrade done = upgrade(c.id);
    EXPECT_EQ(done.answer.result, c.result) << c.id;
    EXPECT_EQ(done.answer.coins, c.coins) << c.id;
    EXPECT_FALSE(done.paid) << c.id;
    EXPECT_FALSE(done.price) << c.id;
  }
  EXPECT_EQ(bag.bag.size(), 4u);
  EXPECT_EQ(bag.bag[1].type_id, 400105);
}

TEST_F(RunesWorldTest, FailuresGrowTheLuckUntilTheUpgradeSucceeds) {
  role.coins = 1000000;
  bag.bag = {stone(1, 400104)};
  int luck = 0;
  int tries = 0;
  for (RuneUpgrade done = upgrade(1); tries < 100; done = upgrade(1)) {
    ++tries;
    EXPECT_TRUE(done.paid);
    if (done.answer.result == 1) break;
    ASSERT_TRUE(done.price);
    EXPECT_GT(done.price->luck, luck);
    EXPECT_LE(done.price->luck, done.price->luck_max);
    luck = done.price->luck;
    EXPECT_EQ(runePrice(runes, bag, role, {1, 0, 0})->luck, luck);
  }
  ASSERT_LT(tries, 100);
  EXPECT_GT(tries, 1);  // the seeded source fails the first try
  EXPECT_EQ(role.coins, 1000000 - tries * 2000);
  EXPECT_EQ(bag.bag[0].type_id, 400105);
  EXPECT_EQ(runePrice(runes, bag, role, {1, 0, 0})->luck, 0);
}

TEST_F(RunesWorldTest, ASuccessOnAStackRaisesOnePieceAndHigherLevelsTakeMaterial) {
  role.coins = 1000000;
  bag.bag = {stone(1, 400106, 2), stone(2, 400101, 40)};
  client::RuneUpgradeInfo price = *runePrice(runes, bag, role, {1, 0, 0});
  EXPECT_EQ(price.cost, 3000);
  EXPECT_EQ(price.need_id, 400101);
  EXPECT_EQ(price.need_num, 3);
  EXPECT_EQ(price.have_num, 40);
  RuneUpgrade done = upgrade(1);
  for (int tries = 0; tries < 100 && done.answer.result != 1; ++tries) done = upgrade(1);
  ASSERT_EQ(done.answer.result, 1);
  EXPECT_EQ(done.answer.goods.type_id, 400107);
  EXPECT_EQ(done.answer.goods.num, 1);
  EXPECT_NE(done.answer.goods.id, 1);
  EXPECT_EQ(bag.count(400106), 1);
  EXPECT_EQ(bag.count(400107), 1);
  EXPECT_EQ(bag.count(400101) % 3, 1);  // three level-1 stones for every try
}

TEST_F(RunesWorldTest, AFullBagRefusesToRaiseAPieceOffAStackAndChargesNothing) {
  role.coins = 1000000;
  bag.maxNum = 1;
  bag.bag = {stone(1, 400103, 2)};
  RuneUpgrade done = upgrade(1);
  EXPECT_EQ(done.answer.result, 0);
  EXPECT_FALSE(done.paid);
  EXPECT_FALSE(done.price);
  EXPECT_EQ(role.coins, 1000000);
  EXPECT_EQ(bag.count(400103), 2);

  bag.bag = {stone(1, 400103, 1)};  // the last of its stack is raised where it lies
  for (int tries = 0; tries < 100 && done.answer.result != 1; ++tries) done = upgrade(1);
  ASSERT_EQ(done.answer.result, 1);
  EXPECT_EQ(bag.bag.at(0).type_id, 400104);
}

}  // namespace
}  // namespace devserver
