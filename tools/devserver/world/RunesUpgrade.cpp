// Rune upgrades in the demo world (35002, 35003): a stone of the bag below level 15 goes up one level for
// 500 coins a level, from level 5 also for some level-1 stones of its family. An upgrade succeeds by luck:
// each failure still costs the price and grows the stone's luck with the world's seeded random source, and
// once the luck is full the next upgrade succeeds. A failure's new luck is told at once. A bag with no room
// for a stone raised off its stack refuses with code 0 and charges nothing.

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "client/modules/rune/RuneRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RunesWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

enum UpgradeCode { kFailed = 0, kDone = 1, kMissing = 2, kNoCoins = 4, kNoStone = 5, kAtTop = 6 };
constexpr int kTop = 15;
constexpr int kCoinsPerLevel = 500;
constexpr int kMaterialFrom = 5;
constexpr int kLuckPerLevel = 20;
constexpr int kFirstFamily = 4001, kLastFamily = 4004;

struct StoneLevel {
  int family = 0;
  int level = 0;
};

// The stone `key` of the bag (not one set in equipment), or nullptr.
client::GoodsRecord* stoneOf(RoleBag& bag, const client::GoodsKey& key) {
  auto found = std::find_if(bag.bag.begin(), bag.bag.end(), [&](const client::GoodsRecord& item) {
    return item.id == key.id && item.server_id == key.server_id && item.plat_id == key.plat_id;
  });
  if (found == bag.bag.end()) return nullptr;
  int family = found->type_id / 100;
  return family >= kFirstFamily && family <= kLastFamily ? &*found : nullptr;
}

StoneLevel levelOf(const client::GoodsRecord& stone) { return {stone.type_id / 100, stone.type_id % 100}; }

client::RuneUpgradeInfo priceOf(const RoleBag& bag, const client::GoodsRecord& stone, int luck) {
  StoneLevel at = levelOf(stone);
  client::RuneUpgradeInfo info;
  info.id = stone.id;
  info.sid = stone.server_id;
  info.pid = stone.plat_id;
  if (at.level >= kTop) return info;
  info.cost = kCoinsPerLevel * at.level;
  info.need_id = at.family * 100 + 1;
  info.need_num = static_cast<std::int16_t>(at.level >= kMaterialFrom ? at.level - 3 : 0);
  info.have_num = static_cast<std::int16_t>(std::min(bag.count(info.need_id), 32767));
  info.luck = static_cast<std::int16_t>(luck);
  info.luck_max = static_cast<std::int16_t>(kLuckPerLevel * at.level);
  return info;
}

// The stone one level up: the stone itself, or a piece split off its stack that joins the bag's stones of
// the next level (room for it is checked before anything is charged).
client::GoodsRecord& raise(BagWorld& bags, RoleBag& bag, client::GoodsRecord& stone) {
  if (stone.num <= 1) {
    ++stone.type_id;
    ++stone.icon_id;
    return stone;
  }
  --stone.num;
  const int next = stone.type_id + 1;
  std::map<int, int> before;  // item id -> pieces, of the next level's stacks
  for (const client::GoodsRecord& item : bag.bag)
    if (item.type_id == next) before[item.id] = item.num;
  BagPushes pushes;
  bags.giveItems(bag, {{next, 1}}, pushes);
  auto raised = std::find_if(bag.bag.begin(), bag.bag.end(), [&](const client::GoodsRecord& item) {
    auto held = before.find(item.id);
    return item.type_id == next && (held == before.end() || held->second != item.num);
  });
  return *raised;
}

// Whether raising the stone leaves room for it in `bag`.
bool roomToRaise(const BagWorld& bags, const RoleBag& bag, const client::GoodsRecord& stone) {
  return stone.num <= 1 || bags.hasRoom(bag, {{stone.type_id + 1, 1}});
}

}  // namespace

std::optional<client::RuneUpgradeInfo> runePrice(RunesWorld& runes, RoleBag& bag, const DemoRole& role,
                                                 const client::GoodsKey& key) {
  const client::GoodsRecord* stone = stoneOf(bag, key);
  if (stone == nullptr) return std::nullopt;
  std::lock_guard lock(runes.mutex);
  return priceOf(bag, *stone, runes.luck[{role.id, key.id}]);
}

RuneUpgrade upgradeRune(RunesWorld& runes, BagWorld& bags, RoleBag& bag, DemoRole& role,
                        const client::GoodsKey& key) {
  RuneUpgrade done;
  done.answer = {kMissing, static_cast<std::uint32_t>(role.coins), {}};
  const client::GoodsRecord* stone = stoneOf(bag, key);
  if (stone == nullptr) return done;
  std::lock_guard lock(runes.mutex);
  int& luck = runes.luck[{role.id, key.id}];
  client::RuneUpgradeInfo price = priceOf(bag, *stone, luck);
  if (levelOf(*stone).level >= kTop) {
    done.answer.result = kAtTop;
  } else if (role.coins < price.cost) {
    done.answer.result = kNoCoins;
  } else if (price.need_num > 0 && bag.count(price.need_id) < price.need_num) {
    done.answer.result = kNoStone;
  } else if (!roomToRaise(bags, bag, *stone)) {
    done.answer.result = kFailed;
  } else {
    if (price.need_num > 0) bag.take(price.need_id, price.need_num);
    role.coins -= price.cost;
    done.paid = true;
    client::GoodsRecord& held = *stoneOf(bag, key);  // taking the material may have moved it
    std::uniform_int_distribution<int> percent(0, 99), growth(10, 25);
    const bool lucky = luck >= price.luck_max || percent(runes.random) < 35 + 50 * luck / price.luck_max;
    if (lucky) {
      runes.luck.erase({role.id, key.id});
      done.answer = {kDone, static_cast<std::uint32_t>(role.coins), raise(bags, bag, held)};
      return done;
    }
    luck = std::min<int>(price.luck_max, luck + growth(runes.random));
    done.answer = {kFailed, static_cast<std::uint32_t>(role.coins), {}};
    done.price = priceOf(bag, held, luck);
  }
  return done;
}

void teachRuneUpgrades(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachRuneUpgrades);
void teachRuneUpgrades(World& world, peers::MessageTable& table) {
  World* at = &world;
  using Stone = client::RuneStoneRequest;
  table.teach<Stone, 35002>(
      "rune upgrade price", [at](peers::GameServer& server, int connection, const Stone& asked) {
        std::optional<client::RuneUpgradeInfo> price;
        withRuneBag(*at, server, connection, [&](DemoRole& role, BagWorld&, RoleBag& bag) {
          price = runePrice(at->part<RunesWorld>(), bag, role, {asked.id, asked.server_id, asked.plat_id});
          return false;
        });
        if (price) server.send(connection, *price);  // nothing to price: the answer has no refusal
      });
  table.teach<Stone, 35003>(
      "upgrade a rune stone", [at](peers::GameServer& server, int connection, const Stone& asked) {
        RuneUpgrade done;
        std::optional<DemoRole> role =
            withRuneBag(*at, server, connection, [&](DemoRole& entered, BagWorld& bags, RoleBag& bag) {
              done = upgradeRune(at->part<RunesWorld>(), bags, bag, entered,
                                 {asked.id, asked.server_id, asked.plat_id});
              return done.paid;
            });
        if (!role) return;
        server.send<35003>(connection, done.answer);
        if (done.paid) server.send(connection, currencyPush(*at, *role));
        if (done.price) server.send(connection, *done.price);
      });
}

}  // namespace devserver
