// The hang-up fight (20001): every poll is answered with a battle of the
// entered role (and its pet) against the monsters of its map, built by the
// battle simulator with the world's seeded random source; the first poll of a
// connection gets a wait of 3 seconds. A won battle gives experience, coins
// and sometimes items, pushed as 13002 and 13003; the items go to the bag (a
// chest opens with the bag's key, or is left). The quick fight (12103,
// 12104) is refused for want of diamonds. A summary's unsold equipment goes
// to the bag and its chests open with the bag's keys.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "client/modules/copy/CopyRecords.h"
#include "client/modules/fight/FightRecords.h"
#include "client/modules/fight/FightResultRecord.h"
#include "client/modules/role/RoleRecords.h"
#include "support/Console.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/FieldPkWorld.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GuildTeamWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/BattleSimulator.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Other players hand out red packets now and then while the role fights: once every this many hang-up
// fights (a few minutes; DEVSERVER_RED_PACKET_FIGHTS sets another pace), never at login.
constexpr int kFightsBetweenRedPackets = 40;

int fightsBetweenRedPackets() {
  const char* given = std::getenv("DEVSERVER_RED_PACKET_FIGHTS");
  const int fights = given != nullptr ? std::atoi(given) : 0;
  return fights > 0 ? fights : kFightsBetweenRedPackets;
}

constexpr int kServerId = 3;
constexpr std::int16_t kQuickFightPrice = 50;
constexpr int kQuickFightSeconds = 2 * 3600;
constexpr long long kLongestOfflineSeconds = 8 * 3600;
constexpr int kPlatformId = 12;
constexpr const char* kMonsterNames[] = {"山贼", "强盗", "野狼", "树妖", "石精", "蛇妖", "狐妖", "熊精"};
constexpr int kDropIds[] = {10201, 10202, 20001, 20002, 20003, 10102};
// The chests 10201 to 10203 and the keys that open them; what an opened chest of a summary gives.
constexpr int kChests[] = {10201, 10202, 10203};
constexpr int kChestKeys[] = {10102, 10103, 10104};
constexpr int kChestCoins[] = {150, 300, 600};
constexpr int kChestGolds[] = {0, 2, 5};
// Coins a summary's sold piece of equipment brings.
constexpr int kSoldPieceCoins = 20;

// The index of chest `id` in kChests, or -1 for an item that is no chest.
int chestIndex(int id) {
  for (std::size_t i = 0; i < std::size(kChests); ++i)
    if (kChests[i] == id) return static_cast<int>(i);
  return -1;
}

int between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

fightreport::SimFighter roleFighter(const DemoRole& role) {
  client::FighterVo vo = fightreport::player(role.id, role.name, 300 + role.level * 60, role.job);
  vo.server_id = kServerId;
  vo.plat_id = kPlatformId;
  vo.sex = role.job == 3 ? 2 : 1;
  vo.turn = role.turn;
  vo.turn_lv = role.level;
  const int base = role.job * 10000 + 100;
  return {vo, 45 + role.level * 8, 10 + role.level * 2, {base + 1, base + 2}};
}

fightreport::SimFighter petFighter(const DemoRole& role) {
  client::FighterVo vo = fightreport::pet(role.id + 500000, 60001 + role.id % 20, "灵宠",
                                          180 + role.level * 30, 1 + role.id % 7);
  vo.server_id = kServerId;
  vo.plat_id = kPlatformId;
  vo.turn_lv = role.level;
  return {vo, 20 + role.level * 4, 5 + role.level, {41001 + role.id % 30}};
}

