// Refining in the demo world (16041, 16042): a piece of equipment, worn or in the bag, climbs refine levels
// 1 to 15 with the bonuses of the client's refine table; each level costs refine stones (item 65002; every
// role is given 20 when it first asks with room in its bag) and coins. Refusals carry the client's codes.

#include <array>
#include <mutex>
#include <optional>

#include "client/modules/refine/RefineRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RefineWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

enum RefineCode { kFailed = 0, kDone = 1, kNoCoins = 15, kRefineTop = 34, kNoStones = 35 };
constexpr std::array kAdditions{0, 2, 5, 9, 13, 18, 23, 29, 35, 43, 51, 61, 71, 86, 101, 121};
constexpr int kTop = 15;
constexpr int kCoins = 1000;
constexpr int kCoinsPerLevel = 2000;

int stonesFor(int level) { return level + 1; }

client::RefineInfoRecord infoOf(const client::GoodsRecord& item) {
  int level = item.refine_lv;
  if (level < 0 || level >= kTop) return {kRefineTop, 0, 0, 0, 0, {}};
  return {kDone,
          static_cast<std::int8_t>(level),
          static_cast<std::int16_t>(kAdditions[static_cast<std::size_t>(level)]),
          static_cast<std::int8_t>(level + 1),
          static_cast<std::int16_t>(kAdditions[static_cast<std::size_t>(level + 1)]),
          {{RefineWorld::kStone, stonesFor(level)}, {kCoins, kCoinsPerLevel * (level + 1)}}};
}

// Gives the refine stones a role gets once; true when they went into the bag (a full bag keeps them for a
// later ask).
bool giveStones(RefineWorld& refines, BagWorld& bags, RoleBag& bag, int roleId, BagPushes& pushes) {
  if (refines.stonesGiven.count(roleId) != 0) return false;
  if (bags.giveItems(bag, {{RefineWorld::kStone, RefineWorld::kGivenStones}}, pushes) != kBagDone)
    return false;
  refines.stonesGiven.insert(roleId);
  return true;
}

}  // namespace

void teachRefine(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachRefine);
void teachRefine(World& world, peers::MessageTable& table) {
  World* at = &world;
  using Ask = client::RefineItemRequest;
  table.teach<Ask, 16041>("refine info", [at](peers::GameServer& server, int connection, const Ask& asked) {
    BagWorld& bags = at->part<BagWorld>();
    RefineWorld& refines = at->part<RefineWorld>();
    std::optional<DemoRole> role = at->entered(connection);
    if (!role) return;
    client::RefineInfoRecord info;
    BagPushes pushes;
    {
      std::scoped_lock lock(bags.mutex, refines.mutex);
      RoleBag& bag = bags.of(*role);
      if (giveStones(refines, bags, bag, role->id, pushes)) pushes.listed.push_back(bag.listOf(2));
      const client::GoodsRecord* item = bag.find(asked.id);
      info = item ? infoOf(*item) : client::RefineInfoRecord{kFailed, 0, 0, 0, 0, {}};
    }
    sendBagPushes(*at, server, connection, *role, pushes);
    server.send(connection, info);
  });
  table.teach<Ask, 16042>("refine", [at](peers::GameServer& server, int connection, const Ask& asked) {
    BagWorld& bags = at->part<BagWorld>();
    client::RefineDoneRecord done;
    bool paid = false;
    std::optional<DemoRole> role = changeEnteredRole(*at, connection, [&](DemoRole& entered) {
      std::lock_guard lock(bags.mutex);
      RoleBag& bag = bags.of(entered);
      client::GoodsRecord* item = bag.find(asked.id);
      if (item == nullptr) return void(done.result = kFailed);
      if (item->refine_lv >= kTop) return void(done.result = kRefineTop);
      int cost = kCoinsPerLevel * (item->refine_lv + 1);
      if (bag.count(RefineWorld::kStone) < stonesFor(item->refine_lv)) return void(done.result = kNoStones);
      if (entered.coins < cost) return void(done.result = kNoCoins);
      bag.take(RefineWorld::kStone, stonesFor(item->refine_lv));
      entered.coins -= cost;
      ++item->refine_lv;
      done = {kDone, *item};
      paid = true;
    });
    if (!role) return;
    if (paid) server.send(connection, currencyPush(*at, *role));
    server.send(connection, done);
  });
}

}  // namespace devserver
