// What the demo world gives reaches the role's bag, over a real connection to
// the client: a claimed daily gift, an honour-shop purchase (paid with the role
// record's honour), a fight's finds and
// a summary's drops; a full bag takes nothing and says so. The guild war tells
// the members of the first semi-final's guilds when it begins.

#include <gtest/gtest.h>

#include <algorithm>

#include "client/common/Alert.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/arena/ArenaShop.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/dailyGift/DailyGiftController.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/role/RoleController.h"
#include "engine/widgets/Label.h"
#include "tests/client/devserver/BagWorldFixture.h"
#include "tools/devserver/world/ActivitiesWorld.h"
#include "tools/devserver/world/ArenaWorld.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GuildTeamWorld.h"
#include "tools/devserver/world/GuildWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr int kWashPill = 10004, kCopperChest = 10201, kCopperKey = 10102, kSilverKey = 10103;

using GoodsReachTheBagWorldTest = BagWorldFixture;

TEST_F(GoodsReachTheBagWorldTest, AClaimedDailyGiftGivesWhatTheGiftTableListsAndTheClientHearsOfIt) {
  auto& gifts = client::DailyGiftController::getInstance(client.ctx());
  const long long golds = entered().golds;
  gifts.request24001(2);  // the second day's pack: 200 diamonds, a washing pill, a star stone
  EXPECT_TRUE(floated("获得：洗髓丹x1"));
  EXPECT_TRUE(clientHolds(kWashPill));
  EXPECT_EQ(held(kWashPill), 1);
  EXPECT_EQ(entered().golds, golds + 200);

  gifts.request24001(2);
  EXPECT_TRUE(floated("今天已经领取过了"));
  EXPECT_EQ(held(kWashPill), 1);
}

TEST_F(GoodsReachTheBagWorldTest, AFullBagTakesNoGiftAndTheGiftStaysToClaim) {
  fillTheBag();
  const long long golds = entered().golds;
  client::DailyGiftController::getInstance(client.ctx()).request24001(3);
  EXPECT_TRUE(floated("失败"));
  EXPECT_EQ(entered().golds, golds);
  EXPECT_EQ(held(10002), 0);
  DailyGiftWorld& gifts = world.part<DailyGiftWorld>();
  std::lock_guard lock(gifts.mutex);
  EXPECT_EQ(gifts.of(kRoleId)[2].isCanGet, 1);
}

TEST_F(GoodsReachTheBagWorldTest,
       TheHonourShopSpendsTheRecordsHonourItsGoodsReachTheBagAndAFullBagBuysNothing) {
  auto& arena = client::ArenaController::getInstance(client.ctx());
  auto& roles = client::RoleController::getInstance(client.ctx());
  ArenaWorld& arenas = world.part<ArenaWorld>();
  auto offered = [&](std::size_t place) {
    std::lock_guard lock(arenas.mutex);
    return arenas.entries[kRoleId].shop.at(place);
  };
  auto honour = [&] { return withProgress([](RoleProgress& progress) { return progress.honour; }); };
  auto setHonour = [&](int value) {
    withProgress([value](RoleProgress& progress) { return progress.honour = value; });
  };
  arena.openShopView();
  ASSERT_TRUE(client.pumpUntil([&] { return arena.shopView()->slot(5) != nullptr; }));
  EXPECT_EQ(arena.shopView()->honorText().text(), std::to_string(honour()));  // the role record's 120
  EXPECT_EQ(honour(), 120);

  const client::ArenaShopSlot first = offered(0), second = offered(1);
  setHonour(first.price - 1);
  arena.request21011(first.id);
  EXPECT_TRUE(floated("荣誉值不足"));
  EXPECT_EQ(honour(), first.price - 1);

  setHonour(first.price + second.price - 1);
  const int before = held(first.type);
  arena.request21011(first.id);
  ASSERT_TRUE(client.pumpUntil([&] { return held(first.type) == before + first.num; }));
  EXPECT_TRUE(clientHolds(first.type));
  EXPECT_EQ(honour(), second.price - 1);
  // The honour left reaches the role in play and the shop shows it again.
  EXPECT_TRUE(client.pumpUntil(
      [&] { return roles.model.mainRole && roles.model.mainRole->honour == second.price - 1; }));
  EXPECT_TRUE(client.pumpUntil(
      [&] { return arena.shopView()->honorText().text() == std::to_string(second.price - 1); }));

  setHonour(second.price);
  fillTheBag();
  const int secondBefore = held(second.type);
  arena.request21011(second.id);
  EXPECT_TRUE(floated("失败"));
  EXPECT_EQ(held(second.type), secondBefore);
  EXPECT_EQ(honour(), second.price);
  EXPECT_EQ(offered(0).id, second.id);  // still on offer
}

