#pragma once
// The runes' part of the demo world: each stone's upgrade luck, grown by failed upgrades with a seeded
// random source, and the step that runs a rune rule on the entered role's bag and tells the client.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <utility>

#include "client/modules/rune/RuneRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"

namespace devserver {

struct RunesWorld {
  static constexpr std::uint32_t kLuckSeed = 35003;

  std::mutex mutex;
  std::mt19937 random{kLuckSeed};
  // (role id, stone id) -> the luck its failed upgrades gathered.
  std::map<std::pair<int, int>, int> luck;
};

// What an upgrade of a stone did: the answer, the new price and luck after a failure, and whether it paid.
struct RuneUpgrade {
  client::RuneCoinsAnswer answer;
  std::optional<client::RuneUpgradeInfo> price;
  bool paid = false;
};

// The price of the next level of the bag's stone `key` with its luck; nothing when the bag holds no such
// stone.
std::optional<client::RuneUpgradeInfo> runePrice(RunesWorld& runes, RoleBag& bag, const DemoRole& role,
                                                 const client::GoodsKey& key);
// Upgrades the bag's stone `key`: refusals change nothing; a failure charges and grows the luck; a success
// charges and raises the stone (a piece of a stack becomes a stone of its own).
RuneUpgrade upgradeRune(RunesWorld& runes, BagWorld& bags, RoleBag& bag, DemoRole& role,
                        const client::GoodsKey& key);

// Runs `rule(role, bags, bag)` on the bag of the role entered on `connection` (under the bag part's lock);
// when it says the bag changed, sends the worn and bag lists after it. The role after the rule, or nothing
// when no role is entered.
template <class Rule>
std::optional<DemoRole> withRuneBag(World& world, peers::GameServer& server, int connection, Rule rule) {
  BagWorld& bags = world.part<BagWorld>();
  client::ItemListRecord bagList, wornList;
  bool changed = false;
  std::optional<DemoRole> role = changeEnteredRole(world, connection, [&](DemoRole& entered) {
    std::lock_guard lock(bags.mutex);
    RoleBag& bag = bags.of(entered);
    changed = rule(entered, bags, bag);
    if (changed) {
      bagList = bag.listOf(2);
      wornList = bag.listOf(1);
    }
  });
  if (role && changed) {
    server.send(connection, wornList);
    server.send(connection, bagList);
  }
  return role;
}

}  // namespace devserver
