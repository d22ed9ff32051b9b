// The sky-palace battle on the demo world: the battle starts 45 seconds after the first sign-up question
// of the run (the sign-up window is open until then); the state says open all day. A role signs up into
// the camp with fewer players; from the start every feed question adds one simulated fight between the
// camps (every third one the role's own, while it has revives), up to the 20 newest. Each fight keeps its
// report for replay; the ranking is by winning streak.

#include <algorithm>

#include "client/modules/tianGong/TianGongRecords.h"
#include "tools/devserver/world/DemoRole.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/TianGongWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/BattleSimulator.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using Clock = std::chrono::steady_clock;
// Counted from the first call of `secondsToStart`, not from the start of the program.
constexpr auto kUntilStart = std::chrono::seconds(45);
// Limits the stored reports as well, since `addFight` drops a report together with its feed row.
constexpr std::size_t kFeedRows = 20;
constexpr std::size_t kLogRows = 20;
// This list, the next one and `kServers` are read with the same indexes 0 to 4, in `fight` by a
// random pick and in `rankOf` by i % 5. All three must keep at least five entries.
constexpr const char* kCourt[] = {"天兵甲", "李靖", "哪吒", "二郎神", "[天]雷公"};
constexpr const char* kDemons[] = {"牛魔王", "白骨精", "黄风怪", "九头虫", "<魔>红孩儿"};
constexpr int kServers[] = {3, 15, 120, 333, 808};

// Whole seconds until the battle, with 0 meaning it has begun. The caller must hold the part's
// mutex, because the first call writes the start time.
int secondsToStart(TianGongWorld& tg) {
  const auto now = Clock::now();
  // A default time point marks a battle nobody has asked about yet. The start is set once and then
  // stays for the run.
  if (tg.start == Clock::time_point{}) tg.start = now + kUntilStart;
  // The cast drops fractions, so the last part of a second already counts as 0 and the battle
  // opens slightly before `start`. The lower limit keeps later calls at 0 instead of negative.
  return static_cast<int>(
      std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(tg.start - now).count()));
}

// A simulated fighter whose figures grow in a straight line with the level: level 60 gives 4100,
// 470 and 130, level 80 gives 5300, 610 and 170. The id picks one of three variants, used both for
// `player` and for the skill: 60001 gives 2 and skill 20101.
fightreport::SimFighter warrior(int id, const std::string& name, int serverId, int level) {
  client::FighterVo vo = fightreport::player(id, name, 500 + level * 60, 1 + id % 3);
  vo.server_id = serverId;
  vo.plat_id = 12;
  vo.turn_lv = level;
  return {vo, 50 + level * 7, 10 + level * 2, {(1 + id % 3) * 10000 + 101}};
}

// Finds a fighter's final health by replaying the report: each action that names the fighter
// overwrites the value, so the last one stands. A fighter no action names keeps its starting
// health.
int percentLeft(const client::FightReport& report, const client::FighterVo& fighter) {
  int hp = fighter.hp;
  for (const client::FightAction& action : report.reports) {
    if (action.attack.id == fighter.id) hp = action.attack.hp;
    for (const client::FightVo& target : action.defense_list)
      if (target.id == fighter.id) hp = target.hp;
  }
  // Rounded down, so 1234 of 4100 gives 30. The clamp keeps health below zero or above the maximum
  // inside 0 to 100, and a maximum of 0 gives 0 instead of a division by zero.
  return fighter.hp_max > 0 ? std::clamp(hp * 100 / fighter.hp_max, 0, 100) : 0;
}

// One fight between the camps: side 1 of camp 1, side 2 of camp 2 (the role on its own camp's side).
client::TianGongPairRow fight(TianGongWorld& tg, const DemoRole* role, int roleArmy) {
  std::uniform_int_distribution<int> pick(0, 4);
  const int a = pick(tg.random), b = pick(tg.random);
  // The camps use separate id ranges because `percentLeft` tells fighters apart by id alone. The
  // picks also set the levels, 60 to 80 in steps of 5.
  fightreport::SimFighter court = warrior(60000 + a, kCourt[a], kServers[a], 60 + a * 5);
  fightreport::SimFighter demon = warrior(61000 + b, kDemons[b], kServers[b], 60 + b * 5);
  // The role takes the place of its camp's fighter. With a null role, two simulated fighters meet
  // and `roleArmy` isn't read.
  if (role != nullptr) (roleArmy == 1 ? court : demon) = roleFighter(*role);
  client::FightReport report = fightreport::simulateBattle({court}, {demon}, tg.random);
  client::TianGongPairRow row;
  // The running number is the key that ties the feed row to its stored report.
  row.key = std::to_string(tg.nextKey++);
  // Any result other than 1 counts as a win of side 2, so exactly one side is marked as the
  // winner.
  const bool courtWon = report.rewards.result == 1;
  row.side1 = {court.vo.name, 1, 100, static_cast<std::int8_t>(percentLeft(report, report.attackers[0])),
               static_cast<std::int8_t>(courtWon ? 1 : 0)};
  row.side2 = {demon.vo.name, 2, 100, static_cast<std::int8_t>(percentLeft(report, report.defensers[0])),
               static_cast<std::int8_t>(courtWon ? 0 : 1)};
  // The report is moved away only here, after both sides have read their remaining health from it.
  tg.reports[row.key] = std::move(report);
  return row;
}

