#pragma once
// The game server's side of the demo world: every feature teaches the message
// table its messages in a file of its own under world/ (world/Bag.cpp,
// world/Login.cpp, ...), each handed the one World, and registers its teaching
// function with one line beside it:
//
//   void teachMail(World& world, peers::MessageTable& table) { ... }
//   DEVSERVER_TEACHES(teachMail);
//
// teachGameWorld() calls every registered one.

#include <vector>

namespace peers {
class GameServer;
class MessageTable;
}  // namespace peers

namespace devserver {

struct World;

// Teaches `table` every feature's messages over `world`, which must outlive the table: each
// registered teaching function, in the order of their names. A message taught by two of them is a
// console line (the later one's answer stands).
void teachGameWorld(World& world, peers::MessageTable& table);

using Teaching = void (*)(World& world, peers::MessageTable& table);
struct RegisteredTeaching {
  const char* name;
  Teaching teach;
};
// Every teaching function registered with DEVSERVER_TEACHES (in no particular order).
inline std::vector<RegisteredTeaching>& registeredTeachings() {
  static std::vector<RegisteredTeaching> teachings;
  return teachings;
}
inline bool registerTeaching(const char* name, Teaching teach) {
  registeredTeachings().push_back({name, teach});
  return true;
}
// Registers `function` (declared before the line, at namespace devserver's scope) for teachGameWorld.
#define DEVSERVER_TEACHES(function) \
  static const bool devserverTeaches_##function = ::devserver::registerTeaching(#function, &function)

// The teaching functions of the features, each registered in its own file.

// The login road for any account (10000, 10002-10004).
void teachLogin(World& world, peers::MessageTable& table);
// The role messages (13001 to 13014, 18021) of the role entered on the connection, and the
// experience it gathers with every double-reward ask (30030).
void teachRole(World& world, peers::MessageTable& table);
// The titles (33000, 33001, 30174).
void teachTitles(World& world, peers::MessageTable& table);
// The rankings (23001 to 23005).
void teachRankings(World& world, peers::MessageTable& table);
// The item lists (15001).
void teachBag(World& world, peers::MessageTable& table);
// The channel builds' login messages (10101 to 10111, 10120) on the world's accounts.
void teachChannelLogin(World& world, peers::MessageTable& table);

// The red packets' opening (64151) and takers (64152).
void teachRedPackets(World& world, peers::MessageTable& table);
// Offers the demo world's common and guild red packets (64150) on `connection`: handed out by other
// players as the world's own events (the hang-up fights bring them now and then), never at login.
void offerRedPackets(peers::GameServer& server, int connection);

// The hang-up fight (20001) and the quick fight (12103, 12104) on the world's roles.
void teachFight(World& world, peers::MessageTable& table);
// Field PK and plunder (12110 to 12115) among the role world's players.
void teachFieldPk(World& world, peers::MessageTable& table);
// The world boss (31000 to 31005), its hit points shared by every connection.
void teachWorldBoss(World& world, peers::MessageTable& table);
// Purgatory (12201 to 12204): the floors, sweeps, resets and boss challenges queued as hang-up fights;
// and a demo account "tower" whose role is high enough for purgatory and every tower.
void teachPurgatory(World& world, peers::MessageTable& table);
// The demon towers (55201 to 55212): the day's tower, floors, stars, gifts, challenges and sweeps.
void teachTowers(World& world, peers::MessageTable& table);

}  // namespace devserver
