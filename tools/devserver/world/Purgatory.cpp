// Purgatory on the demo world's roles: 39 floors, of which a role of level 50 or more challenges the
// one after its highest; the challenge is queued as the role's next hang-up fight against the floor's
// boss, and a win passes the floor (the first winner of a floor is remembered server-wide). Passed
// floors are swept for experience, coins and items (VIP 1 and more; the demo roles have VIP 3), and a
// reset of the day needs VIP 5, so the demo roles are refused it.

#include <algorithm>

#include "client/modules/purgatory/PurgatoryRecords.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/PurgatoryWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

constexpr int kOpenLevel = 50;
constexpr int kTopFloor = 39;
constexpr int kDemoVip = 3;
constexpr int kResetVip = 5;
constexpr auto kCooldown = std::chrono::seconds(20);
// Picked by floor number modulo the array's size, so reordering or adding items changes what the
// floors give.
constexpr int kSweepItems[] = {10102, 10103, 66101, 61001};

// The caller must hold the purgatory mutex, since this reads the shared progress and may add to
// it: the lookup creates an empty entry for a role that has none yet.
client::PurgatoryStateRecord stateOf(PurgatoryWorld& world, int roleId) {
  HellProgress& hell = world.hellByRole[roleId];
  client::PurgatoryStateRecord state;
  for (int id : hell.opened) state.opened.push_back({static_cast<std::int16_t>(id)});
  for (int id : hell.today) state.today.push_back({static_cast<std::int16_t>(id)});
  for (const auto& [id, name] : world.firstPassers)
    state.firstPassers.push_back({static_cast<std::int16_t>(id), name});
  state.resetCount = static_cast<std::int8_t>(hell.resets);
  // Whole seconds left, rounded toward zero. A cooldown that has run out gives a negative number,
  // which the clamp turns into 0; the upper bound keeps the value within the record's 16 bits.
  const auto left =
      std::chrono::duration_cast<std::chrono::seconds>(hell.cooldownUntil - DemoClock::now()).count();
  state.cdTime = static_cast<std::int16_t>(std::clamp<long long>(left, 0, 32767));
  return state;
}

client::PurgatoryResultRecord result(int code) { return {static_cast<std::int8_t>(code)}; }

// The boss of floor `id` as the simulator fights it: stronger with every floor.
fightreport::SimFighter bossOf(const client::config::HellTable& hell, int id, int roleLevel) {
  const auto row = hell.floor(id);
  // For a role of level 50 on floor 1 the last argument is 400 + 2000 + 120 = 2520, and the two
  // numbers returned beside the record are 338 and 101. Both role level and floor count, so a
  // floor grows harder as the role levels up. A floor without a config row still gets a boss,
  // under the fallback name.
  client::FighterVo vo =
      fightreport::monster(1, 12000 + id, row ? row->boss_name : "炼狱首领", 400 + roleLevel * 40 + id * 120);
  vo.turn_lv = roleLevel + id;
  return {vo, 30 + roleLevel * 6 + id * 8, roleLevel * 2 + id, {}};
}

// Decides and answers at once, while the fight itself comes later: an accepted challenge only
// leaves a queued fight with a callback that records the win. The purgatory lock is released
// before the fight lock is taken, so the handler does not hold both.
void teachChallenge(World& world, peers::MessageTable& table) {
  using Challenge = client::HellChallengeRequest;
  table.teach<Challenge>("purgatory challenge",
                         [&world](peers::GameServer& server, int connection, const Challenge& request) {
                           std::optional<DemoRole> role = world.entered(connection);
                           if (!role) return;
                           const int id = request.floor;
                           int code = 1;
                           {
                             std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
                             HellProgress& hell = world.part<PurgatoryWorld>().hellByRole[role->id];
                             // The set is ordered, so its last element is the highest floor
                             // passed; with none passed, 0 leaves floor 1 as the only choice.
                             const int highest = hell.opened.empty() ? 0 : *hell.opened.rbegin();
                             // The first failing check decides the code: 4 for level, 0 for a
                             // floor out of range, 2 for one already done today, 3 for the
                             // cooldown. With floor 5 as the highest, 1 to 6 are in range; after
                             // floor 39 the limit stays at 39.
                             if (role->level < kOpenLevel)
                               code = 4;
                             else if (id < 1 || id > std::min(highest + 1, kTopFloor))
                               code = 0;
                             else if (hell.today.count(id) != 0)
                               code = 2;
                             else if (DemoClock::now() < hell.cooldownUntil)
                               code = 3;
                             // Starts on acceptance, so a lost fight costs the wait too. Setting
                             // it under the same lock as the check keeps two quick requests from
                             // both being accepted.
                             if (code == 1) hell.cooldownUntil = DemoClock::now() + kCooldown;
                           }
                           if (code == 1) {
                             // Id and name are copied because the callback can run after this
                             // handler and its local role are gone.
                             const int roleId = role->id;
                             const std::string name = role->name;
                             std::lock_guard<std::mutex> lock(world.part<FightWorld>().mutex);
                             // Assignment replaces a fight still queued for the role, along with
                             // its callback.
                             world.part<FightWorld>().queuedByRole[roleId] = {
                                 {bossOf(world.part<FightWorld>().config.Hell(), id, role->level)},
                                 [&world, roleId, name, id](bool won) {
                                   if (!won) return;
                                   // Needs its own lock, as the one taken for the checks is long
                                   // released; the progress is looked up afresh under it.
                                   std::lock_guard<std::mutex> passed(world.part<PurgatoryWorld>().mutex);
                                   HellProgress& hell = world.part<PurgatoryWorld>().hellByRole[roleId];
                                   hell.opened.insert(id);
                                   hell.today.insert(id);
                                   // emplace leaves an existing entry alone, which is what keeps
                                   // the first winner's name when others pass the floor later.
                                   world.part<PurgatoryWorld>().firstPassers.emplace(id, name);
                                 }};
                           }
                           // The reset answers with the same record type under 12203, so the
                           // message id is spelled out here.
                           server.send<12204>(connection, result(code));
                         });
}

