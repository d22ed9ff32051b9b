// The peak arena on the demo world: a season of two hours from the first question, a tower of seven
// floors with six players of near and far servers on each, a demo role starting on floor 1 with no score.
// A challenge of a player of the own floor is a simulated battle (38004), worth 30 points for a win and
// -15 for a loss; 100 points a floor move the role up, a score below the floor's start moves it down, and
// the floor is pushed after every fight (38009). The log keeps the ten newest fights with their reports.

#include <algorithm>

#include "client/modules/peakArena/PeakArenaRecords.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/PeakArenaWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/BattleSimulator.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The server and platform written into the log for the demo role's side of a fight.
constexpr int kServerId = 3;
constexpr int kPlatformId = 12;
constexpr int kFloors = 7;
constexpr int kPerFloor = 6;
// Floor n covers the scores from (n - 1) * 100 up to just below n * 100, so floor 3 runs from 200
// to 299. The top floor has no upper end.
constexpr int kFloorScore = 100;
constexpr int kWinScore = 30, kLossScore = -15;
constexpr std::size_t kLogRows = 10;
constexpr auto kSeason = std::chrono::hours(2);
// Indexed by the place on the floor, so it needs at least kPerFloor entries.
constexpr int kServers[] = {3, 8, 150, 302, 420, 1006};
constexpr const char* kNames[] = {"剑无痕", "风清扬", "云中鹤", "[天]逍遥", "夜无眠", "花满楼",
                                  "冷月",   "北冥",   "南宫烈", "东方白",   "西门雪", "独孤"};
constexpr const char* kGuilds[] = {"", "凌霄殿", "天机阁", "<战神>"};

// Fills the tower once and returns at once on later calls. The caller holds peak.mutex and calls
// this before it reads the players.
void fillTower(PeakArenaWorld& peak) {
  if (!peak.players.empty()) return;
  for (int floor = 1; floor <= kFloors; ++floor) {
    for (int i = 0; i < kPerFloor; ++i) {
      // Runs from 6 (floor 1, place 0) to 47 (floor 7, place 5) without repeats, which keeps the
      // role ids 70006 to 70047 unique.
      const int n = floor * kPerFloor + i;
      PeakPlayer player;
      player.floor = floor;
      client::PeakFloorRow& row = player.row;
      row.roleID = 70000 + n;
      row.serverID = static_cast<std::int16_t>(kServers[i]);
      row.platID = kPlatformId;
      // Floors 4 to 7 hold players of turn 1, whose level counts from 20 instead of 40. The first
      // player of floor 3 (n = 18) has level 58 and the first of floor 4 (n = 24) has turn 1 and
      // level 44.
      row.turnType = static_cast<std::int8_t>(floor > 3 ? 1 : 0);
      row.level = static_cast<std::int16_t>(floor > 3 ? 20 + n % 50 : 40 + n % 50);
      row.job = static_cast<std::int8_t>(1 + n % 3);
      row.capacity = 20000 + floor * 6000 + i * 700;
      // Places a player 0 to 50 points above the floor's start, so the score fits the floor: place
      // 3 of floor 2 gets 130.
      row.score = (floor - 1) * kFloorScore + 10 * i;
      row.name = kNames[n % std::size(kNames)];
      row.guildName = kGuilds[n % std::size(kGuilds)];
      peak.players.push_back(player);
    }
  }
}

// Reading the time also starts the season: the first call sets the end, and later calls count down
// to it. It writes to `peak`, so the caller holds the lock. A finished season stays at 0 and is
// not started anew.
int secondsLeft(PeakArenaWorld& peak) {
  const auto now = std::chrono::steady_clock::now();
  if (peak.seasonEnd == std::chrono::steady_clock::time_point{}) peak.seasonEnd = now + kSeason;
  // The cast drops fractions, so the last part of a second already counts as 0.
  return static_cast<int>(
      std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(peak.seasonEnd - now).count()));
}

// Looking up the standing creates one for a new role, on floor 1 with score 0. The tower must be
// filled first, or the list of players stays empty.
client::PeakFloorRecord floorOf(PeakArenaWorld& peak, int roleId) {
  const PeakStanding& standing = peak.standings[roleId];
  client::PeakFloorRecord record;
  record.curFloor = static_cast<std::int8_t>(standing.floor);
  record.curScore = standing.score;
  // The score at which fight() moves the role up: 300 on floor 3.
  record.nextScore = standing.floor * kFloorScore;
  for (const PeakPlayer& player : peak.players)
    if (player.floor == standing.floor) record.roleVoList.push_back(player.row);
  return record;
}

