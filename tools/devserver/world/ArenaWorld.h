#pragma once
// The arena part of the demo world: the ladder of one server (the demo roles and
// a field of other players), each role's challenges and bought attempts today,
// and its honour shop (which spends the honour of the role's record); every challenge fights as the role's
// next hang-up fight against the opponent.

#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "client/modules/arena/ArenaRecords.h"

namespace peers {
class MessageTable;
}

namespace devserver {

struct World;
// Teaches the arena (21001-21004, 21010-21012).
void teachArena(World& world, peers::MessageTable& table);

// A player of the ladder who is not a demo role.
struct ArenaPlayer {
  int id = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int level = 1;
  int power = 0;
};

struct ArenaEntry {
  int fightsLeft = 3;
  int bought = 0;
  std::vector<client::ArenaShopSlot> shop;
};

struct ArenaWorld {
  std::mutex mutex;
  std::mt19937 random{2101};
  // The ladder: rank (from 1) to the player id holding it.
  std::map<int, int> holderByRank;
  std::map<int, ArenaPlayer> players;
  std::map<int, ArenaEntry> entries;
};

}  // namespace devserver
