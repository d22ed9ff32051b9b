// The world boss (31000 to 31006): one boss shared by every connection, joined
// once per event, attacked for free three times and then for diamonds (10 an
// attack now, 20 a strong attack), ranked by damage. The blow that kills it
// ends the event (31006 with 0 to the killer); a new boss opens after a rest.
// The auto-join switch (31005) is kept per role.

#include <algorithm>
#include <vector>

#include "client/modules/worldBoss/WorldBossRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/devserver/world/WorldBossWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr const char* kBossName = "魔龙王";
constexpr int kBossJob = 2;

// Places by damage, best first.
std::vector<std::pair<int, const WorldBossFighter*>> ranked(const WorldBossWorld& boss) {
  // The rows point into boss.fighters, so they are good only while the caller holds the lock and
  // the map is not cleared.
  std::vector<std::pair<int, const WorldBossFighter*>> rows;
  for (const auto& [id, fighter] : boss.fighters) {
    if (fighter.joined) rows.emplace_back(id, &fighter);
  }
  // Equal damage keeps the map's order, so the lower role id ranks first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.second->damage > b.second->damage; });
  return rows;
}

}  // namespace

client::WorldBossVo bossRecord(WorldBossWorld& boss, const DemoRole& role) {
  client::WorldBossVo vo;
  // Asked before anything else is read, since running() may bring in a new boss and clear the
  // fighters. For the same reason the caller must hold the boss's mutex.
  const bool running = boss.running();
  vo.openTime = running ? 0 : WorldBossWorld::kRestSeconds;
  vo.leftTime = std::max(0, WorldBossWorld::kEventSeconds - boss.elapsed());
  vo.bossName = kBossName;
  vo.bossLv = 60;
  vo.bossJob = kBossJob;
  vo.bossSex = 1;
  vo.bossHp = WorldBossWorld::kHpMax;
  vo.bossCurrentHp = std::max(0, boss.hp);
  // Counts down within the current round: after 125 seconds it gives 60 - 5 = 55. On a full minute
  // it gives 60, never 0.
  vo.downTime = WorldBossWorld::kRoundSeconds - boss.elapsed() % WorldBossWorld::kRoundSeconds;
  vo.attGolds1 = WorldBossWorld::kAttackCost;
  vo.attGolds2 = WorldBossWorld::kStrongCost;
  const auto rows = ranked(boss);
  vo.joinNum = static_cast<std::int32_t>(rows.size());
  // A role that never set the switch has no entry and counts as off; count() comes first because
  // at() throws on a missing key.
  vo.autoJoin = boss.autoJoin.count(role.id) != 0 && boss.autoJoin.at(role.id) ? 1 : 0;
  auto own = boss.fighters.find(role.id);
  // A role with no fighter entry leaves these fields at the record's defaults.
  if (own != boss.fighters.end()) {
    const WorldBossFighter& fighter = own->second;
    vo.isJoin = fighter.joined ? 1 : 0;
    vo.myAtt = static_cast<std::int32_t>(fighter.damage);
    vo.freeTimes = static_cast<std::int8_t>(fighter.freeTimes);
    vo.att_num = fighter.lastHit;
    vo.att_type = static_cast<std::int8_t>(fighter.lastKind);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].first == role.id) vo.myRank = static_cast<std::int32_t>(i + 1);
    }
  }
  return vo;
}

// Takes the boss as const and so cannot renew it: after a kill the old ranking and the killer's
// name stay until some other request calls running() once the rest is over.
client::WorldBossRankRecord rankRecord(const WorldBossWorld& boss) {
  client::WorldBossRankRecord record;
  long long total = 0;
  for (const auto& [id, fighter] : boss.fighters) total += fighter.damage;
  for (const auto& [id, fighter] : ranked(boss)) {
    client::WorldBossAttVo row;
    row.id = id;
    row.server_id = kDemoServerId;
    row.plat_id = kDemoPlatformId;
    row.name = fighter->name;
    row.level = static_cast<std::int16_t>(fighter->level);
    // A whole percentage, rounded down: 500 of 1500 gives 33. The test on total avoids dividing by
    // zero before the first hit lands.
    row.att = total > 0 ? static_cast<std::int32_t>(fighter->damage * 100 / total) : 0;
    row.attNum = static_cast<std::int32_t>(fighter->damage);
    record.att_list.push_back(row);
  }
  record.killer = boss.killer;
  return record;
}

namespace {

client::WorldBossResultRecord result(int code) { return {static_cast<std::int8_t>(code)}; }

}  // namespace