// Ranks the role among the tower's players by score. The role's entry has no player pointer, which
// is how the loop below recognises it. The pointers lead into peak.players, so the caller keeps
// the lock and the vector must not change meanwhile.
client::PeakRankRecord rankOf(PeakArenaWorld& peak, const DemoRole& role) {
  struct Entry {
    int floor, score;
    const PeakPlayer* player;
  };
  std::vector<Entry> entries;
  const PeakStanding& own = peak.standings[role.id];
  // Entered first so that the stable sort keeps the role ahead of a player with the same score. A
  // new role with score 0 ties with the first player of floor 1 and gets rank 42 of 43.
  entries.push_back({own.floor, own.score, nullptr});
  for (const PeakPlayer& player : peak.players) entries.push_back({player.floor, player.row.score, &player});
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.score > b.score; });
  client::PeakRankRecord record;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int rank = static_cast<int>(i + 1);
    if (entries[i].player == nullptr) {
      record.rank = static_cast<std::int16_t>(rank);
      record.score = own.score;
      record.floor = static_cast<std::int8_t>(own.floor);
      // The role is reported in the record's own fields and not as a row, so the ranks in the rows
      // skip its place.
      continue;
    }
    // Goes on instead of stopping, because the role's own entry may come after the thirtieth row
    // and still needs its rank.
    if (record.rows.size() >= 30) continue;
    const client::PeakFloorRow& row = entries[i].player->row;
    record.rows.push_back({static_cast<std::int8_t>(rank), row.roleID, row.serverID, row.platID, row.turnType,
                           row.level, row.job, row.capacity, row.score,
                           static_cast<std::int8_t>(entries[i].player->floor), row.name, row.guildName});
  }
  return record;
}

// Builds the opponent from its tower row, stronger with level and capacity. The first player of
// floor 1 (level 46, job 1, capacity 26000) gets 300 + 2300 + 130 = 2730 in player(), then 40 +
// 322 + 13 = 375, 10 + 92 = 102 and the list {10101}.
fightreport::SimFighter fighterOf(const client::PeakFloorRow& row) {
  client::FighterVo vo =
      fightreport::player(row.roleID, row.name, 300 + row.level * 50 + row.capacity / 200, row.job);
  vo.server_id = row.serverID;
  vo.plat_id = row.platID;
  vo.turn = row.turnType;
  vo.turn_lv = row.level;
  return {vo, 40 + row.level * 7 + row.capacity / 2000, 10 + row.level * 2, {row.job * 10000 + 101}};
}

// Plays the challenge, moves the score and the floor, and logs the fight; the report and the new floor.
std::pair<client::FightReport, int> fight(PeakArenaWorld& peak, const DemoRole& role, const PeakPlayer& foe) {
  // The random source is shared by all roles and advanced here, so the lock must be held.
  client::FightReport report =
      fightreport::simulateBattle({roleFighter(role)}, {fighterOf(foe.row)}, peak.random);
  PeakStanding& standing = peak.standings[role.id];
  const bool won = report.rewards.result == 1;
  const int change = won ? kWinScore : kLossScore;
  // The score stops at 0: a loss at 10 points leaves 0, while the log still records -15.
  standing.score = std::max(0, standing.score + change);
  // A win at 90 on floor 1 gives 120 and floor 2. One step is enough, as a fight moves the score
  // by at most 30 and a floor is 100 wide.
  if (standing.score >= standing.floor * kFloorScore && standing.floor < kFloors) ++standing.floor;
  // A loss at 105 on floor 2 gives 90 and floor 1. This cannot undo a rise from the line above,
  // since the score has then reached the new floor's start.
  if (standing.score < (standing.floor - 1) * kFloorScore && standing.floor > 1) --standing.floor;
  client::PeakLogRow row;
  // The counter is shared by all roles because their reports lie in one map under these keys.
  row.key = "peak-" + std::to_string(peak.nextKey++);
  row.name1 = role.name;
  row.roleID1 = role.id;
  row.serverID1 = kServerId;
  row.platID1 = kPlatformId;
  row.job1 = static_cast<std::int8_t>(role.job);
  row.status1 = static_cast<std::int8_t>(won ? 1 : 0);
  row.score1 = static_cast<std::int16_t>(change);
  row.name2 = foe.row.name;
  row.roleID2 = foe.row.roleID;
  row.serverID2 = foe.row.serverID;
  row.platID2 = foe.row.platID;
  row.job2 = foe.row.job;
  row.status2 = static_cast<std::int8_t>(won ? 0 : 1);
  // Goes into the log row alone; the opponent's score in the tower stays as it is.
  row.score2 = static_cast<std::int16_t>(won ? kLossScore : kWinScore);
  standing.log.insert(standing.log.begin(), row);
  // The eleventh fight drops the oldest row together with its report, so `reports` grows no
  // further than the logs. The key is read before pop_back destroys the row that holds it.
  if (standing.log.size() > kLogRows) {
    peak.reports.erase(standing.log.back().key);
    standing.log.pop_back();
  }
  peak.reports[row.key] = report;
  return {report, standing.floor};
}

