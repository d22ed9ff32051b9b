#pragma once
// The fight part of the demo world: the static tables it builds battles from,
// a seeded random source, and per connection the polls seen so far.

#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "client/config/Config.h"

namespace devserver {

// A role's progress through the hang-up maps.
struct MapProgress {
  int opened = 2;  // maps 100 to 100 + opened - 1
  int challenges = 5;
  int buysLeft = 3;
  int queuedBoss = 0;  // the map whose boss fights next, 0 when none
};

struct FightWorld {
  client::config::Config config;
  std::mutex mutex;
  std::mt19937 random;
  std::map<int, int> pollsByConnection;
  std::map<int, MapProgress> mapsByRole;
};

}  // namespace devserver
