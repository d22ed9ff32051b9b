// Smelting and forging in the demo world (16002, 16010-16013): smelting turns ordinary bag equipment
// without rune stones into smelting value and gives a reforged piece back for every fourth piece smelted;
// the normal build offers one demo item for smelting value, refreshed for free twice and then for diamonds;
// god equipment costs smelting value and prestige by its god type. Refusals carry the client's codes; what
// is made goes into the bag, and a bag without room for it refuses with code 0.

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "client/modules/equipFire/EquipFireRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/EquipFireWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

enum ForgeCode {
  kFailed = 0,
  kDone = 1,
  kCannotSmelt = 9,
  kNoFireValue = 10,
  kNoDiamonds = 11,
  kNoSuchItem = 12,
  kNoPrestige = 23,
};

constexpr std::array kOfferedTypes{2010033, 2060034, 2070032, 2100033};
// God-equipment prices {smelting value, prestige} by god type 1 and 2.
constexpr int kGodSmelt = 10000;
constexpr std::array kGodPrestige{2000, 10000};
// God equipment type ids: 150000 + slot x 100 + level step.
constexpr int kGodBase = 150000;

client::GoodsRecord offeredItem(const RoleForge& forge) {
  client::GoodsRecord item;
  item.type_id = kOfferedTypes[static_cast<std::size_t>(forge.offered) % kOfferedTypes.size()];
  item.icon_id = item.type_id;
  item.num = 1;
  item.location = 2;
  item.color = static_cast<std::int8_t>(demoEquipType(item.type_id).value_or(DemoEquipType{}).color);
  return item;
}

bool smeltable(const client::GoodsRecord& item) {
  bool rune = std::any_of(item.runes.begin(), item.runes.end(), [](const auto& r) { return r.type_id > 0; });
  return demoEquipType(item.type_id).has_value() && item.god_equip < 1 && !rune;
}

// Smelts the pieces of `keys` out of the bag: every key must name a smeltable bag piece, or nothing changes.
// Every fourth piece smelted gives a reforged one back, which the answer lists.
client::SmeltAnswer smelt(BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress,
                          const std::vector<client::GoodsKey>& keys, BagPushes& pushes) {
  client::SmeltAnswer answer;
  answer.result = kCannotSmelt;
  if (keys.empty() || keys.size() > 6) return answer;
  std::vector<int> ids;
  int gained = 0;
  for (const client::GoodsKey& key : keys) {
    auto found = std::find_if(bag.bag.begin(), bag.bag.end(), [&](const client::GoodsRecord& item) {
      return item.id == key.id && item.server_id == key.server_id && item.plat_id == key.plat_id;
    });
    if (found == bag.bag.end() || !smeltable(*found)) return answer;
    if (std::find(ids.begin(), ids.end(), found->id) != ids.end()) return answer;
    ids.push_back(found->id);
    gained += EquipFireWorld::kSmeltBase + EquipFireWorld::kSmeltPerQuality * found->color;
  }
  std::vector<client::GainRow> reforged;
  for (std::size_t made = 0; made < ids.size() / 4; ++made)
    reforged.push_back({kOfferedTypes[made % kOfferedTypes.size()], 1});
  auto smeltOut = [&ids](RoleBag& after) {
    std::erase_if(after.bag, [&ids](const client::GoodsRecord& item) {
      return std::find(ids.begin(), ids.end(), item.id) != ids.end();
    });
  };
  if (bags.exchange(bag, role, progress, smeltOut, reforged, pushes) != kBagDone) return {kFailed, 0, {}};
  pushes.gained.goods.clear();  // the answer lists what came back
  for (auto item = bag.bag.end() - static_cast<std::ptrdiff_t>(reforged.size()); item != bag.bag.end();
       ++item)
    answer.reforged.push_back({item->type_id, item->server_id, item->plat_id, 0, item->color});
  answer.fireValue = gained;
  bag.fireValue += gained;
  answer.result = kDone;
  return answer;
}

int godSlotOf(int typeId) { return (typeId - kGodBase) / 100; }

}  // namespace