namespace {

std::vector<fightreport::SimFighter> monstersOf(FightWorld& world, int mapId) {
  const auto scene = world.config.Scene().find(mapId);
  const int level = scene ? (scene->lv_down + scene->lv_up) / 2 : 3;
  const int first = 11000 + 10 * (std::max(100, mapId) - 100);
  const int count = between(world.random, 1, 3);
  std::vector<fightreport::SimFighter> monsters;
  for (int i = 0; i < count; ++i) {
    const bool boss = i == 0 && between(world.random, 1, 10) == 1;
    const int mid = boss ? first + 9 : first + between(world.random, 0, 4);
    client::FighterVo vo =
        fightreport::monster(i + 1, mid, boss ? "守关妖王" : kMonsterNames[between(world.random, 0, 7)],
                             (boss ? 600 : 150) + level * 40);
    vo.turn_lv = level;
    monsters.push_back({vo, (boss ? 35 : 20) + level * 6, level * 2, {}});
  }
  return monsters;
}

std::vector<fightreport::SimFighter> bossOf(FightWorld& world, int mapId) {
  std::vector<fightreport::SimFighter> boss = monstersOf(world, mapId);
  boss.resize(1);
  boss[0].vo.mid = 11000 + 10 * (mapId - 100) + 9;
  boss[0].vo.name = "守关妖王";
  boss[0].vo.hp_max = boss[0].vo.hp = boss[0].vo.hp_max * 3;
  boss[0].attack += 10;
  return boss;
}

void giveRewards(FightWorld& world, client::FightReport& report, const DemoRole& role) {
  client::FightRewards& r = report.rewards;
  if (r.result != 1) return;
  r.exps = 20 + role.level * 10 * static_cast<int>(report.defensers.size());
  r.coins = 10 + role.level * 5 * static_cast<int>(report.defensers.size());
  if (between(world.random, 1, 100) <= 35) {
    const int id = kDropIds[between(world.random, 0, 5)];
    const bool chest = chestIndex(id) >= 0;
    const int held = chest ? (between(world.random, 0, 1) == 1 ? 20001 : 20002) : 0;
    r.goods.push_back({id, between(world.random, 1, 2), held, chest ? 1 : 0});
  }
  if (between(world.random, 1, 100) <= 15) r.sellgoods.push_back({2010100, 1, 40 + role.level});
}

// Puts one found row into the bag: a chest (opened by `num` keys, which the bag must hold) gives what it
// held, anything else itself. False when the bag cannot take it (nothing changes then); a chest without its
// keys is left where it was found, its contents cleared.
bool bagOneFind(BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress,
                client::RewardGoods& found, BagPushes& pushes) {
  const int chest = chestIndex(found.id);
  if (chest < 0) return bags.give(bag, role, progress, {{found.id, found.num}}, pushes) == kBagDone;
  const int key = kChestKeys[chest];
  if (bag.count(key) < found.num || found.oid == 0) {
    found.oid = found.onum = 0;
    return true;
  }
  if (bags.give(bag, role, progress, {{found.oid, found.onum}}, pushes) != kBagDone) return false;
  bag.take(key, found.num);
  return true;
}

// A piece of the summary's dropped equipment: quality `quality` (1 white to 5 orange), the `n`th of the
// summary, of the role's level band.
int droppedPiece(const DemoRole& role, int quality, int n) {
  const int slot = 1 + n % 10;
  const int tier = std::clamp(role.level / 20, 0, 10);
  return 2000000 + slot * 10000 + tier * 10 + (quality - 1);
}

// The summary's dropped pieces it did not sell go to the bag; all are sold when the bag has no room for them.
void bagTheDroppedPieces(BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress,
                         client::FightResultRecord& r, BagPushes& pushes) {
  std::vector<client::GainRow> pieces;
  for (int q = 1; q <= 5; ++q)
    for (int kept = r.dropped[q - 1] - r.sold[q - 1], i = 0; i < kept; ++i)
      pieces.push_back({droppedPiece(role, q, static_cast<int>(pieces.size())), 1});
  if (bags.give(bag, role, progress, pieces, pushes) == kBagDone) return;
  r.sell_coins += kSoldPieceCoins * static_cast<int>(pieces.size());
  r.sold = r.dropped;
}

// The summary's chests open with the bag's keys as far as they go, each giving coins and diamonds.
void openTheChests(RoleBag& bag, DemoRole& role, client::FightResultRecord& r, BagPushes& pushes) {
  for (client::FightResultChest& chest : r.chest) {
    const int index = chest.type - 1;
    if (index < 0 || index >= static_cast<int>(std::size(kChests)) || chest.num <= 0) continue;
    const int key = kChestKeys[index];
    chest.cost = static_cast<std::int16_t>(std::min<int>(chest.num, bag.count(key)));
    bag.take(key, chest.cost);
    chest.coins = chest.cost * kChestCoins[index];
    chest.golds = chest.cost * kChestGolds[index];
    role.coins += chest.coins;
    role.golds += chest.golds;
    if (chest.cost > 0) pushes.lists.push_back(2);
  }
}

}  // namespace

void bagTheFinds(World& login, int connection, client::FightRewards& rewards) {
  if (rewards.goods.empty()) return;
  BagPushes pushes;
  const bool entered =
      changeEnteredBag(login, connection, pushes,
                       [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress) {
                         std::erase_if(rewards.goods, [&](client::RewardGoods& found) {
                           return !bagOneFind(bags, bag, role, progress, found, pushes);
                         });
                       })
          .has_value();
  if (!entered) rewards.goods.clear();
}

