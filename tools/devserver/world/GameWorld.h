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
struct RoleWorld;
// The login road for any account (10000, 10002-10004); returns the world of accounts and roles.
std::shared_ptr<LoginWorld> teachLogin(peers::MessageTable& table);
// The role messages (13001 to 13014, 18021) of the role entered on the connection.
void teachRole(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world,
               const std::shared_ptr<RoleWorld>& roles);
// What the client asks at every login and on the main screen's first entry.
void teachRoleStatus(peers::MessageTable& table);
// The titles (33000, 33001, 30174).
void teachTitles(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world,
                 const std::shared_ptr<RoleWorld>& roles);
// The rankings (23001 to 23005).
void teachRankings(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world,
                   const std::shared_ptr<RoleWorld>& roles);
// The item lists (15001).
void teachBag(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world);
// The channel builds' login messages (10101 to 10111, 10120) on the login world's accounts.
void teachChannelLogin(peers::MessageTable& table, const std::shared_ptr<LoginWorld>& world);

}  // namespace devserver
