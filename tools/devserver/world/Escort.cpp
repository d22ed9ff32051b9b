// The escort of goods on the demo world: the other players keep ships on the
// route, a role starts its own (a price by grade, four a day), robs ships
// under way in a simulated fight (at most two robberies a ship, ten a role)
// and fights off the robbers of its friends' ships; robberies and rescues are
// written into the records of both sides' roles that the world holds.

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <set>

#include "client/modules/escortGoods/EscortGoodsRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/EscortWorld.h"
#include "tools/devserver/world/FightWorld.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Indexed by grade minus 1, so grade 1 is free and grade 3 costs 50 diamonds. The start request
// clamps the grade to 1 to 3 before reading here.
constexpr int kPrices[] = {0, 20, 50};
// Compared with the role's level alone, its turn not counted; a lower level is refused with code
// 4.
constexpr int kLevelGate = 60;
// The order matters: index 0 is the goods that start type 1 carries and that amountOf scales
// differently, while indexes 1 to 4 are the draw for start type 2. The random ranges below repeat
// these bounds as plain numbers, so a change in length has to reach them too.
constexpr int kGoodsIds[] = {1000, 1010, 1011, 1012, 1013};

// Wall-clock time for the records and rescue requests sent to the client. Trips, cool-downs and
// expiries are measured with EscortClock instead, so the two must not be mixed.
std::int32_t nowSeconds() {
  return static_cast<std::int32_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count());
}

// Whole seconds left of the trip, never below 0. Zero is the sign of arrival that moveShips acts
// on.
int secondsLeft(const EscortShipState& ship, EscortClock::time_point now) {
  const auto gone = std::chrono::duration_cast<std::chrono::seconds>(now - ship.setOut).count();
  return std::max(0, EscortWorld::kTripSeconds - static_cast<int>(gone));
}

// Goods 1000 at grade 3 gives 60000, any other goods at grade 3 gives 30.
int amountOf(int goodsId, int grade) { return goodsId == 1000 ? 20000 * grade : 10 * grade; }

// The other players' ships, set out at seeded times so that they stand all along the route.
void seedShips(const std::vector<OtherPlayer>& players, EscortWorld& escort) {
  // Seeds only an empty route. Later calls leave the ships and their robberies as they are; with
  // no players to seed from, the next call tries again.
  if (!escort.ships.empty()) return;
  const auto now = EscortClock::now();
  for (const OtherPlayer& player : players) {
    EscortShipState ship;
    ship.ownerId = player.id;
    ship.ownerName = player.name;
    ship.job = player.job;
    // Turn and level packed into one number: turn 2, level 35 becomes 235. otherFighter takes it
    // apart again, so both have to use the same factor.
    ship.level = player.turn * 100 + player.turnLv;
    ship.fight = std::min(player.fight, 60000);
    // The goods, the grade and the departure draw from the shared random source in this order.
    // Adding or moving a draw changes what the later ones give.
    ship.goodsId = kGoodsIds[std::uniform_int_distribution<int>(0, 4)(escort.random)];
    ship.grade = std::uniform_int_distribution<int>(1, 3)(escort.random);
    ship.setOut = now - std::chrono::seconds(std::uniform_int_distribution<int>(60, 3300)(escort.random));
    // The last ship of the route has taken both its robberies already.
    ship.robberies = &player == &players.back() ? 2 : 0;
    escort.ships.push_back(ship);
  }
}

// Another player's ship that arrived sets out again; a role's own arrived ship leaves the route and
// ends its trip in the owner's records.
void moveShips(EscortWorld& escort, EscortClock::time_point now, const std::set<int>& roleIds) {
  // The iterator is advanced by hand in each branch because erase already returns the next ship.
  for (auto it = escort.ships.begin(); it != escort.ships.end();) {
    if (secondsLeft(*it, now) > 0) {
      ++it;
      continue;
    }
    if (roleIds.count(it->ownerId) != 0) {
      // Written before the erase, since the text is built from the ship that goes away. Goods 1000
      // at grade 2 ends in 40000.
      escort.roles[it->ownerId].records.push_back(
          {nowSeconds(), 2, "金币*" + std::to_string(amountOf(it->goodsId, it->grade))});
      it = escort.ships.erase(it);
      continue;
    }
    // The new trip starts from the moment of this call, not from the actual arrival, and can be
    // robbed twice again.
    it->setOut = now;
    it->robberies = 0;
    it->robber.clear();
    ++it;
  }
}