BagPushes bagTheSummary(World& login, int connection, client::FightResultRecord& r) {
  BagPushes pushes;
  changeEnteredBag(login, connection, pushes,
                   [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress) {
                     bagTheDroppedPieces(bags, bag, role, progress, r, pushes);
                     openTheChests(bag, role, r, pushes);
                   });
  pushes.gained.goods.clear();  // the summary itself lists them
  return pushes;
}

namespace {

// Applies a won battle to the role on `connection` and pushes the new experience and currencies.
void applyRewards(World& login, peers::GameServer& server, int connection, const client::FightRewards& r) {
  bool levelUp = false;
  std::optional<DemoRole> role = changeEnteredRole(login, connection, [&](DemoRole& held) {
    held.exp += r.exps;
    held.coins += r.coins;
    for (const client::SellGoods& sold : r.sellgoods) held.coins += sold.coins;
    while (held.exp >= demoMaxExp(held.level)) {
      held.exp -= demoMaxExp(held.level);
      ++held.level;
      levelUp = true;
    }
  });
  if (!role) return;
  client::ExpPushRecord exp;
  exp.current_exp = static_cast<std::uint32_t>(role->exp);
  exp.level_up = levelUp ? 1 : 0;
  exp.level = static_cast<std::int16_t>(role->level);
  server.send(connection, exp);
  server.send(connection, currencyPush(login, *role));
}

// A summary of `seconds` of fighting on the role's map (the offline one at login, or a bought quick fight).
client::FightResultRecord summaryOf(FightWorld& world, const DemoRole& role, int type, int seconds) {
  auto small = [](int n) { return static_cast<std::int16_t>(n); };
  client::FightResultRecord r;
  r.type = static_cast<std::int8_t>(type);
  r.second = seconds;
  r.scene_id = small(role.scene);
  r.fight_num = small(std::max(1, seconds * between(world.random, 200, 240) / 3600));
  r.win_num = small(r.fight_num * 9 / 10);
  r.lose_num = small(r.fight_num - r.win_num);
  r.reward_exp = static_cast<std::uint32_t>(seconds * (200 + role.level * 20) / 3600);
  r.reward_coin = seconds * (100 + role.level * 10) / 3600;
  int level = role.level;
  for (long long exp = role.exp + r.reward_exp; exp >= demoMaxExp(level); ++level) exp -= demoMaxExp(level);
  r.last_level = r.last_turn_lv = small(role.level);
  r.curr_level = r.curr_turn_lv = small(level);
  r.last_turn = r.curr_turn = static_cast<std::int8_t>(role.turn);
  r.dropped = {small(between(world.random, 0, 3)), small(between(world.random, 0, 2)),
               small(between(world.random, 0, 1)), 0, 0};
  r.sold = {r.dropped[0], 0, 0, 0, 0};
  r.sell_coins = r.sold[0] * kSoldPieceCoins;
  r.chest = {{1, small(between(world.random, 0, 2)), 0, 0, 0}, {2, 1, 0, 0, 0}};
  return r;
}

// Sends a fight summary and gives the role what it says was won: the goods to the bag (see bagTheSummary),
// the experience (levels with it) and the coins, pushed as the hang-up fights push them, then the bag list.
void creditSummary(World& login, peers::GameServer& server, int connection, client::FightResultRecord r) {
  const BagPushes pushes = bagTheSummary(login, connection, r);
  server.send(connection, r);
  client::FightRewards won;
  won.exps = static_cast<int>(r.reward_exp);
  won.coins = r.reward_coin + r.sell_coins;
  applyRewards(login, server, connection, won);
  if (std::optional<DemoRole> role = login.entered(connection))
    sendBagPushes(login, server, connection, *role, pushes);
}

// The offline summary a login finds: the time since the role's last hang-up fight, at least a minute.
std::optional<client::FightResultRecord> offlineSummary(FightWorld& world, const DemoRole& role) {
  auto last = world.lastPollByRole.find(role.id);
  if (last == world.lastPollByRole.end()) return std::nullopt;
  auto away =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - last->second);
  int seconds = static_cast<int>(std::clamp<long long>(away.count(), 60, kLongestOfflineSeconds));
  return summaryOf(world, role, 0, seconds);
}

// Changes the role entered on `connection` (and its stored copy); false when none is entered.
template <class Change>
bool changeRole(World& login, int connection, Change change) {
  return changeEnteredRole(login, connection, change).has_value();
}

