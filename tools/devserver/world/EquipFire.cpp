// Smelting and forging in the demo world (16002, 16010-16013): smelting turns ordinary bag equipment
// without rune stones into smelting value and gives a reforged piece back for every fourth piece smelted;
// the normal build offers one demo item for smelting value, refreshed for free twice and then for diamonds;
// god equipment costs smelting value and prestige by its god type. Refusals carry the client's codes.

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

client::GoodsRecord madeItem(BagWorld& bags, int typeId, int color) {
  client::GoodsRecord item;
  item.id = ++bags.nextItemId;
  item.server_id = kDemoServerId;
  item.plat_id = kDemoPlatformId;
  item.type_id = typeId;
  item.icon_id = typeId;
  item.location = 2;
  item.num = 1;
  item.color = static_cast<std::int8_t>(color);
  item.fight_num = 300 + color * 100;
  return item;
}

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
client::SmeltAnswer smelt(BagWorld& bags, RoleBag& bag, const std::vector<client::GoodsKey>& keys) {
  client::SmeltAnswer answer;
  answer.result = kCannotSmelt;
  if (keys.empty() || keys.size() > 6) return answer;
  std::vector<std::size_t> places;
  for (const client::GoodsKey& key : keys) {
    auto found = std::find_if(bag.bag.begin(), bag.bag.end(), [&](const client::GoodsRecord& item) {
      return item.id == key.id && item.server_id == key.server_id && item.plat_id == key.plat_id;
    });
    if (found == bag.bag.end() || !smeltable(*found)) return answer;
    auto place = static_cast<std::size_t>(found - bag.bag.begin());
    if (std::find(places.begin(), places.end(), place) != places.end()) return answer;
    places.push_back(place);
  }
  std::sort(places.rbegin(), places.rend());
  for (std::size_t place : places) {
    answer.fireValue += EquipFireWorld::kSmeltBase + EquipFireWorld::kSmeltPerQuality * bag.bag[place].color;
    bag.bag.erase(bag.bag.begin() + static_cast<std::ptrdiff_t>(place));
  }
  for (std::size_t made = 0; made < places.size() / 4; ++made) {
    client::GoodsRecord item = madeItem(bags, kOfferedTypes[made % kOfferedTypes.size()], 2);
    bag.bag.push_back(item);
    answer.reforged.push_back({item.type_id, item.server_id, item.plat_id, 0, item.color});
  }
  bag.fireValue += answer.fireValue;
  answer.result = kDone;
  return answer;
}

int godSlotOf(int typeId) { return (typeId - kGodBase) / 100; }

}  // namespace

void teachEquipFire(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachEquipFire);
void teachEquipFire(World& world, peers::MessageTable& table) {
  World* at = &world;
  // Runs `rule` on the role on the connection, its bag and its forge (all locked), then pushes the bag
  // list and the currencies when the rule says so.
  auto withForge = [at](peers::GameServer& server, int connection, auto rule) {
    BagWorld& bags = at->part<BagWorld>();
    EquipFireWorld& forges = at->part<EquipFireWorld>();
    bool listChanged = false, paid = false;
    client::ItemListRecord list;
    std::optional<DemoRole> role = changeEnteredRole(*at, connection, [&](DemoRole& entered) {
      std::scoped_lock lock(bags.mutex, forges.mutex);
      RoleBag& bag = bags.of(entered);
      rule(entered, bag, forges.byRole[entered.id], listChanged, paid);
      if (listChanged) list = bag.listOf(2);
    });
    if (!role) return;
    if (listChanged) server.send(connection, list);
    if (paid) server.send(connection, currencyPush(*at, *role));
  };
  table.teach<client::SmeltRequest>(
      "smelt", [at, withForge](peers::GameServer& server, int connection, const client::SmeltRequest& asked) {
        client::SmeltAnswer answer;
        withForge(server, connection, [&](DemoRole&, RoleBag& bag, RoleForge&, bool& listChanged, bool&) {
          answer = smelt(at->part<BagWorld>(), bag, asked.items);
          listChanged = answer.result == kDone;
        });
        server.send(connection, answer);
      });
  table.teach<client::ForgeAsk, 16010>(
      "build offer", [withForge](peers::GameServer& server, int connection, const client::ForgeAsk&) {
        client::ForgeOfferRecord offer;
        withForge(server, connection, [&](DemoRole&, RoleBag& bag, RoleForge& forge, bool&, bool&) {
          offer = {static_cast<std::int8_t>(forge.freeTimes), EquipFireWorld::kRefreshPrice,
                   EquipFireWorld::kBuildPrice, bag.fireValue, offeredItem(forge)};
        });
        server.send(connection, offer);
      });
  table.teach<client::ForgeAsk, 16011>(
      "build offered item",
      [at, withForge](peers::GameServer& server, int connection, const client::ForgeAsk&) {
        client::ForgeAnswer answer;
        withForge(server, connection, [&](DemoRole&, RoleBag& bag, RoleForge& forge, bool&, bool&) {
          if (bag.fireValue < EquipFireWorld::kBuildPrice) return void(answer.result = kNoFireValue);
          bag.fireValue -= EquipFireWorld::kBuildPrice;
          client::GoodsRecord item = offeredItem(forge);
          bag.bag.push_back(madeItem(at->part<BagWorld>(), item.type_id, item.color));
          ++forge.offered;
          answer.result = kDone;
        });
        server.send(connection, answer);
      });
  table.teach<client::ForgeAsk, 16012>(
      "refresh build offer", [withForge](peers::GameServer& server, int connection, const client::ForgeAsk&) {
        client::ForgeRefreshAnswer answer;
        withForge(server, connection, [&](DemoRole& role, RoleBag&, RoleForge& forge, bool&, bool& paid) {
          if (forge.freeTimes > 0) {
            --forge.freeTimes;
          } else if (role.golds < EquipFireWorld::kRefreshPrice) {
            return void(answer.result = kNoDiamonds);
          } else {
            role.golds -= EquipFireWorld::kRefreshPrice;
            paid = true;
          }
          ++forge.offered;
          answer.result = kDone;
        });
        server.send(connection, answer);
      });
  table.teach<client::GodForgeRequest>("god build", [at, withForge](peers::GameServer& server, int connection,
                                                                    const client::GodForgeRequest& asked) {
    client::GodForgeAnswer answer;
    answer.typeId = asked.typeId;
    withForge(server, connection, [&](DemoRole& role, RoleBag& bag, RoleForge&, bool& listChanged, bool&) {
      answer.fireValue = bag.fireValue;
      RoleWorld& roles = at->part<RoleWorld>();
      std::lock_guard lock(roles.mutex);
      RoleProgress& progress = roles.of(role);
      answer.prestige = progress.popular;
      int slot = godSlotOf(asked.typeId);
      if (slot < 1 || slot > 14 || asked.godType < 1 || asked.godType > 2)
        return void(answer.result = kNoSuchItem);
      int prestige = kGodPrestige[static_cast<std::size_t>(asked.godType - 1)];
      if (bag.fireValue < kGodSmelt) return void(answer.result = kNoFireValue);
      if (progress.popular < prestige) return void(answer.result = kNoPrestige);
      bag.fireValue -= kGodSmelt;
      progress.popular -= prestige;
      client::GoodsRecord item = madeItem(at->part<BagWorld>(), asked.typeId, 5);
      item.god_equip = 1;
      item.god_type = asked.godType;
      bag.bag.push_back(item);
      answer = {kDone, asked.typeId, progress.popular, bag.fireValue};
      listChanged = true;
    });
    server.send(connection, answer);
  });
}

}  // namespace devserver
