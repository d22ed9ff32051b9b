#pragma once
// The game server's side of the demo world: every feature teaches the message
// table its messages in a file of its own under world/ (world/Bag.cpp,
// world/Login.cpp, ...), and teachGameWorld() calls each of them.

#include <memory>

namespace peers {
class MessageTable;
}

namespace devserver {

void teachGameWorld(peers::MessageTable& table);

struct LoginWorld;
// The login road for any account (10000, 10002-10004); returns the world of accounts and roles.
std::shared_ptr<LoginWorld> teachLogin(peers::MessageTable& table);
// The own role record (13001) of the role entered on the connection.
void teachRole(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world);
// The item lists (15001).
void teachBag(peers::MessageTable& table);
// The channel builds' login messages (10101 to 10111, 10120) on the login world's accounts.
void teachChannelLogin(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world);

struct FightWorld;
// The hang-up fight (20001) and the quick fight (12103, 12104) on the login world's roles.
std::shared_ptr<FightWorld> teachFight(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world);

}  // namespace devserver