client::CopyListRecord mapList(const MapProgress& maps, const DemoRole& role) {
  client::CopyListRecord list;
  list.open_num = static_cast<std::int16_t>(maps.opened);
  list.lock_num = static_cast<std::int16_t>(78 - maps.opened);
  list.fight_num = static_cast<std::int8_t>(maps.challenges);
  list.current_map = static_cast<std::int16_t>(role.scene);
  for (int i = 0; i < maps.opened; ++i) list.map_info.push_back(100 + i);
  return list;
}

// Hangs the role up in an opened map (kind 0) or spends a challenge on its boss (kind 1): the result.
std::int8_t moveOnMap(FightWorld& world, World& login, int connection, const DemoRole& role,
                      const client::CopyMoveRequest& asked) {
  std::lock_guard<std::mutex> lock(world.mutex);
  MapProgress& maps = world.mapsByRole[role.id];
  const int mapId = asked.map_id;
  const bool opened = mapId >= 100 && mapId < 100 + maps.opened;
  if (opened && asked.kind == 0)
    return changeRole(login, connection, [&](DemoRole& r) { r.scene = mapId; }) ? 1 : 0;
  if (opened && asked.kind == 1 && maps.challenges > 0) {
    --maps.challenges;
    maps.queuedBoss = mapId;
    return 1;
  }
  return 0;
}

// Buys one boss challenge for 20 diamonds: 1 bought, 2 too few diamonds, 3 none left to buy today.
std::int8_t buyChallenge(World& login, int connection, MapProgress& maps) {
  if (maps.buysLeft <= 0) return 3;
  std::int8_t result = 2;
  const bool entered = changeRole(login, connection, [&](DemoRole& r) {
    if (r.golds < 20) return;
    r.golds -= 20;
    result = 1;
  });
  if (!entered || result != 1) return result;
  --maps.buysLeft;
  ++maps.challenges;
  return result;
}

// The map list (12001), moving the hang-up and challenging a boss (12002), buying challenges
// (12101, 12102) and the sweep (12105, refused to the demo roles, which have no VIP level).
void teachMaps(peers::MessageTable& table, FightWorld* world, World& login) {
  using client::CopyAsk;
  table.teach<CopyAsk, 12001>("map list",
                              [world, &login](peers::GameServer& server, int connection, const CopyAsk&) {
                                std::optional<DemoRole> role = login.entered(connection);
                                if (!role) return;
                                std::lock_guard<std::mutex> lock(world->mutex);
                                server.send(connection, mapList(world->mapsByRole[role->id], *role));
                              });
  table.teach<client::CopyMoveRequest>(
      "map choice",
      [world, &login](peers::GameServer& server, int connection, const client::CopyMoveRequest& asked) {
        std::optional<DemoRole> role = login.entered(connection);
        if (!role) return;
        const std::int8_t result = moveOnMap(*world, login, connection, *role, asked);
        server.send(connection, client::CopyMoveAnswer{asked.map_id, asked.kind, result});
      });
  table.teach<CopyAsk, 12101>(
      "challenge price", [world, &login](peers::GameServer& server, int connection, const CopyAsk&) {
        std::optional<DemoRole> role = login.entered(connection);
        if (!role) return;
        std::lock_guard<std::mutex> lock(world->mutex);
        const auto left = static_cast<std::int8_t>(world->mapsByRole[role->id].buysLeft);
        server.send(connection, client::CopyPriceRecord{0, 20, 0, left});
      });
  table.teach<CopyAsk, 12102>(
      "buy a challenge", [world, &login](peers::GameServer& server, int connection, const CopyAsk&) {
        std::optional<DemoRole> role = login.entered(connection);
        if (!role) return;
        std::lock_guard<std::mutex> lock(world->mutex);
        MapProgress& maps = world->mapsByRole[role->id];
        const std::int8_t result = buyChallenge(login, connection, maps);
        server.send(connection, client::CopyBuyAnswer{result, static_cast<std::int8_t>(maps.challenges)});
      });
  table.teach<client::CopySweepRequest>(
      "boss sweep", [&login](peers::GameServer& server, int connection, const client::CopySweepRequest&) {
        if (!login.entered(connection)) return;
        client::CopySweepRecord refused;
        refused.result = 4;
        server.send(connection, refused);
      });
}

// A beaten map boss opens the next map and the role hangs up there: the map change push (13012 kind 1)
// tells the client, which applies it once the fight's report has played.
void moveToMap(World& login, peers::GameServer& server, int connection, int mapId) {
  if (!changeRole(login, connection, [mapId](DemoRole& r) { r.scene = mapId; })) return;
  server.send(connection, client::MapChangeRecord{1, mapId});
}

}  // namespace

