#pragma once
// The game server's side of the demo world: every feature teaches the message
// table its messages in a file of its own under world/ (world/Bag.cpp,
// world/Login.cpp, ...), each handed the one World, and teachGameWorld()
// calls each of them.

namespace peers {
class MessageTable;
}

namespace devserver {

struct World;

// Teaches `table` every feature's messages over `world`, which must outlive the table.
void teachGameWorld(World& world, peers::MessageTable& table);

// The login road for any account (10000, 10002-10004).
void teachLogin(World& world, peers::MessageTable& table);
// The own role record (13001) of the role entered on the connection.
void teachRole(World& world, peers::MessageTable& table);
// The item lists (15001).
void teachBag(World& world, peers::MessageTable& table);
// The channel builds' login messages (10101 to 10111, 10120) on the world's accounts.
void teachChannelLogin(World& world, peers::MessageTable& table);

// The hang-up fight (20001) and the quick fight (12103, 12104) on the world's roles.
void teachFight(World& world, peers::MessageTable& table);

}  // namespace devserver
