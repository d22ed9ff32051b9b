// The team battle on the demo world: during the preparation a role joins the
// smallest team of the other players, or creates its own for 500 diamonds and
// leads it (kicking costs 200); when the matching ends the teams are drawn in
// pairs (an odd team out has a bye) and each round's winners, by power with a
// seeded draw, meet in the next until one is left. Then a new tournament
// begins with the other players' teams.

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

#include "client/modules/teamBattle/BattleRecords.h"
#include "tools/devserver/world/BattleWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Runs a repeating tournament that moves only when a client message arrives. Each handler goes
// through withBattle, which takes the entered role, locks the shared BattleWorld and calls advance
// to bring teams and bracket up to the clock before the handler's own code runs. Joining,
// creating, leaving and kicking go through act as well, which lets them change teams only during
// the preparation. The whole bracket is drawn in one go, and currentRound then decides how much of
// it a client may see. Diamonds are taken by charge after act has released the battle lock.
int elapsed(const BattleWorld& battle) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::seconds>(BattleClock::now() - battle.cycleStart).count());
}

// Takes a tenth of the player's fight, so 90000 enters the battle as 9000.
BattleMemberState memberOf(const OtherPlayer& player) {
  return {player.id, player.name, player.job, player.turn, player.turnLv, player.fight / 10};
}

// An entered role's fight is worked out from its level alone: level 85 gives 1200 + 85 * 150 =
// 13950. It is a snapshot, so a later level change does not alter a team already joined.
BattleMemberState memberOf(const DemoRole& role) {
  return {role.id, role.name, role.job, role.turn, role.level, 1200 + role.level * 150};
}

// The other players' teams of a new tournament: two players to a team, the first leading.
void formTeams(BattleWorld& battle, const std::vector<OtherPlayer>& players) {
  // Entered roles lose their places here too; they have to join or create again in each
  // tournament.
  battle.teams.clear();
  battle.pairings.clear();
  battle.drawn = false;
  battle.rounds = 0;
  // Stopping at i + 1 leaves out an odd last player: five players give two teams.
  for (std::size_t i = 0; i + 1 < players.size(); i += 2) {
    // nextTeamId is not set back between tournaments, so an id from an earlier one cannot name a
    // new team.
    BattleTeamState team{
        battle.nextTeamId++, players[i].id, {memberOf(players[i]), memberOf(players[i + 1])}};
    battle.teams[team.id] = team;
  }
}

// The pairings of one round among `teams` (a lone last team has a bye); the winners in order.
std::vector<int> drawRound(BattleWorld& battle, int round, std::vector<int> teams) {
  std::vector<int> winners;
  for (std::size_t i = 0; i < teams.size(); i += 2) {
    // References into a std::map stay valid when other elements are added, so `one` can be held
    // while `two` is looked up.
    const BattleTeamState& one = battle.teams[teams[i]];
    client::BattlePairingVo pairing;
    pairing.round = static_cast<std::int16_t>(round);
    pairing.team_id1 = one.id;
    // The pairing shows the leader's name, as the leader is the first member.
    pairing.team_name1 = one.members.empty() ? "" : one.members.front().name;
    if (i + 1 == teams.size()) {
      // A bye counts as a win for the first side; the second side keeps the defaults of the
      // pairing.
      pairing.result1 = 1;
      winners.push_back(one.id);
    } else {
      const BattleTeamState& two = battle.teams[teams[i + 1]];
      pairing.team_id2 = two.id;
      pairing.team_name2 = two.members.empty() ? "" : two.members.front().name;
      // Luck reaches up to the average power of both teams, and at least 1 so that the range is
      // never empty. With powers 5000 and 3000 each side adds 0 to 4000, so the weaker team can
      // reach 7000 and beat a first team that drew less than 2000.
      std::uniform_int_distribution<int> luck(0, std::max(1, (one.power() + two.power()) / 2));
      // A tie goes to the first team, so exactly one side wins and the number of teams shrinks
      // each round.
      const bool firstWins = one.power() + luck(battle.random) >= two.power() + luck(battle.random);
      pairing.result1 = firstWins ? 1 : 0;
      pairing.result2 = firstWins ? 0 : 1;
      winners.push_back(firstWins ? one.id : two.id);
    }
    battle.pairings.push_back(pairing);
  }
  return winners;
}

