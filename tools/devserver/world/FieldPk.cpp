// Field PK (12110 to 12115): the demo world's other players meet the role in
// its map, each with a protection time; revealing their names costs 500
// diamonds, a plunder 20 diamonds more each time, a new list 1000 coins. An
// accepted plunder or revenge protects the victim for ten minutes, ends the
// role's own protection and is fought as the role's next hang-up fight.

#include <algorithm>

#include "client/modules/fight/FieldPkRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/FieldPkWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using Clock = FieldPkRole::Clock;

// Whole seconds until a time point, rounded down and held to 0 to 32767 so that it fits the 16-bit
// time fields of the list. A past time gives 0, and so does less than one full second, which
// therefore counts as unprotected.
int secondsLeft(Clock::time_point until) {
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(until - Clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, 32767));
}

// The price rises with each plunder bought: 20 diamonds for the first, 40 for the second, 60 for
// the third.
int buyCost(const FieldPkRole& pk) { return FieldPkWorld::kFirstBuyCost * (pk.bought + 1); }

}  // namespace

// The role's part, meeting the players (every third one protected) on first use.
FieldPkRole& pkOf(World& world, const DemoRole& role) {
  // The part is made with its defaults on first access. The reference points into a std::map, so
  // adding other roles leaves it valid.
  FieldPkRole& pk = world.part<FieldPkWorld>().byRole[role.id];
  if (!pk.met) {
    pk.met = true;
    // The callers here already hold the field PK mutex, so the lock order is field PK first, role
    // world second; code that needs both must keep it or risk a deadlock. The lock ends with this
    // block, which lets listOf take it again afterwards.
    std::lock_guard<std::mutex> lock(world.part<RoleWorld>().mutex);
    // Protection goes by position in the player list, not by id: index 0 gets 90 seconds, index 3
    // gets 270, index 6 gets 450, and those between start unprotected.
    for (std::size_t i = 0; i < world.part<RoleWorld>().players.size(); ++i) {
      pk.playerProtectedUntil[world.part<RoleWorld>().players[i].id] =
          i % 3 == 0 ? Clock::now() + std::chrono::seconds(90 + 60 * static_cast<int>(i))
                     : Clock::time_point{};
    }
  }
  return pk;
}

// Takes the role world's mutex itself, and std::mutex is not recursive, so the caller must not
// hold that one.
client::PkListRecord listOf(World& world, FieldPkRole& pk) {
  client::PkListRecord list;
  list.count = static_cast<std::int16_t>(pk.count);
  list.cdTime = static_cast<std::int16_t>(secondsLeft(pk.protectedUntil));
  list.needgoldBuy = buyCost(pk);
  list.needCoinRefresh = FieldPkWorld::kRefreshCost;
  std::lock_guard<std::mutex> lock(world.part<RoleWorld>().mutex);
  for (const OtherPlayer& player : world.part<RoleWorld>().players) {
    client::PkRoleRow row;
    row.roleID = player.id;
    row.serverID = kDemoServerId;
    row.platID = kDemoPlatformId;
    // Rebirths and level share one number: turn 2 with level 15 is sent as 215.
    row.level = static_cast<std::int16_t>(player.turn * 100 + player.turnLv);
    row.job = static_cast<std::int8_t>(player.job);
    // The subscript also adds an unprotected entry for a player who was not there when the role
    // first met the others; from then on attack can find that player.
    row.time = static_cast<std::int16_t>(secondsLeft(pk.playerProtectedUntil[player.id]));
    if (pk.revealed) row.name = player.name;
    list.roleList.push_back(row);
  }
  return list;
}

namespace {

client::PkResultRecord result(int code) { return client::PkResultRecord{static_cast<std::int8_t>(code)}; }

// Spends `golds` diamonds and `coins` coins of the role on `connection`; false when it has too few.
bool spend(World& world, peers::GameServer& server, int connection, int golds, int coins) {
  bool paid = false;
  // Both balances are checked before either is reduced, so a refusal takes nothing. The role can
  // come back without having paid, which is why paid is kept apart from the returned value.
  auto changed = changeEnteredRole(world, connection, [&](DemoRole& r) {
    if (r.golds < golds || r.coins < coins) return;
    r.golds -= golds;
    r.coins -= coins;
    paid = true;
  });
  if (paid && changed) server.send(connection, currencyPush(*changed));
  return paid;
}

}  // namespace

// The plunder (12114) or revenge (12115) of `target` by `role`: the result code.
int attack(World& world, const DemoRole& role, const client::PkTargetRequest& target, bool revenge) {
  // Unlike pkOf and listOf, this takes the field PK lock itself, so it must be called without it.
  std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
  FieldPkRole& pk = pkOf(world, role);
  auto victim = pk.playerProtectedUntil.find(target.id);
  // The checks all come before the first change, so a refused attack costs nothing. Their order
  // picks the code: 0 for a player the role has not met, 3 for no plunders left, 2 for a protected
  // victim. A revenge skips the count and can never give 3.
  if (victim == pk.playerProtectedUntil.end()) return 0;
  if (!revenge && pk.count <= 0) return 3;
  if (secondsLeft(victim->second) > 0) return 2;
  if (!revenge) --pk.count;
  pk.protectedUntil = Clock::time_point{};
  victim->second = Clock::now() + std::chrono::seconds(FieldPkWorld::kProtectSeconds);
  // One target is held per role, so a later accepted attack replaces one that has not been fought
  // yet.
  world.part<FieldPkWorld>().queuedPlunder[role.id] = target.id;
  return 1;
}