// The role's escort state, made on first use. Runs under the escort part's lock, which withEscort
// holds.
EscortRoleState& stateOf(EscortWorld& escort, const DemoRole& role, EscortClock::time_point now) {
  EscortRoleState& state = escort.roles[role.id];
  // A flag rather than a check for empty lists, so that a rescue request the role has dealt with
  // does not come back.
  if (!state.seeded) {
    state.seeded = true;
    // Added oldest first, as all records are: the records answer walks the list from its end to
    // show the newest first.
    state.records.push_back({nowSeconds() - 3600, 3, "灵犀"});
    state.records.push_back({nowSeconds() - 3000, 4, "灵犀"});
    state.records.push_back({nowSeconds() - 1800, 5, "紫霞"});
    state.rescues.push_back({2002, "灵犀", 2, 188, nowSeconds() - 60, now + std::chrono::seconds(900)});
    // Expires at the very moment it is made, so a rescue of this friend is refused with code 12,
    // while the one above stands for 900 seconds.
    state.rescues.push_back({2006, "清歌", 3, 90, nowSeconds() - 1200, now});
  }
  return state;
}

// The first ship of the owner, or null when none is on the route. The pointer goes into
// escort.ships: use it only under the escort lock and not after ships are added or erased.
EscortShipState* shipOf(EscortWorld& escort, int ownerId) {
  for (EscortShipState& ship : escort.ships) {
    if (ship.ownerId == ownerId) return &ship;
  }
  return nullptr;
}

// Builds a fighter from a ship's packed level. Level 235 gives turn 2 and level 35, while the
// strength numbers use the whole 235, here 300 + 235 x 60 = 14400. They stop growing at 300.
fightreport::SimFighter otherFighter(int id, const std::string& name, int job, int level) {
  client::FighterVo vo = fightreport::player(id, name, 300 + std::min(level, 300) * 60, job);
  vo.server_id = kDemoServerId;
  vo.plat_id = kDemoPlatformId;
  vo.turn_lv = level % 100;
  vo.turn = level / 100;
  return {vo, 45 + std::min(level, 300) * 7, 10 + std::min(level, 300) * 2, {job * 10000 + 101}};
}

// Simulates the role and its pet against one foe. The fight part's lock guards its random source;
// rob and rescue call this after the escort lock is released, so a simulation does not hold up the
// route.
client::FightReport fight(World& world, const DemoRole& role, const fightreport::SimFighter& foe) {
  FightWorld& fights = world.part<FightWorld>();
  std::lock_guard lock(fights.mutex);
  return fightreport::simulateBattle({roleFighter(role), petFighter(role)}, {foe}, fights.random);
}

void sendFight(peers::GameServer& server, int connection, const client::FightReport& report,
               const std::string& name1, const std::string& name2) {
  // Result 1 in the report means that the first side, the role's, has won.
  const int result =
      report.rewards.result == 1 ? client::EscortFightHead::kWon : client::EscortFightHead::kLost;
  // The client gets head, report and names in one message, so the writes must keep this order. A
  // refusal is the head alone, with the code in place of won or lost.
  platform::MessageWriter answer =
      platform::recordMessage(client::EscortFightHead{static_cast<std::int8_t>(result)});
  fightreport::writeReport(answer, report);
  platform::writeRecord(answer, client::EscortFightNames{name1, name2});
  server.send(connection, answer);
}

// Copies the ids so that the world's lock is released again before the escort lock is taken.
std::set<int> enteredRoleIds(World& world) {
  std::set<int> ids;
  std::lock_guard lock(world.mutex);
  for (const auto& [connection, role] : world.enteredByConnection) ids.insert(role.id);
  return ids;
}