// Adds one fight to the feed and updates the standing of the asking role if it took part. The
// caller holds the mutex and calls this only once the battle has begun.
void addFight(TianGongWorld& tg, const DemoRole& role) {
  // Stays null when the role hasn't signed up or has no revives left; the fight is then between
  // simulated fighters.
  TianGongStanding* own = nullptr;
  if (auto found = tg.standings.find(role.id); found != tg.standings.end() && found->second.revives > 0)
    own = &found->second;
  // Reads the number before `fight` uses it up, so the role's own fights are those whose key is a
  // multiple of 3. The count is shared by all roles, so a role gets its fight only if it is the
  // one asking at that moment.
  const bool roleFights = own != nullptr && tg.nextKey % 3 == 0;
  client::TianGongPairRow row = fight(tg, roleFights ? &role : nullptr, own ? own->army : 0);
  if (roleFights) {
    // The role stands on side 1 for camp 1 and on side 2 otherwise, so its result must be read
    // from that side.
    const bool won = (own->army == 1 ? row.side1.result : row.side2.result) == 1;
    // A loss ends the streak but not the best one, which the ranking uses. Only a loss costs a
    // revive.
    own->streak = won ? own->streak + 1 : 0;
    own->best = std::max(own->best, own->streak);
    if (!won) --own->revives;
    own->log.push_back(row);
    // One row is added at a time, so removing the oldest one is enough to keep the limit.
    if (own->log.size() > kLogRows) own->log.erase(own->log.begin());
  }
  (row.side1.result == 1 ? tg.army1 : tg.army2) += 1;
  tg.feed.push_back(row);
  if (tg.feed.size() > kFeedRows) {
    // The report goes first, because its key is read from the row that the next line removes.
    tg.reports.erase(tg.feed.front().key);
    tg.feed.erase(tg.feed.begin());
  }
}

// Places the role among ten fixed rows with streaks from 12 down to 3. Its own place is given in
// the record's fields, not as a row, and the row numbers leave a gap for it.
client::TianGongRankRecord rankOf(TianGongWorld& tg, const DemoRole& role) {
  client::TianGongRankRecord record;
  // Looked up with `count` first, because indexing alone would create a standing and so sign the
  // role up.
  const TianGongStanding* own = tg.standings.count(role.id) ? &tg.standings[role.id] : nullptr;
  const int ownStreak = own ? own->best : 0;
  int rank = 1;
  // A role that hasn't signed up counts as placed, so its rank fields are left alone and the rows
  // are numbered 1 to 10 with no gap.
  bool placed = own == nullptr;
  for (int i = 0; i < 10; ++i) {
    const int streak = 12 - i;
    // A tie puts the role ahead. A best streak of 10 passes the rows of 12 and 11 and takes rank
    // 3, and the fixed row of 10 gets rank 4.
    if (!placed && ownStreak >= streak) {
      record.rank = static_cast<std::int16_t>(rank++);
      record.winCount = static_cast<std::int16_t>(ownStreak);
      placed = true;
    }
    const bool court = i % 2 == 0;
    record.rows.push_back(
        {static_cast<std::int8_t>(rank++), 62000 + i, static_cast<std::int16_t>(kServers[i % 5]), 12,
         static_cast<std::int8_t>(i < 4 ? 1 : 0), static_cast<std::int16_t>(40 + i * 3),
         static_cast<std::int8_t>(1 + i % 3), 50000 - i * 2500, static_cast<std::int16_t>(streak),
         court ? kCourt[i % 5] : kDemons[i % 5], court ? "凌霄殿" : ""});
  }
  // The best streak is below that of the last row, so after ten rows the role gets rank 11.
  if (!placed) {
    record.rank = static_cast<std::int16_t>(rank);
    record.winCount = static_cast<std::int16_t>(ownStreak);
  }
  return record;
}

}  // namespace

