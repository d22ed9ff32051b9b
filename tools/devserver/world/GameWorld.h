#pragma once
// The game server's side of the demo world: every feature teaches the message
// table its messages in a file of its own under world/ (world/Bag.cpp,
// world/Login.cpp, ...), and teachGameWorld() calls each of them.

namespace peers {
class MessageTable;
}

namespace devserver {

void teachGameWorld(peers::MessageTable& table);

}  // namespace devserver
