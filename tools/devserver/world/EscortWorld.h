#pragma once
// The escort part of the demo world: the ships on the sea route (the other
// players' and the entered roles' own), each role's escorts and robberies
// left, its records, and the rescue requests of its friends. Ships move on
// the world's clock: a ship's time left is the trip less the time since it set
// out; an arrived ship of another player sets out again at once.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "client/modules/escortGoods/EscortGoodsRecords.h"

namespace devserver {

using EscortClock = std::chrono::steady_clock;

struct EscortShipState {
  int ownerId = 0;
  std::string ownerName;
  int job = 1;
  int level = 1;  // as the client shows it: rebirths x 100 + level
  int fight = 0;
  int goodsId = 1000;
  int grade = 1;
  EscortClock::time_point setOut{};
  int robberies = 0;  // of 2
  EscortClock::time_point coolUntil{};
  std::string robber;  // the last who robbed it ("" when none)
};

struct EscortRescueState {
  int friendId = 0;
  std::string name;
  int job = 1;
  int level = 1;
  std::int32_t time = 0;  // seconds since 1970 of the request
  EscortClock::time_point until{};
};

struct EscortRoleState {
  int escortsLeft = 4;  // the demo roles' VIP 3 gives four
  int grabsLeft = 10;
  std::vector<client::EscortRecordVo> records;
  std::vector<EscortRescueState> rescues;
  bool seeded = false;
};

struct EscortWorld {
  static constexpr int kTripSeconds = 3600;
  static constexpr int kProtectedSeconds = 120;  // the last stretch of a trip cannot be robbed
  static constexpr int kCoolSeconds = 30;
  std::mutex mutex;
  std::mt19937 random{62000};
  std::vector<EscortShipState> ships;  // the other players' ships and the roles' own
  std::map<int, EscortRoleState> roles;
};

struct World;
}  // namespace devserver
namespace peers {
class MessageTable;
}  // namespace peers
namespace devserver {

// Teaches the game server the feature's messages (registered with the devserver's world).
void teachEscort(World& world, peers::MessageTable& table);

}  // namespace devserver
