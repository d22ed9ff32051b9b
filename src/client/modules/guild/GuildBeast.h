#pragma once
// What the divine beast's screens share: the whole percentage its bars show,
// and the 30-s poller of its state (one at most on a node).

#include <algorithm>
#include <cstdint>

namespace engine {
class Node;
}  // namespace engine

namespace client {

class ClientContext;

// floor(part × 100 / whole) in 64 bits, 0 for a whole of 0 or less, kept within 0 to 100.
inline int guildPercent(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(part * 100 / whole, 0, 100));
}

inline constexpr double kBeastPollSeconds = 30;

// Starts asking the beast's state every 30 s on `node` under `tag`, unless one runs there already.
void startBeastPoller(ClientContext& ctx, engine::Node& node, int tag);

}  // namespace client