void drawBracket(BattleWorld& battle) {
  battle.drawn = true;
  // The map hands out the ids in ascending order, so the shuffle starts from a fixed order and its
  // result depends only on the teams and the state of the seeded source.
  std::vector<int> teams;
  for (const auto& [id, team] : battle.teams) {
    if (!team.members.empty()) teams.push_back(id);
  }
  std::shuffle(teams.begin(), teams.end(), battle.random);
  int round = 0;
  // The body runs at least once, so a drawn bracket has at least one round even with a single
  // team, which then just gets a bye. Five teams go 5, 3, 2, 1 and make three rounds.
  do {
    teams = drawRound(battle, ++round, teams);
  } while (teams.size() > 1);
  battle.rounds = round;
}

// Moves the tournament to now: draws the bracket once the matching is over, starts the next one after the
// last round has been shown.
void advance(BattleWorld& battle, const std::vector<OtherPlayer>& players) {
  if (battle.teams.empty()) formTeams(battle, players);
  const int t = elapsed(battle);
  // The draw comes 60 s into the cycle, 40 of preparation and 20 of matching. It has to come
  // before `end` is worked out, because it sets the number of rounds.
  if (!battle.drawn && t >= BattleWorld::kPrepareSeconds + BattleWorld::kMatchingSeconds) drawBracket(battle);
  // With three rounds the cycle ends at 40 + 20 + 3 * 21 + 60 = 183 s.
  const int end = BattleWorld::kPrepareSeconds + BattleWorld::kMatchingSeconds +
                  battle.rounds * BattleWorld::kRoundSeconds + BattleWorld::kShowLastSeconds;
  // After a long time without messages, one call can both draw the old bracket and replace it with
  // a new tournament.
  if (battle.drawn && t >= end) {
    // The new cycle counts from the message that noticed the end, not from the moment the old one
    // ran out.
    battle.cycleStart = BattleClock::now();
    formTeams(battle, players);
  }
}

int currentRound(const BattleWorld& battle) {
  // Round 0 means not drawn yet. It also keeps the clamp below from running while `rounds` is 0,
  // which would put its upper bound under its lower one.
  if (!battle.drawn) return 0;
  const int t = elapsed(battle) - BattleWorld::kPrepareSeconds - BattleWorld::kMatchingSeconds;
  // Counted from the draw, seconds 0 to 20 are round 1 and second 21 starts round 2. The clamp
  // holds the last round while the final result is shown.
  return std::clamp(t / BattleWorld::kRoundSeconds + 1, 1, battle.rounds);
}

// The pointer leads into battle.teams, so use it only under the battle lock and before formTeams
// clears the map.
BattleTeamState* teamOf(BattleWorld& battle, int roleId) {
  for (auto& [id, team] : battle.teams) {
    for (const BattleMemberState& member : team.members) {
      if (member.id == roleId) return &team;
    }
  }
  return nullptr;
}

bool preparing(const BattleWorld& battle) { return elapsed(battle) < BattleWorld::kPrepareSeconds; }

// Runs `answer` with the entered role and the battle part locked, the tournament moved to now.
template <class Answer>
void withBattle(World& world, int connection, Answer answer) {
  // Without an entered role `answer` is not run, so handlers that send from inside it stay silent.
  std::optional<DemoRole> role = world.entered(connection);
  if (!role) return;
  std::vector<OtherPlayer> players;
  {
    std::lock_guard lock(world.part<RoleWorld>().mutex);
    // The players are copied so that the role lock is released before the battle lock is taken;
    // the two are not held together here.
    players = world.part<RoleWorld>().players;
  }
  BattleWorld& battle = world.part<BattleWorld>();
  std::lock_guard lock(battle.mutex);
  advance(battle, players);
  // `answer` runs with battle.mutex held. It must not call withBattle or act again, since the
  // mutex is not recursive.
  answer(*role, battle);
}