// Runs `answer` with the entered role and the escort part locked, the route moved to now.
template <class Answer>
void withEscort(World& world, int connection, Answer answer) {
  // A copy of the role: changes made to it in `answer` would be lost, so payment goes through
  // changeEnteredRole.
  std::optional<DemoRole> role = world.entered(connection);
  // Without an entered role `answer` does not run. Callers that send from inside it then send
  // nothing, and those that send afterwards see their starting values.
  if (!role) return;
  const std::set<int> roleIds = enteredRoleIds(world);
  std::vector<OtherPlayer> players;
  {
    // The world's, the role part's and the escort's locks are taken one after the other, none
    // inside another. Only the escort lock is held while `answer` runs, so `answer` must not call
    // withEscort again.
    std::lock_guard lock(world.part<RoleWorld>().mutex);
    players = world.part<RoleWorld>().players;
  }
  EscortWorld& escort = world.part<EscortWorld>();
  std::lock_guard lock(escort.mutex);
  seedShips(players, escort);
  const auto now = EscortClock::now();
  // The route moves before `answer` looks at it, so a ship of the entered role that has arrived is
  // already gone and no longer blocks a new start. The same `now` serves the whole call.
  moveShips(escort, now, roleIds);
  answer(*role, escort, stateOf(escort, *role, now), now);
}

client::EscortStateRecord stateRecord(const DemoRole& role, EscortWorld& escort, const EscortRoleState& state,
                                      EscortClock::time_point now) {
  client::EscortStateRecord record;
  record.escortTimes = static_cast<std::int8_t>(state.escortsLeft);
  record.grabTimes = static_cast<std::int8_t>(state.grabsLeft);
  // Without a ship of its own the role keeps the record's default state and time.
  if (const EscortShipState* own = shipOf(escort, role.id)) {
    record.state = 1;
    record.lefttime = static_cast<std::int16_t>(secondsLeft(*own, now));
  }
  record.cost1 = kPrices[0];
  record.cost2 = kPrices[1];
  record.cost3 = kPrices[2];
  // Six rows, two for each grade. Goods 1010 can stand for 1011 to 1013 as well, because amountOf
  // gives them equal amounts.
  for (int grade = 1; grade <= 3; ++grade) {
    record.goods.push_back({1000, amountOf(1000, grade)});
    record.goods.push_back({1010, amountOf(1010, grade)});
  }
  return record;
}

void teachStateAndStart(World& world, peers::MessageTable& table) {
  using Ask = client::EscortAskRequest;
  table.teach<Ask, 62000>("escort state", [&world](peers::GameServer& server, int connection, const Ask&) {
    withEscort(world, connection,
               [&](const DemoRole& role, EscortWorld& escort, EscortRoleState& state, auto now) {
                 server.send(connection, stateRecord(role, escort, state, now));
               });
  });
  table.teach<client::EscortStartRequest>("escort start", [&world](peers::GameServer& server, int connection,
                                                                   const client::EscortStartRequest& asked) {
    // Set only when the escort really starts. It carries the price out of the locked part, because
    // paying takes the world's lock.
    std::optional<int> price;
    int result = 0;
    withEscort(world, connection,
               [&](const DemoRole& role, EscortWorld& escort, EscortRoleState& state, auto now) {
                 // Brings any asked grade into the range of kPrices: a request for 7 starts a
                 // grade 3 ship for 50 diamonds.
                 const int grade = std::clamp<int>(asked.level, 1, 3);
                 // The first refusal that fits wins: a role with no escorts left gets 2 even if
                 // its ship is still under way.
                 if (state.escortsLeft <= 0)
                   result = 2;
                 else if (shipOf(escort, role.id) != nullptr)
                   result = 5;
                 else if (role.level < kLevelGate)
                   result = 4;
                 else if (role.golds < kPrices[grade - 1])
                   result = 3;
                 // An unknown goods type changes nothing and leaves the result at 0.
                 if (result != 0 || (asked.goodstype != 1 && asked.goodstype != 2)) return;
                 result = 1;
                 price = kPrices[grade - 1];
                 --state.escortsLeft;
                 EscortShipState own;
                 own.ownerId = role.id;
                 own.ownerName = role.name;
                 own.job = role.job;
                 // Packed like the seeded ships' level, so that otherFighter can read both.
                 own.level = role.turn * 100 + role.level;
                 own.fight = 1200 + role.level * 150;
                 // Type 2 draws from index 1 on, which keeps goods 1000 for type 1.
                 own.goodsId = asked.goodstype == 1
                                   ? 1000
                                   : kGoodsIds[std::uniform_int_distribution<int>(1, 4)(escort.random)];
                 own.grade = grade;
                 own.setOut = now;
                 escort.ships.push_back(own);
                 state.records.push_back({nowSeconds(), 1, ""});
               });
    // Runs after withEscort has let go of the escort lock. A free grade 1 escort skips both the
    // payment and the currency push.
    if (price && *price > 0) {
      if (auto paid = changeEnteredRole(world, connection, [&](DemoRole& role) { role.golds -= *price; }))
        server.send(connection, currencyPush(world, *paid));
    }
    server.send(connection, client::EscortStartAnswer{static_cast<std::int8_t>(result)});
  });
}