void teachEquipFire(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachEquipFire);
void teachEquipFire(World& world, peers::MessageTable& table) {
  World* at = &world;
  // Runs `rule(bags, bag, role, progress, forge, pushes)` on the role on the connection under the bag's,
  // the role part's and the forge's locks, then sends what it asks to push.
  auto withForge = [at](peers::GameServer& server, int connection, auto rule) {
    EquipFireWorld& forges = at->part<EquipFireWorld>();
    BagPushes pushes;
    std::optional<DemoRole> role =
        changeEnteredBag(*at, connection, pushes,
                         [&](BagWorld& bags, RoleBag& bag, DemoRole& entered, RoleProgress& progress) {
                           std::lock_guard lock(forges.mutex);
                           rule(bags, bag, entered, progress, forges.byRole[entered.id], pushes);
                         });
    if (role) sendBagPushes(*at, server, connection, *role, pushes);
  };
  table.teach<client::SmeltRequest>(
      "smelt", [withForge](peers::GameServer& server, int connection, const client::SmeltRequest& asked) {
        client::SmeltAnswer answer;
        withForge(server, connection,
                  [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress, RoleForge&,
                      BagPushes& pushes) { answer = smelt(bags, bag, role, progress, asked.items, pushes); });
        server.send(connection, answer);
      });
  table.teach<client::ForgeAsk, 16010>(
      "build offer", [withForge](peers::GameServer& server, int connection, const client::ForgeAsk&) {
        client::ForgeOfferRecord offer;
        withForge(server, connection,
                  [&](BagWorld&, RoleBag& bag, DemoRole&, RoleProgress&, RoleForge& forge, BagPushes&) {
                    offer = {static_cast<std::int8_t>(forge.freeTimes), EquipFireWorld::kRefreshPrice,
                             EquipFireWorld::kBuildPrice, bag.fireValue, offeredItem(forge)};
                  });
        server.send(connection, offer);
      });
  // A built item needs room in the bag: a full bag refuses with code 0 and keeps the price.
  table.teach<client::ForgeAsk, 16011>(
      "build offered item", [withForge](peers::GameServer& server, int connection, const client::ForgeAsk&) {
        client::ForgeAnswer answer;
        withForge(server, connection,
                  [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress, RoleForge& forge,
                      BagPushes& pushes) {
                    if (bag.fireValue < EquipFireWorld::kBuildPrice)
                      return void(answer.result = kNoFireValue);
                    if (bags.give(bag, role, progress, {{offeredItem(forge).type_id, 1}}, pushes) != kBagDone)
                      return void(answer.result = kFailed);
                    bag.fireValue -= EquipFireWorld::kBuildPrice;
                    ++forge.offered;
                    answer.result = kDone;
                  });
        server.send(connection, answer);
      });
  table.teach<client::ForgeAsk, 16012>(
      "refresh build offer", [withForge](peers::GameServer& server, int connection, const client::ForgeAsk&) {
        client::ForgeRefreshAnswer answer;
        withForge(
            server, connection,
            [&](BagWorld&, RoleBag&, DemoRole& role, RoleProgress&, RoleForge& forge, BagPushes& pushes) {
              if (forge.freeTimes > 0) {
                --forge.freeTimes;
              } else if (role.golds < EquipFireWorld::kRefreshPrice) {
                return void(answer.result = kNoDiamonds);
              } else {
                role.golds -= EquipFireWorld::kRefreshPrice;
                pushes.currencies = true;
              }
              ++forge.offered;
              answer.result = kDone;
            });
        server.send(connection, answer);
      });
  table.teach<client::GodForgeRequest>("god build", [withForge](peers::GameServer& server, int connection,
                                                                const client::GodForgeRequest& asked) {
    client::GodForgeAnswer answer;
    answer.typeId = asked.typeId;
    withForge(server, connection,
              [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress, RoleForge&,
                  BagPushes& pushes) {
                answer.fireValue = bag.fireValue;
                answer.prestige = progress.popular;
                int slot = godSlotOf(asked.typeId);
                if (slot < 1 || slot > 14 || asked.godType < 1 || asked.godType > 2)
                  return void(answer.result = kNoSuchItem);
                int prestige = kGodPrestige[static_cast<std::size_t>(asked.godType - 1)];
                if (bag.fireValue < kGodSmelt) return void(answer.result = kNoFireValue);
                if (progress.popular < prestige) return void(answer.result = kNoPrestige);
                if (bags.give(bag, role, progress, {{asked.typeId, 1}}, pushes) != kBagDone)
                  return void(answer.result = kFailed);
                bag.bag.back().god_type = asked.godType;
                bag.fireValue -= kGodSmelt;
                progress.popular -= prestige;
                pushes.currencies = true;  // the prestige
                answer = {kDone, asked.typeId, progress.popular, bag.fireValue};
              });
    server.send(connection, answer);
  });
}

}  // namespace devserver