client::BattleStateRecord stateOf(BattleWorld& battle, const DemoRole& role) {
  client::BattleStateRecord record;
  // Seconds left to join: 25 when 15 s have passed, and 0 from the end of the preparation on.
  record.times = std::max(0, BattleWorld::kPrepareSeconds - elapsed(battle));
  if (const BattleTeamState* team = teamOf(battle, role.id)) {
    record.state = 2;
    record.team_id = team->id;
    record.is_leader = team->leaderId == role.id ? 1 : 0;
  }
  record.round = static_cast<std::int16_t>(currentRound(battle));
  for (const client::BattlePairingVo& pairing : battle.pairings) {
    // Only the pairings of the current round go out. Before the draw there are none, so the list
    // is empty.
    if (pairing.round == record.round) record.info.push_back(pairing);
  }
  return record;
}

// The result of an action taken in the preparation: 0 outside it.
template <class Action>
std::int8_t act(World& world, int connection, Action action) {
  int result = 0;
  withBattle(world, connection, [&](const DemoRole& role, BattleWorld& battle) {
    // The phase is checked under the same lock as the action, after advance, so a new tournament's
    // preparation already counts.
    if (preparing(battle)) result = action(role, battle);
  });
  return static_cast<std::int8_t>(result);
}

void charge(World& world, peers::GameServer& server, int connection, int price) {
  if (auto paid = changeEnteredRole(world, connection, [price](DemoRole& role) { role.golds -= price; }))
    server.send(connection, currencyPush(world, *paid));
}

void teachStateAndJoin(World& world, peers::MessageTable& table) {
  using Ask = client::BattleAskRequest;
  table.teach<Ask, 25001>("team battle state",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            withBattle(world, connection, [&](const DemoRole& role, BattleWorld& battle) {
                              server.send(connection, stateOf(battle, role));
                            });
                          });
  table.teach<Ask, 25002>(
      "team battle join", [&world](peers::GameServer& server, int connection, const Ask&) {
        const std::int8_t result = act(world, connection, [](const DemoRole& role, BattleWorld& battle) {
          if (teamOf(battle, role.id) != nullptr) return 0;
          BattleTeamState* smallest = nullptr;
          // Looks through every team with a free place, created ones included. The strict
          // comparison keeps the first of equals, so with sizes 3, 2, 2 the second team is taken.
          for (auto& [id, team] : battle.teams) {
            if (team.members.size() < BattleWorld::kTeamSize &&
                (smallest == nullptr || team.members.size() < smallest->members.size()))
              smallest = &team;
          }
          if (smallest == nullptr) return 0;
          smallest->members.push_back(memberOf(role));
          return 1;
        });
        server.send<25002>(connection, client::BattleResultRecord{result});
      });
  table.teach<Ask, 25003>(
      "team battle cancel", [&world](peers::GameServer& server, int connection, const Ask&) {
        // Joining places a role at once, so there is never a search to cancel.
        const std::int8_t result = act(world, connection, [](const DemoRole&, BattleWorld&) { return 0; });
        server.send<25003>(connection, client::BattleResultRecord{result});
      });
}

void teachCreateAndLeave(World& world, peers::MessageTable& table) {
  using Ask = client::BattleAskRequest;
  table.teach<Ask, 25004>(
      "team battle create", [&world](peers::GameServer& server, int connection, const Ask&) {
        // Answers 1 for a created team, 2 for too few diamonds, and 0 when the role already has a
        // team or the preparation is over.
        const std::int8_t result = act(world, connection, [](const DemoRole& role, BattleWorld& battle) {
          if (teamOf(battle, role.id) != nullptr) return 0;
          if (role.golds < BattleWorld::kCreatePrice) return 2;
          BattleTeamState team{battle.nextTeamId++, role.id, {memberOf(role)}};
          // A follower of the world joins the new team at once.
          team.members.push_back({5000 + role.id, "随从" + std::to_string(role.id % 100), 2, 0, 70, 9000});
          battle.teams[team.id] = team;
          return 1;
        });
        // Runs outside the battle lock and before the answer, so the currency push is sent ahead
        // of the result.
        if (result == 1) charge(world, server, connection, BattleWorld::kCreatePrice);
        server.send(connection, client::BattleCreateAnswer{result, 0});
      });
  table.teach<Ask, 25005>(
      "team battle leave", [&world](peers::GameServer& server, int connection, const Ask&) {
        const std::int8_t result = act(world, connection, [](const DemoRole& role, BattleWorld& battle) {
          BattleTeamState* team = teamOf(battle, role.id);
          // A leader cannot leave, which keeps a leader at the front of each team and no team
          // empty.
          if (team == nullptr || team->leaderId == role.id) return 0;
          std::erase_if(team->members, [&](const BattleMemberState& member) { return member.id == role.id; });
          return 1;
        });
        server.send<25005>(connection, client::BattleResultRecord{result});
      });
}