void teachRoute(World& world, peers::MessageTable& table) {
  using Ask = client::EscortAskRequest;
  table.teach<Ask, 62002>("escort ships", [&world](peers::GameServer& server, int connection, const Ask&) {
    withEscort(world, connection, [&](const DemoRole&, EscortWorld& escort, EscortRoleState&, auto now) {
      client::EscortShipsRecord record;
      for (const EscortShipState& ship : escort.ships) {
        client::EscortShipVo vo;
        vo.playerID = ship.ownerId;
        vo.sever = kDemoServerId;
        vo.plat = kDemoPlatformId;
        vo.name = ship.ownerName;
        vo.goodslevel = static_cast<std::int8_t>(ship.grade);
        vo.goodsID = static_cast<std::int16_t>(ship.goodsId);
        vo.value = ship.grade;
        vo.lefttime = static_cast<std::int16_t>(secondsLeft(ship, now));
        // Shows 1 during the cool-down after a robbery attempt, when rob refuses with code 7.
        vo.goodsstate = now < ship.coolUntil ? 1 : 0;
        vo.achieve = amountOf(ship.goodsId, ship.grade);
        // Robberies still possible on this ship; the last seeded one starts with 0.
        vo.times = static_cast<std::int8_t>(2 - ship.robberies);
        record.ships.push_back(vo);
      }
      server.send(connection, record);
    });
  });
  table.teach<client::EscortOwnerRequest>(
      "escort ship owner",
      [&world](peers::GameServer& server, int connection, const client::EscortOwnerRequest& asked) {
        withEscort(world, connection, [&](const DemoRole&, EscortWorld& escort, EscortRoleState&, auto) {
          const EscortShipState* ship = shipOf(escort, asked.id);
          client::EscortOwnerAnswer answer;
          // With no such ship on the route the answer goes out with its default values.
          if (ship != nullptr) answer = {1, ship->fight, static_cast<std::int16_t>(ship->level)};
          server.send(connection, answer);
        });
      });
}

// A robbery of another ship (kind 1): the refusals, else a fight that takes a robbery of both.
void rob(World& world, peers::GameServer& server, int connection, const client::EscortFightRequest& asked) {
  // Works in three steps: check and reserve under the escort lock, fight without it, then lock
  // again to write down a win.
  int refusal = 0;
  std::optional<fightreport::SimFighter> foe;
  std::string owner;
  DemoRole robber;
  withEscort(world, connection,
             [&](const DemoRole& role, EscortWorld& escort, EscortRoleState& state, auto now) {
               robber = role;
               EscortShipState* ship = shipOf(escort, asked.id);
               // The order also protects the pointer: a missing ship is refused with 8 before the
               // cool-down and time checks read from it.
               if (asked.id == role.id)
                 refusal = 13;
               else if (state.grabsLeft <= 0)
                 refusal = 10;
               else if (ship == nullptr || ship->robberies >= 2)
                 refusal = 8;
               else if (now < ship->coolUntil)
                 refusal = 7;
               else if (secondsLeft(*ship, now) < EscortWorld::kProtectedSeconds)
                 refusal = 6;
               if (refusal != 0) return;
               // The attempt is used up whether the fight is won or lost. The cool-down is set
               // before the fight, so that nobody else can start on this ship while it is being
               // simulated.
               --state.grabsLeft;
               ship->coolUntil = now + std::chrono::seconds(EscortWorld::kCoolSeconds);
               // Copied out here, because the ship may move or leave the route once the lock is
               // released.
               foe = otherFighter(ship->ownerId, ship->ownerName, ship->job, ship->level);
               owner = ship->ownerName;
             });
  if (!foe) {
    // A refusal of 0 without a foe means that no role is entered, and nothing is sent.
    if (refusal != 0) server.send(connection, client::EscortFightHead{static_cast<std::int8_t>(refusal)});
    return;
  }
  const client::FightReport report = fight(world, robber, *foe);
  if (report.rewards.result == 1) {
    withEscort(world, connection, [&](const DemoRole& role, EscortWorld& escort, EscortRoleState&, auto) {
      // Looked up anew, since the ship may have left during the fight; then there is nothing to
      // write, but the robber still gets the report.
      if (EscortShipState* ship = shipOf(escort, asked.id)) {
        ++ship->robberies;
        ship->robber = role.name;
        // Tested with count, because indexing would create an escort state for an owner who is not
        // a role.
        if (escort.roles.count(ship->ownerId) != 0)
          escort.roles[ship->ownerId].records.push_back({nowSeconds(), 4, role.name});
      }
    });
  }
  sendFight(server, connection, report, robber.name, owner);
}

