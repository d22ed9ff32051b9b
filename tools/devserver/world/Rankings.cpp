// The rankings of the demo world: the server's other players, and the role
// entered on the connection among them, in every kind.

#include <algorithm>
#include <memory>

#include "client/modules/rank/RankRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The server's players (and the asking role) best first by `better`.
std::vector<OtherPlayer> ranked(const RoleWorld& roles, const std::optional<DemoRole>& own, int job,
                                bool byLevel) {
  // Works on a copy, so adding the asking role, filtering and sorting leave the shared list
  // untouched. The caller must hold the mutex of the roles while the copy is made.
  std::vector<OtherPlayer> players = roles.players;
  if (own) {
    // The asking role has no stored fight value, so one is derived from its level: level 10 gives
    // 1200 + 1500 = 2700.
    players.push_back(
        {own->id, own->name, own->job, own->turn, own->level, 1200 + own->level * 150, 3, 2, "凌霄殿", 0});
  }
  // Job 0 means no filter; otherwise the asking role is dropped as well when its job differs.
  if (job != 0) std::erase_if(players, [job](const OtherPlayer& p) { return p.job != job; });
  // Stable, so equal players keep their stored order and the asking role, appended last, comes
  // after those it ties with.
  std::stable_sort(players.begin(), players.end(), [byLevel](const OtherPlayer& a, const OtherPlayer& b) {
    // Turn outweighs level as long as levels stay below 100: turn 2 level 5 counts 205 and beats
    // turn 1 level 99 with 199.
    if (byLevel) return a.turn * 100 + a.turnLv > b.turn * 100 + b.turnLv;
    return a.fight > b.fight;
  });
  return players;
}

// Shared by the fight and arena rankings. The place is narrowed to 8 bits, so it holds places up
// to 127.
client::RankFightNumVo fightRow(const OtherPlayer& player, int place) {
  return {static_cast<std::int8_t>(place),
          player.id,
          kDemoServerId,
          kDemoPlatformId,
          player.name,
          player.fight,
          static_cast<std::int8_t>(player.turn),
          static_cast<std::int16_t>(player.turnLv),
          static_cast<std::int8_t>(player.job),
          player.guild};
}

}  // namespace

DEVSERVER_TEACHES(teachRankings);
void teachRankings(World& world, peers::MessageTable& table) {
  // The handlers keep these pointers by value and use them at every request, so the world must
  // outlive the message table's use.
  World* login = &world;
  RoleWorld* roles = &world.part<RoleWorld>();
  table.teach<client::RankAsk, 23001>(
      "ranking leaders", [login, roles](peers::GameServer& server, int connection, const client::RankAsk&) {
        // May be empty: a connection without an entered role still gets the leaders, just without
        // a row of its own. It is asked for before the roles' mutex is taken, here and in the
        // handlers below.
        auto own = login->entered(connection);
        std::lock_guard lock(roles->mutex);
        client::RankAllListRecord leaders;
        auto leader = [&](int type, const OtherPlayer& p, int num) {
          leaders.rows.push_back({static_cast<std::int8_t>(type), p.id, kDemoServerId, kDemoPlatformId,
                                  static_cast<std::int8_t>(p.job), type == 6 ? p.guild : p.name, num});
        };
        // Sent out of kind order: the client sorts them.
        for (int type : {7, 1, 6, 2, 5, 3, 4}) {
          // Kinds 2, 3 and 4 are the leaders of jobs 1, 2 and 3; the others look at all jobs. Kind
          // 6 takes the strongest player too, but shows that player's guild in place of the name.
          int job = type >= 2 && type <= 4 ? type - 1 : 0;
          std::vector<OtherPlayer> list = ranked(*roles, own, job, type == 7);
          // A job without players has no leader, so its row is left out, and front() below needs a
          // non-empty list.
          if (list.empty()) continue;
          const OtherPlayer& best = list.front();
          // Kind 7 reports the same combined number it was sorted by, such as 205 for turn 2 level
          // 5; the rest report the fight value.
          leader(type, best, type == 7 ? best.turn * 100 + best.turnLv : best.fight);
        }
        server.send(connection, leaders);
      });
  table.teach<client::RankJobRequest>(
      "fight ranking",
      [login, roles](peers::GameServer& server, int connection, const client::RankJobRequest& asked) {
        // Jobs outside 0 to 3 get no answer at all; 0 asks for everyone.
        if (asked.job < 0 || asked.job > 3) return;
        auto own = login->entered(connection);
        std::lock_guard lock(roles->mutex);
        client::RankFightNumListRecord answer;
        answer.job = asked.job;
        // Places are given while the list still runs best first, so each row keeps its right place
        // through the reversal below.
        int place = 1;
        for (const OtherPlayer& player : ranked(*roles, own, asked.job, false))
          answer.rows.push_back(fightRow(player, place++));
        // Sent last place first: the client sorts by place.
        std::reverse(answer.rows.begin(), answer.rows.end());
        server.send(connection, answer);
      });
  table.teach<client::RankAsk, 23003>(
      "arena ranking", [login, roles](peers::GameServer& server, int connection, const client::RankAsk&) {
        auto own = login->entered(connection);
        std::lock_guard lock(roles->mutex);
        client::RankGameListRecord answer;
        int place = 1;
        // Uses the fight order over all jobs, so these rows match those of the fight ranking for
        // job 0, only sent first place first.
        for (const OtherPlayer& player : ranked(*roles, own, 0, false))
          answer.rows.push_back(fightRow(player, place++));
        server.send(connection, answer);
      });
  table.teach<client::RankAsk, 23004>("guild ranking",
                                      [](peers::GameServer& server, int connection, const client::RankAsk&) {
                                        client::RankGuildListRecord answer;
                                        // Fixed rows that do not follow the players or the asking
                                        // role, hence no lock and no lookup.
                                        answer.rows = {{1, "凌霄殿", 5, 1, "霸刀", 2458000},
                                                       {2, "蓬莱阁", 4, 3, "紫霞", 1730000},
                                                       {3, "昆仑", 3, 3, "清歌", 990000}};
                                        server.send(connection, answer);
                                      });
  table.teach<client::RankAsk, 23005>(
      "level ranking", [login, roles](peers::GameServer& server, int connection, const client::RankAsk&) {
        auto own = login->entered(connection);
        std::lock_guard lock(roles->mutex);
        client::RankExpListRecord answer;
        int place = 1;
        // The last argument switches the sort to turn and level; fight values play no part, even
        // between equals.
        for (const OtherPlayer& p : ranked(*roles, own, 0, true)) {
          answer.rows.push_back({static_cast<std::int8_t>(place++), p.id, kDemoServerId, kDemoPlatformId,
                                 p.name, static_cast<std::int8_t>(p.turn),
                                 static_cast<std::int16_t>(p.turnLv), static_cast<std::int8_t>(p.job),
                                 p.guild});
        }
        server.send(connection, answer);
      });
}

}  // namespace devserver
