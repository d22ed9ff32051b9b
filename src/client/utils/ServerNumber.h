#pragma once
// The server number that players see, from the server id of the server list.

namespace client {

// 3200-3499 → id-3200, 3500-3999 → id-3500, 4300-4599 → id-4300, 4600-4999 → id-4600,
// 8100-8299 → id-8100, any other id → id mod 1000 (never negative).
int getServerId(int serverId);

}  // namespace client