// A rescue of a friend (kind 2): the request must stand and not have expired; a won fight ends it.
void rescue(World& world, peers::GameServer& server, int connection,
            const client::EscortFightRequest& asked) {
  // Stays 0 when no role is entered; that 0 is then sent as the head.
  int refusal = 0;
  std::optional<EscortRescueState> request;
  DemoRole helper;
  withEscort(world, connection, [&](const DemoRole& role, EscortWorld&, EscortRoleState& state, auto now) {
    helper = role;
    // Only the asking role's own requests are searched, so a friend's id counts only if that
    // friend has asked this role.
    auto found = std::find_if(state.rescues.begin(), state.rescues.end(),
                              [&](const EscortRescueState& r) { return r.friendId == asked.id; });
    if (found == state.rescues.end())
      refusal = 11;
    else if (now >= found->until)
      refusal = 12;
    else
      request = *found;
  });
  if (!request) {
    // The head alone: 11 for no such request, 12 for an expired one.
    server.send(connection, client::EscortFightHead{static_cast<std::int8_t>(refusal)});
    return;
  }
  const client::FightReport report =
      fight(world, helper, otherFighter(4000 + request->friendId, "劫匪", 1, 60));
  // A lost fight leaves the request standing, so it can be tried again until it expires.
  if (report.rewards.result == 1) {
    withEscort(world, connection, [&](const DemoRole&, EscortWorld&, EscortRoleState& state, auto) {
      std::erase_if(state.rescues, [&](const EscortRescueState& r) { return r.friendId == asked.id; });
    });
  }
  sendFight(server, connection, report, helper.name, "劫匪");
}

void teachFights(World& world, peers::MessageTable& table) {
  table.teach<client::EscortFightRequest>(
      "escort rob or rescue",
      [&world](peers::GameServer& server, int connection, const client::EscortFightRequest& asked) {
        // Any kind other than 2 is handled as a robbery.
        if (asked.kind == 2)
          rescue(world, server, connection, asked);
        else
          rob(world, server, connection, asked);
      });
}

void teachLists(World& world, peers::MessageTable& table) {
  using Ask = client::EscortAskRequest;
  table.teach<Ask, 62004>("escort records", [&world](peers::GameServer& server, int connection, const Ask&) {
    withEscort(world, connection, [&](const DemoRole&, EscortWorld&, EscortRoleState& state, auto) {
      client::EscortRecordsRecord record;
      // The newest first, at most 50.
      for (auto it = state.records.rbegin(); it != state.records.rend() && record.records.size() < 50; ++it)
        record.records.push_back(*it);
      server.send(connection, record);
    });
  });
  table.teach<Ask, 62005>(
      "escort rescue requests", [&world](peers::GameServer& server, int connection, const Ask&) {
        withEscort(world, connection, [&](const DemoRole&, EscortWorld&, EscortRoleState& state, auto now) {
          client::EscortFriendsRecord record;
          // Expired requests stay in the list with 0 seconds left, as rescue removes a request
          // only after a won fight.
          for (const EscortRescueState& r : state.rescues) {
            // Negative once the request has expired, hence the floor of 0 below.
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(r.until - now).count();
            record.friends.push_back({r.time, r.friendId, kDemoServerId, kDemoPlatformId, r.name,
                                      static_cast<std::int16_t>(std::max<long long>(0, left))});
          }
          server.send(connection, record);
        });
      });
}

}  // namespace

DEVSERVER_TEACHES(teachEscort);
// The handlers taught here keep a reference to `world`, so it has to outlive the table.
void teachEscort(World& world, peers::MessageTable& table) {
  teachStateAndStart(world, table);
  teachRoute(world, table);
  teachFights(world, table);
  teachLists(world, table);
}

}  // namespace devserver