void teachChallenge(World& world, peers::MessageTable& table) {
  using Target = client::PeakTargetRequest;
  table.teach<Target, 38002>(
      "peak arena challenge", [&world](peers::GameServer& server, int connection, const Target& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        PeakArenaWorld& peak = world.part<PeakArenaWorld>();
        // Carries the result out of the locked block, so the messages are sent after the lock is
        // released.
        std::optional<std::pair<client::FightReport, int>> outcome;
        {
          std::lock_guard<std::mutex> lock(peak.mutex);
          fillTower(peak);
          const int floor = peak.standings[role->id].floor;
          // The opponent must match in role id and server and stand on the role's present floor. A
          // player of another floor counts as not found.
          auto foe = std::find_if(peak.players.begin(), peak.players.end(), [&](const PeakPlayer& p) {
            return p.row.roleID == asked.roleID && p.row.serverID == asked.serverID && p.floor == floor;
          });
          // A challenge as the very first question starts the season too, through secondsLeft.
          if (secondsLeft(peak) > 0 && foe != peak.players.end()) outcome = fight(peak, *role, *foe);
        }
        if (!outcome) return;  // a refused challenge: nothing follows
        server.send(connection, fightreport::reportMessage(outcome->first, 38004));
        // Follows the report after each fight, also when the floor has not changed.
        server.send(connection, client::PeakFloorPush{0, static_cast<std::int8_t>(outcome->second)});
      });
}

}  // namespace

DEVSERVER_TEACHES(teachPeakArena);
// Four of the questions share the request type Ask, so the message number selects the handler.
void teachPeakArena(World& world, peers::MessageTable& table) {
  using Ask = client::PeakArenaAskRequest;
  table.teach<Ask, 38008>("peak arena state",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            // The season is the same for everyone, so it is enough that a role has
                            // entered.
                            if (!world.entered(connection)) return;
                            PeakArenaWorld& peak = world.part<PeakArenaWorld>();
                            std::lock_guard<std::mutex> lock(peak.mutex);
                            server.send(connection, client::PeakArenaStateRecord{secondsLeft(peak)});
                          });
  table.teach<Ask, 38001>("peak arena floor",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            PeakArenaWorld& peak = world.part<PeakArenaWorld>();
                            std::lock_guard<std::mutex> lock(peak.mutex);
                            fillTower(peak);
                            server.send(connection, floorOf(peak, role->id));
                          });
  table.teach<Ask, 38003>("peak arena ranking",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            PeakArenaWorld& peak = world.part<PeakArenaWorld>();
                            std::lock_guard<std::mutex> lock(peak.mutex);
                            fillTower(peak);
                            server.send(connection, rankOf(peak, *role));
                          });
  table.teach<Ask, 38005>("peak arena log", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    PeakArenaWorld& peak = world.part<PeakArenaWorld>();
    std::lock_guard<std::mutex> lock(peak.mutex);
    // Needs no tower, as the log belongs to the standing. A role without fights gets an empty log.
    server.send(connection, client::PeakLogRecord{peak.standings[role->id].log});
  });
  using Replay = client::PeakReplayRequest;
  table.teach<Replay>("peak arena replay",
                      [&world](peers::GameServer& server, int connection, const Replay& asked) {
                        if (!world.entered(connection)) return;
                        PeakArenaWorld& peak = world.part<PeakArenaWorld>();
                        std::optional<client::FightReport> report;
                        {
                          std::lock_guard<std::mutex> lock(peak.mutex);
                          auto found = peak.reports.find(asked.key);
                          // Copied under the lock, as a later fight may erase the stored report.
                          // An unknown or dropped key gets no answer.
                          if (found != peak.reports.end()) report = found->second;
                        }
                        // The same message number as a live challenge, but no floor push follows.
                        if (report) server.send(connection, fightreport::reportMessage(*report, 38004));
                      });
  teachChallenge(world, table);
}

}  // namespace devserver