// The state, sweep and reset requests share one empty-handed request type, so each handler is
// registered under an explicit message id.
void teachSweepAndReset(World& world, peers::MessageTable& table) {
  using Ask = client::PurgatoryAskRequest;
  table.teach<Ask, 12202>("purgatory sweep", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    client::PurgatorySweepRecord sweep;
    {
      std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
      HellProgress& hell = world.part<PurgatoryWorld>().hellByRole[role->id];
      for (int id : hell.opened) {
        // Floors won or swept today are skipped, so a second sweep on the same day finds nothing
        // and answers 3.
        if (hell.today.count(id) != 0) continue;
        hell.today.insert(id);
        client::SweepEntryRow entry;
        entry.mapID = static_cast<std::int16_t>(id);
        // Level 50 on floor 4 gives 200 + 1000 + 200 = 1400 experience and 100 + 250 + 80 = 430
        // coins.
        entry.exp = 200 + role->level * 20 + id * 50;
        entry.coin = 100 + role->level * 5 + id * 20;
        // Every third floor gives no item. Floor 4 gives one of the first item (4 % 4 = 0), floor
        // 5 two of the second.
        if (id % 3 != 0)
          entry.items.push_back(
              {kSweepItems[id % std::size(kSweepItems)], static_cast<std::int16_t>(1 + id % 2)});
        sweep.entries.push_back(entry);
      }
    }
    sweep.result = sweep.entries.empty() ? 3 : client::PurgatorySweepRecord::kSwept;
    server.send(connection, sweep);
  });
  table.teach<Ask, 12203>("purgatory reset", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    // 2 is the refusal for too low a VIP level and stands unless the check below passes; with the
    // constants above it does not.
    int code = 2;
    if (kDemoVip >= kResetVip) {
      std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
      HellProgress& hell = world.part<PurgatoryWorld>().hellByRole[role->id];
      // One reset is allowed: a role that has used it gets 3.
      code = hell.resets > 0 ? 3 : 1;
      if (code == 1) {
        hell.resets = 1;
        // Only the day's floors are forgotten, which opens them to challenges and sweeps again;
        // the floors ever passed stay.
        hell.today.clear();
      }
    }
    server.send<12203>(connection, result(code));
  });
}

}  // namespace

DEVSERVER_TEACHES(teachPurgatory);
void teachPurgatory(World& world, peers::MessageTable& table) {
  {
    std::lock_guard<std::mutex> lock(world.mutex);
    // The account gets its role only while it has none, so a role already there is kept. The
    // world's mutex covers both the role list and the id counter.
    std::vector<DemoRole>& roles = world.rolesByAccount["tower"];
    if (roles.empty()) roles.push_back(DemoRole{world.nextRoleId++, "驱魔道人", 2, 0, 520});
  }
  using Ask = client::PurgatoryAskRequest;
  table.teach<Ask, 12201>("purgatory state", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    // Held until the record is built, as stateOf relies on its caller for the lock.
    std::lock_guard<std::mutex> lock(world.part<PurgatoryWorld>().mutex);
    server.send(connection, stateOf(world.part<PurgatoryWorld>(), role->id));
  });
  teachSweepAndReset(world, table);
  teachChallenge(world, table);
}

}  // namespace devserver