namespace {

// The four requests share one empty message type, so the id has to come as a template argument. A
// connection without an entered role gets no answer. The handler keeps a reference to the world,
// which must outlive the table, and passes on a copy of the role taken before any payment.
template <int Id, class Answer>
void teachPaid(World& world, peers::MessageTable& table, const char* name, Answer answer) {
  using Ask = client::PkAskRequest;
  table.teach<Ask, Id>(name, [&world, answer](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    answer(server, connection, *role);
  });
}

template <int Id>
void teachAttack(World& world, peers::MessageTable& table, const char* name) {
  using Target = client::PkTargetRequest;
  // Plunder and revenge differ only in the id, which sets the revenge flag and is also the id of
  // the answer.
  table.teach<Target, Id>(name, [&world](peers::GameServer& server, int connection, const Target& target) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    server.send<Id>(connection, result(attack(world, *role, target, Id == 12115)));
  });
}

}  // namespace

// Works in two steps under two locks, one after the other. The entry is erased as it is read, so
// it serves one fight, even when the player is no longer found and nothing is returned.
std::optional<fightreport::SimFighter> takeQueuedPlunder(World& world, int roleId) {
  int victim = 0;
  {
    std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
    auto queued = world.part<FieldPkWorld>().queuedPlunder.find(roleId);
    if (queued == world.part<FieldPkWorld>().queuedPlunder.end()) return std::nullopt;
    victim = queued->second;
    world.part<FieldPkWorld>().queuedPlunder.erase(queued);
  }
  std::lock_guard<std::mutex> lock(world.part<RoleWorld>().mutex);
  for (const OtherPlayer& player : world.part<RoleWorld>().players) {
    if (player.id != victim) continue;
    // Strength follows the combined level: turn 1 with level 20 makes 120, so player gets 300 +
    // 6000 = 6300, and the fighter's two figures are 880 and 250.
    const int level = player.turn * 100 + player.turnLv;
    client::FighterVo vo = fightreport::player(player.id, player.name, 300 + level * 50, player.job);
    vo.server_id = kDemoServerId;
    vo.plat_id = kDemoPlatformId;
    vo.turn = player.turn;
    vo.turn_lv = player.turnLv;
    return fightreport::SimFighter{vo, 40 + level * 7, 10 + level * 2, {}};
  }
  return std::nullopt;
}

DEVSERVER_TEACHES(teachFieldPk);
// The paying handlers call spend without the field PK lock and take it only around their use of
// the role's part.
void teachFieldPk(World& world, peers::MessageTable& table) {
  teachPaid<12110>(world, table, "field PK list",
                   [&world](peers::GameServer& server, int connection, const DemoRole& role) {
                     std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
                     server.send(connection, listOf(world, pkOf(world, role)));
                   });
  teachPaid<12111>(world, table, "field PK new list",
                   [&world](peers::GameServer& server, int connection, const DemoRole& role) {
                     const bool paid = spend(world, server, connection, 0, FieldPkWorld::kRefreshCost);
                     if (paid) {
                       std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
                       // A paid refresh hides the names again until the next reveal; the players
                       // and their protection stay as they are. The answer holds just the code,
                       // and the rows come with 12110.
                       pkOf(world, role).revealed = false;
                     }
                     server.send<12111>(connection, result(paid ? 1 : 2));
                   });
  teachPaid<12112>(world, table, "field PK buy a plunder",
                   [&world](peers::GameServer& server, int connection, const DemoRole& role) {
                     int cost = 0;
                     {
                       std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
                       cost = buyCost(pkOf(world, role));
                     }
                     client::PkBuyCountRecord answer;
                     // The refusal is set first and replaced as a whole once the payment succeeds.
                     answer.result = client::PkBuyCountRecord::kTooFewDiamonds;
                     if (spend(world, server, connection, cost, 0)) {
                       std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
                       FieldPkRole& pk = pkOf(world, role);
                       ++pk.count;
                       ++pk.bought;
                       // Built after both counters went up, so it quotes the next price: a first
                       // purchase from the starting 5 costs 20 and answers with 6 plunders and 40.
                       answer = {1, static_cast<std::int16_t>(pk.count), buyCost(pk)};
                     }
                     server.send(connection, answer);
                   });
  teachPaid<12113>(world, table, "field PK reveal",
                   [&world](peers::GameServer& server, int connection, const DemoRole& role) {
                     const bool paid = spend(world, server, connection, FieldPkWorld::kRevealCost, 0);
                     if (paid) {
                       std::lock_guard<std::mutex> lock(world.part<FieldPkWorld>().mutex);
                       pkOf(world, role).revealed = true;
                     }
                     server.send<12113>(connection, result(paid ? 1 : 2));
                   });
  teachAttack<12114>(world, table, "field PK plunder");
  teachAttack<12115>(world, table, "field PK revenge");
}

}  // namespace devserver
