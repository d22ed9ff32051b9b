#pragma once
// The elements part of the demo world: per role the steps of the four elements (fire, earth, wind,
// water), the shards held of each and the day's studies. The premium study's critical bonus and the
// shards a study brings come from one seeded random source.

#include <array>
#include <map>
#include <mutex>
#include <random>

namespace peers {
class MessageTable;
}  // namespace peers

namespace devserver {

struct World;

// The element messages (40001 to 40004) on the world's roles.
void teachElements(World& world, peers::MessageTable& table);

struct RoleElements {
  // Fire, earth, wind, water.
  std::array<int, 4> steps{3, 2, 4, 1};
  std::array<int, 4> chips{12000, 1800, 900, 300};
  int freeStudies = 3;
  // Premium studies made on `day`: every fifth brings a critical bonus.
  int premiumStudies = 0;
  long long day = -1;
};

struct ElementsWorld {
  static constexpr int kTopStep = 20;
  static constexpr int kFreeStudies = 3;
  static constexpr int kPremiumPrice = 20;
  // One exchange turns this many shards of one element into kTaken of another.
  static constexpr int kGiven = 5000;
  static constexpr int kTaken = 2500;

  std::mutex mutex;
  std::map<int, RoleElements> byRole;
  std::mt19937 random{40002};
};

}  // namespace devserver