DEVSERVER_TEACHES(teachFight);
void teachFight(World& login, peers::MessageTable& table) {
  const char* seed = std::getenv("DEVSERVER_FIGHT_SEED");
  FightWorld* world = &login.part<FightWorld>();
  world->random.seed(seed != nullptr ? static_cast<unsigned>(std::atoi(seed)) : 20u);
  {
    console::Capture quiet;  // the tables' own lines are the client's business
    world->config.loadAll(client::config::folderReader(DEVSERVER_RES_DIR));
  }
  using Ask = client::FightAskRecord;
  const int packetPace = fightsBetweenRedPackets();
  table.teach<Ask, 20001>(
      "hang-up fight", [world, &login, packetPace](peers::GameServer& server, int connection, const Ask&) {
        std::optional<DemoRole> role = login.entered(connection);
        if (!role) return;
        client::FightReport report;
        std::function<void(bool)> queuedEnd;
        bool redPackets = false;
        int newMap = 0;
        std::optional<client::FightResultRecord> offline;
        {
          std::lock_guard<std::mutex> lock(world->mutex);
          if (world->pollsByConnection[connection]++ == 0) {
            report = fightreport::waitReport(3);
            offline = offlineSummary(*world, *role);
          } else {
            std::vector<fightreport::SimFighter> side = {roleFighter(*role)};
            if (role->level >= 5) side.push_back(petFighter(*role));
            MapProgress& maps = world->mapsByRole[role->id];
            const int boss = maps.queuedBoss;
            maps.queuedBoss = 0;
            std::vector<fightreport::SimFighter> foes =
                boss != 0 ? bossOf(*world, boss) : monstersOf(*world, role->scene);
            if (auto plundered = takeQueuedPlunder(login, role->id)) foes = {*plundered};
            if (auto queued = world->queuedByRole.find(role->id);
                boss == 0 && queued != world->queuedByRole.end()) {
              foes = std::move(queued->second.defenders);
              queuedEnd = std::move(queued->second.onEnd);
              world->queuedByRole.erase(queued);
            }
            report = fightreport::simulateBattle(side, foes, world->random);
            giveRewards(*world, report, *role);
            if (boss != 0 && report.rewards.result == 1 && boss == 99 + maps.opened && maps.opened < 78)
              newMap = 100 + maps.opened++;
            ++maps.fights;
            if (report.rewards.result == 1) ++maps.wins;
            report.rate = maps.wins * 100 / maps.fights;
            redPackets = maps.fights % packetPace == 0;
          }
          world->lastPollByRole[role->id] = std::chrono::steady_clock::now();
        }
        if (offline) creditSummary(login, server, connection, *offline);
        if (report.wait == 0) bagTheFinds(login, connection, report.rewards);
        server.send(connection, fightreport::reportMessage(report));
        if (report.wait == 0) applyRewards(login, server, connection, report.rewards);
        if (queuedEnd) queuedEnd(report.rewards.result == 1);
        if (newMap != 0) moveToMap(login, server, connection, newMap);
        if (redPackets) offerRedPackets(server, connection);
        if (report.wait == 0) countGuildWarFight(login, server, connection);
      });
  table.teach<Ask, 12103>("quick fight price",
                          [&login](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = login.entered(connection);
                            if (!role) return;
                            auto vip = static_cast<std::int8_t>(demoVipLevel(role->vipExp));
                            server.send(connection, client::QuickFightPriceRecord{kQuickFightPrice, vip, 1});
                          });
  table.teach<Ask, 12104>(
      "quick fight", [world, &login](peers::GameServer& server, int connection, const Ask&) {
        bool paid = false;
        std::optional<DemoRole> role = changeEnteredRole(login, connection, [&](DemoRole& r) {
          if (r.golds < kQuickFightPrice) return;
          r.golds -= kQuickFightPrice;
          paid = true;
        });
        if (!role) return;
        client::QuickFightRecord answer{paid ? std::int8_t{1} : std::int8_t{2}, 0, 1, 1, 2};
        server.send(connection, answer);
        if (!paid) return;
        server.send(connection, currencyPush(login, *role));
        client::FightResultRecord summary;
        {
          std::lock_guard<std::mutex> lock(world->mutex);
          summary = summaryOf(*world, *role, 1, kQuickFightSeconds);
        }
        creditSummary(login, server, connection, summary);
      });
  teachMaps(table, world, login);
}

}  // namespace devserver