void teachTeams(World& world, peers::MessageTable& table) {
  table.teach<client::BattleTeamRequest>(
      "team battle members",
      [&world](peers::GameServer& server, int connection, const client::BattleTeamRequest& asked) {
        withBattle(world, connection, [&](const DemoRole&, BattleWorld& battle) {
          client::BattleTeamAnswer answer;
          auto found = battle.teams.find(asked.team_id);
          // Also reached with an id from an earlier tournament, as its teams are gone.
          if (found == battle.teams.end()) {
            answer.result = 4;
            server.send(connection, answer);
            return;
          }
          answer.result = 1;
          answer.fight_num = found->second.power();
          for (const BattleMemberState& member : found->second.members) {
            client::BattleMemberRow row;
            row.id = member.id;
            row.server_id = kDemoServerId;
            row.plat_id = kDemoPlatformId;
            row.turn = static_cast<std::int8_t>(member.turn);
            row.turn_lv = static_cast<std::int16_t>(member.turnLv);
            row.job = static_cast<std::int8_t>(member.job);
            row.name = member.name;
            row.fight_num = member.fight;
            row.is_leader = member.id == found->second.leaderId ? 1 : 0;
            // Three skill ids follow from the job: job 2 gives 20101, 20102 and 20103.
            for (int kind = 1; kind <= 3; ++kind)
              row.skill.push_back({static_cast<std::uint16_t>(member.job * 10000 + 100 + kind)});
            answer.members.push_back(row);
          }
          server.send(connection, answer);
        });
      });
  table.teach<client::BattleKickRequest>("team battle kick", [&world](
                                                                 peers::GameServer& server, int connection,
                                                                 const client::BattleKickRequest& asked) {
    const std::int8_t result = act(world, connection, [&](const DemoRole& role, BattleWorld& battle) {
      BattleTeamState* team = teamOf(battle, role.id);
      // The checks run in order: 3 for a role that leads no team, 2 for too few diamonds, then 0
      // for kicking oneself, which would leave the team without its leader.
      if (team == nullptr || team->leaderId != role.id) return 3;
      if (role.golds < BattleWorld::kKickPrice) return 2;
      if (asked.id == role.id) return 0;
      // The size before and after tells whether the asked id was in the team; a kick that removes
      // nobody gives 0 and costs nothing.
      const std::size_t before = team->members.size();
      std::erase_if(team->members, [&](const BattleMemberState& member) { return member.id == asked.id; });
      return team->members.size() < before ? 1 : 0;
    });
    if (result == 1) charge(world, server, connection, BattleWorld::kKickPrice);
    server.send<25007>(connection, client::BattleResultRecord{result});
  });
  using Ask = client::BattleAskRequest;
  table.teach<Ask, 25008>("team battle records",
                          [&world](peers::GameServer& server, int connection, const Ask&) {
                            withBattle(world, connection, [&](const DemoRole&, BattleWorld& battle) {
                              client::BattleRecordsRecord record;
                              const int round = currentRound(battle);
                              for (const client::BattlePairingVo& pairing : battle.pairings) {
                                // All rounds are stored at the draw, so later ones are held back
                                // here until their time comes.
                                if (pairing.round <= round) record.info.push_back(pairing);
                              }
                              server.send(connection, record);
                            });
                          });
}

}  // namespace

DEVSERVER_TEACHES(teachBattle);
void teachBattle(World& world, peers::MessageTable& table) {
  teachStateAndJoin(world, table);
  teachCreateAndLeave(world, table);
  teachTeams(world, table);
}

}  // namespace devserver