TEST_F(GoodsReachTheBagWorldTest, AFightsFindsReachTheBagAndAChestOpensOnlyWithItsKey) {
  client::FightRewards shut;
  shut.goods = {{kCopperChest, 1, 20001, 1}, {20003, 2, 0, 0}};
  bagTheFinds(world, connection, shut);
  ASSERT_EQ(shut.goods.size(), 2u);
  EXPECT_EQ(shut.goods[0].oid, 0);  // no key: left where it was found
  EXPECT_EQ(held(kCopperChest), 0);
  EXPECT_EQ(held(20003), 2);

  ASSERT_EQ(giveEntered(world, client.loopbackServer(), connection, {{kCopperKey, 1}}), kBagDone);
  const int medicine = held(20001);
  client::FightRewards opened;
  opened.goods = {{kCopperChest, 1, 20001, 1}};
  bagTheFinds(world, connection, opened);
  ASSERT_EQ(opened.goods.size(), 1u);
  EXPECT_EQ(opened.goods[0].oid, 20001);
  EXPECT_EQ(held(kCopperKey), 0);  // used up
  EXPECT_EQ(held(20001), medicine + 1);

  fillTheBag();
  client::FightRewards full;
  full.goods = {{20009, 1, 0, 0}, {20003, 1, 0, 0}};
  bagTheFinds(world, connection, full);
  ASSERT_EQ(full.goods.size(), 1u);  // only what joins a stack was found
  EXPECT_EQ(full.goods[0].id, 20003);
  EXPECT_EQ(held(20009), 0);
}

TEST_F(GoodsReachTheBagWorldTest, ASummarysUnsoldDropsReachTheBagItsChestsOpenWithTheBagsKeys) {
  ASSERT_EQ(giveEntered(world, client.loopbackServer(), connection, {{kSilverKey, 1}}), kBagDone);
  const std::size_t places = withBag([](RoleBag& bag) { return bag.bag.size(); });
  const DemoRole before = entered();
  client::FightResultRecord summary;
  summary.dropped = {2, 1, 0, 0, 1};
  summary.sold = {2, 0, 0, 0, 0};
  summary.chest = {{2, 3, 0, 0, 0}, {1, 0, 0, 0, 0}};
  const BagPushes pushes = bagTheSummary(world, connection, summary);
  EXPECT_EQ(withBag([](RoleBag& bag) { return bag.bag.size(); }),
            places + 1);                // a green and an orange piece, a key gone
  EXPECT_EQ(summary.chest[0].cost, 1);  // one key for three chests
  EXPECT_GT(summary.chest[0].coins, 0);
  EXPECT_EQ(entered().coins, before.coins + summary.chest[0].coins);
  EXPECT_EQ(entered().golds, before.golds + summary.chest[0].golds);
  EXPECT_EQ(held(kSilverKey), 0);
  ASSERT_EQ(pushes.listed.size(), 1u);
  EXPECT_TRUE(pushes.gained.goods.empty());  // the summary window lists them
  // The kept green and orange pieces of the role's level band (level 40: tier 2), in slots 1 and 2.
  const std::vector<client::GoodsRecord>& listed = pushes.listed[0].goods;
  for (int piece : {2010021, 2020024})
    EXPECT_EQ(
        std::count_if(listed.begin(), listed.end(), [piece](const auto& g) { return g.type_id == piece; }), 1)
        << piece;

  fillTheBag();
  client::FightResultRecord full;
  full.dropped = {0, 2, 0, 0, 0};
  bagTheSummary(world, connection, full);
  EXPECT_EQ(full.sold, full.dropped);  // sold, since the bag has no room
  EXPECT_GT(full.sell_coins, 0);
}

TEST_F(GoodsReachTheBagWorldTest, TheFirstSemiFinalBeginsAfterItsGuildsPlayedAndTellsTheirMembers) {
  {
    GuildWorld& guilds = world.part<GuildWorld>();
    std::lock_guard lock(guilds.mutex);
    ASSERT_EQ(guilds.join(role, 88), 1);
  }
  {
    GuildTeamWorld& war = world.part<GuildTeamWorld>();
    std::lock_guard lock(war.mutex);
    war.fightsBeforeSemiFinal = 2;
  }
  auto& guild = client::GuildController::getInstance(client.ctx());
  auto semiFinalSign = [&] {
    guild.model.team_fight_vo.reset();
    guild.request18040();
    EXPECT_TRUE(client.pumpUntil([&] { return guild.model.team_fight_vo.has_value(); }));
    return guild.model.fight_list_now[3].at(0).sign1;
  };
  EXPECT_EQ(semiFinalSign(), 0);  // not fought yet
  countGuildWarFight(world, client.loopbackServer(), connection);
  client.advance(0.2);
  EXPECT_FALSE(client.ctx().alert().isShowing());
  countGuildWarFight(world, client.loopbackServer(), connection);
  ASSERT_TRUE(client.pumpUntil([&] { return client.ctx().alert().isShowing(); }));
  EXPECT_EQ(client.ctx().alert().titleText().text(), "帮派战");
  EXPECT_EQ(semiFinalSign(), 3);                                   // fighting now
  countGuildWarFight(world, client.loopbackServer(), connection);  // told once
}

}  // namespace
}  // namespace devserver