// One attack of `role`; the result code, the diamonds it costs in `cost`.
int attack(WorldBossWorld& boss, const DemoRole& role, bool strong, int& cost, bool& killed) {
  // Refusals leave the fighter and the hit points alone: 7 while the boss rests, 4 when the role
  // has not joined this boss, 3 when it has too few diamonds. A renewed boss starts with no
  // fighters, so everyone must join again.
  if (!boss.running()) return 7;
  auto own = boss.fighters.find(role.id);
  if (own == boss.fighters.end() || !own->second.joined) return 4;
  WorldBossFighter& fighter = own->second;
  // A strong attack costs 20 even while free attacks remain; an ordinary one costs 10 only once
  // they are used up.
  cost = strong || fighter.freeTimes <= 0
             ? (strong ? WorldBossWorld::kStrongCost : WorldBossWorld::kAttackCost)
             : 0;
  if (role.golds < cost) return 3;
  if (cost == 0) --fighter.freeTimes;
  const int roll = std::uniform_int_distribution<int>(1, 100)(boss.random);
  // Rolls 1 to 20 double the hit, 21 to 25 make it miss, and the other 75 leave it plain.
  int kind = roll <= 20 ? 1 : roll <= 25 ? 2 : 0;
  // At level 50 this is 2800 to 3200 before doubling or the strong bonus.
  int hit = 800 + role.level * 40 + std::uniform_int_distribution<int>(0, 400)(boss.random);
  if (kind == 1) hit *= 2;
  if (kind == 2) hit = 0;
  // Integer arithmetic drops the fraction: 2801 becomes 3081.
  if (strong) hit = hit * 11 / 10;
  // The killing blow's kind replaces the rolled one. A miss cannot get here, because running() has
  // made sure that hp is above 0.
  if (hit >= boss.hp) kind = 6;
  fighter.lastHit = hit;
  fighter.lastKind = kind;
  // Must come before hp is lowered: with 1000 left, a hit of 3000 credits 1000, so the fighters'
  // damage never adds up to more than the boss had.
  fighter.damage += std::min(hit, boss.hp);
  boss.hp -= hit;
  killed = boss.hp <= 0;
  if (killed) {
    boss.hp = 0;
    boss.killer = fighter.name;
    // Starts the rest that running() measures.
    boss.killedAt = WorldBossWorld::Clock::now();
  }
  return 1;
}

namespace {

// The message number is a template argument because the reply is sent with it as one, so the two
// attacks share this body.
template <int Id>
void teachAttack(World& world, peers::MessageTable& table, bool strong) {
  using Ask = client::WorldBossAskRequest;
  // The handler keeps a reference to the world, which must outlive the table.
  table.teach<Ask, Id>(
      strong ? "world boss strong attack" : "world boss attack",
      [&world, strong](peers::GameServer& server, int connection, const Ask&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        int cost = 0;
        bool killed = false;
        int code = 0;
        {
          // Held for the attack alone; the charge and the sends below run after the block has
          // released it.
          std::lock_guard<std::mutex> lock(world.part<WorldBossWorld>().mutex);
          code = attack(world.part<WorldBossWorld>(), *role, strong, cost, killed);
        }
        // The code is tested as well as the cost, because a refusal with 3 also leaves a cost set.
        if (code == 1 && cost > 0) {
          if (auto changed = changeEnteredRole(world, connection, [cost](DemoRole& r) { r.golds -= cost; }))
            server.send(connection, currencyPush(*changed));
        }
        server.send<Id>(connection, result(code));
        // The killer gets the attack's own answer first, then the end of the event.
        if (killed) server.send(connection, client::WorldBossPushRecord{0});
      });
}

}  // namespace

DEVSERVER_TEACHES(teachWorldBoss);
void teachWorldBoss(World& world, peers::MessageTable& table) {
  using Ask = client::WorldBossAskRequest;
  table.teach<Ask, 31000>("world boss", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    // Needed even for a plain look, since building the record can renew the boss.
    std::lock_guard<std::mutex> lock(world.part<WorldBossWorld>().mutex);
    server.send(connection, bossRecord(world.part<WorldBossWorld>(), *role));
  });
  table.teach<Ask, 31001>("world boss ranking",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            if (!world.entered(connection)) return;
                            std::lock_guard<std::mutex> lock(world.part<WorldBossWorld>().mutex);
                            server.send(connection, rankRecord(world.part<WorldBossWorld>()));
                          });
  table.teach<Ask, 31002>("join the world boss",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            std::lock_guard<std::mutex> lock(world.part<WorldBossWorld>().mutex);
                            WorldBossWorld& boss = world.part<WorldBossWorld>();
                            // Stays 7 while the killed boss is still resting.
                            int code = 7;
                            if (boss.running()) {
                              // Makes the entry on first joining, with three free attacks and no
                              // damage.
                              WorldBossFighter& fighter = boss.fighters[role->id];
                              // Read before the flag is set, so a second join answers 2. It keeps
                              // damage and free attacks, and only refreshes the name and level.
                              code = fighter.joined ? 2 : 1;
                              fighter.joined = true;
                              fighter.name = role->name;
                              fighter.level = role->level;
                            }
                            server.send<31002>(connection, result(code));
                          });
  teachAttack<31003>(world, table, false);
  teachAttack<31004>(world, table, true);
  using AutoJoin = client::WorldBossAutoJoinRequest;
  table.teach<AutoJoin>("world boss auto-join",
                        [&world](peers::GameServer& server, int connection, const AutoJoin& asked) {
                          std::optional<DemoRole> role = world.entered(connection);
                          if (!role) return;
                          std::lock_guard<std::mutex> lock(world.part<WorldBossWorld>().mutex);
                          // Kept apart from the fighters, so the choice survives when a new boss
                          // clears them.
                          world.part<WorldBossWorld>().autoJoin[role->id] = asked.on != 0;
                          server.send<31005>(connection, result(1));
                        });
}

}  // namespace devserver
