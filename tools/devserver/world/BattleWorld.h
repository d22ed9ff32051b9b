#pragma once
// The team battle part of the demo world: one tournament after another on
// the world's clock (a preparation, a matching, then rounds of 21 s until one
// team is left), the teams of the other players and of the entered roles,
// and the bracket drawn with a seeded random source when the matching ends.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "client/modules/teamBattle/BattleRecords.h"

namespace devserver {

using BattleClock = std::chrono::steady_clock;

struct BattleMemberState {
  int id = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int turnLv = 1;
  int fight = 0;
};

struct BattleTeamState {
  int id = 0;
  int leaderId = 0;
  std::vector<BattleMemberState> members;  // the leader first
  int power() const {
    int total = 0;
    for (const BattleMemberState& member : members) total += member.fight;
    return total;
  }
};

struct BattleWorld {
  static constexpr int kPrepareSeconds = 40;
  static constexpr int kMatchingSeconds = 20;
  static constexpr int kRoundSeconds = 21;
  static constexpr int kShowLastSeconds = 60;
  static constexpr int kCreatePrice = 500;
  static constexpr int kKickPrice = 200;
  static constexpr std::size_t kTeamSize = 5;
  std::mutex mutex;
  std::mt19937 random{25000};
  BattleClock::time_point cycleStart = BattleClock::now();
  bool drawn = false;
  int rounds = 0;
  int nextTeamId = 100;
  std::map<int, BattleTeamState> teams;
  std::vector<client::BattlePairingVo> pairings;  // every round drawn, in round order
};

struct World;
}  // namespace devserver
namespace peers {
class MessageTable;
}  // namespace peers
namespace devserver {

// Teaches the game server the feature's messages (registered with the devserver's world).
void teachBattle(World& world, peers::MessageTable& table);

}  // namespace devserver
