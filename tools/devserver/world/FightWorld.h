#pragma once
// The fight part of the demo world: the static tables it builds battles from,
// a seeded random source, and per connection the polls seen so far.

#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "client/config/Config.h"

namespace devserver {

struct FightWorld {
  client::config::Config config;
  std::mutex mutex;
  std::mt19937 random;
  std::map<int, int> pollsByConnection;
};

}  // namespace devserver