DEVSERVER_TEACHES(teachTianGong);
// The handlers answer nothing without an entered role. All but the state, which is a constant,
// take the part's mutex, because the standings, feed, reports and random source are shared by all
// connections.
void teachTianGong(World& world, peers::MessageTable& table) {
  using Ask = client::TianGongAskRequest;
  table.teach<Ask, 38100>("sky palace state",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            if (!world.entered(connection)) return;
                            server.send(connection, client::TianGongStatusRecord{1});
                          });
  table.teach<Ask, 38101>("sky palace sign-up state",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            TianGongWorld& tg = world.part<TianGongWorld>();
                            std::lock_guard<std::mutex> lock(tg.mutex);
                            // Read with `count`, so that asking about the sign-up doesn't create a
                            // standing.
                            const std::int8_t joined = tg.standings.count(role->id) != 0 ? 1 : 0;
                            server.send(connection, client::TianGongJoinRecord{joined, secondsToStart(tg)});
                          });
  table.teach<Ask, 38102>("sky palace sign-up",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            TianGongWorld& tg = world.part<TianGongWorld>();
                            // The answer codes: 1 signed up, 2 signed up before, 3 too late.
                            std::int8_t result = 1;
                            {
                              std::lock_guard<std::mutex> lock(tg.mutex);
                              // Tested before the earlier sign-up, so a role that already joined
                              // also gets 3 once the battle has begun. This call can also be the
                              // one that sets the start time.
                              if (secondsToStart(tg) == 0) {
                                result = 3;
                              } else if (tg.standings.count(role->id) != 0) {
                                result = 2;
                              } else {
                                // Indexing creates the standing, and its presence in the map is
                                // what the other handlers take as being signed up.
                                TianGongStanding& standing = tg.standings[role->id];
                                // With equal numbers the role joins camp 1.
                                standing.army = tg.army1 <= tg.army2 ? 1 : 2;
                                (standing.army == 1 ? tg.army1 : tg.army2) += 1;
                              }
                            }
                            server.send(connection, client::TianGongResultRecord{result});
                          });
  table.teach<Ask, 38103>("sky palace feed", [&world](peers::GameServer& server, int connection, const Ask&) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    TianGongWorld& tg = world.part<TianGongWorld>();
    std::lock_guard<std::mutex> lock(tg.mutex);
    // Fights come from questions, not from time: each feed question after the start adds one,
    // whoever asks and whether or not that role signed up.
    if (secondsToStart(tg) == 0) addFight(tg, *role);
    // Copied after the fight above, so the answer already holds its outcome. A role without a
    // standing gets a temporary one, which isn't stored and so doesn't sign it up.
    const TianGongStanding standing =
        tg.standings.count(role->id) ? tg.standings[role->id] : TianGongStanding{0, 0};
    client::TianGongFeedRecord feed;
    feed.reviveCount = static_cast<std::int8_t>(standing.revives);
    feed.army = static_cast<std::int8_t>(standing.army);
    feed.winCount = static_cast<std::int16_t>(standing.streak);
    feed.maxCount = static_cast<std::int16_t>(standing.best);
    feed.army1Count = static_cast<std::int16_t>(tg.army1);
    feed.army2Count = static_cast<std::int16_t>(tg.army2);
    // Oldest first, as new fights are added at the end.
    feed.pairs = tg.feed;
    server.send(connection, feed);
  });
  using Replay = client::TianGongReplayRequest;
  table.teach<Replay>("sky palace replay",
                      [&world](peers::GameServer& server, int connection, const Replay& asked) {
                        if (!world.entered(connection)) return;
                        TianGongWorld& tg = world.part<TianGongWorld>();
                        // Copied under the lock and sent after it is released, since a feed
                        // question on another connection may drop the stored report meanwhile.
                        std::optional<client::FightReport> report;
                        {
                          std::lock_guard<std::mutex> lock(tg.mutex);
                          if (auto found = tg.reports.find(asked.key); found != tg.reports.end())
                            report = found->second;
                        }
                        // An unknown key, or one whose fight has already left the feed, gets no
                        // answer.
                        if (report) server.send(connection, fightreport::reportMessage(*report, 38104));
                      });
  table.teach<Ask, 38105>("sky palace own log",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            TianGongWorld& tg = world.part<TianGongWorld>();
                            std::lock_guard<std::mutex> lock(tg.mutex);
                            client::TianGongLogRecord log;
                            // A role that hasn't signed up gets an empty log.
                            if (auto found = tg.standings.find(role->id); found != tg.standings.end())
                              log.pairs = found->second.log;
                            server.send(connection, log);
                          });
  table.teach<Ask, 38106>("sky palace ranking",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            TianGongWorld& tg = world.part<TianGongWorld>();
                            std::lock_guard<std::mutex> lock(tg.mutex);
                            server.send(connection, rankOf(tg, *role));
                          });
}

}  // namespace devserver
