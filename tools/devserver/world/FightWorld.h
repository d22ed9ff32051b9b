#pragma once
// The fight part of the demo world: the static tables it builds battles from,
// a seeded random source, and per connection the polls seen so far.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "client/config/Config.h"
#include "client/modules/fight/FightResultRecord.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/fightreport/BattleSimulator.h"

namespace devserver {

// A role's progress through the hang-up maps.
struct MapProgress {
  int opened = 2;  // maps 100 to 100 + opened - 1
  int challenges = 5;
  int buysLeft = 3;
  int queuedBoss = 0;        // the map whose boss fights next, 0 when none
  int fights = 0, wins = 0;  // the hang-up fights so far: their win rate is the one the reports give
};

struct DemoRole;

// A fight another feature queued as the role's next hang-up fight (a purgatory boss): the
// monsters, and what its end does (called with the win, outside the fight lock).
struct QueuedFight {
  std::vector<fightreport::SimFighter> defenders;
  std::function<void(bool won)> onEnd;
};

// The fighters of the role entered on a connection, as every battle of the demo world shows them.
fightreport::SimFighter roleFighter(const DemoRole& role);
fightreport::SimFighter petFighter(const DemoRole& role);

struct World;

// The goods a won hang-up fight found (`rewards.goods`) reach the bag of the role entered on `connection`:
// a chest opens when the bag holds its keys (they are used up and what the chest held is given in its
// place), else it is left where it was found and its row says it stayed shut; what the bag has no room
// for is left too, and the report then lists it not. The fight's log tells the player, and the client asks
// the bag again.
void bagTheFinds(World& world, int connection, client::FightRewards& rewards);
// What a summary's fighting found reaches the bag of the role entered on `connection`: the dropped equipment
// it did not sell (sold instead, for coins, when the bag has no room for it), and its chests, opened with
// the bag's keys as far as they go (each opened chest gives coins and diamonds; one without a key is left).
// Changes the summary to say so; the lists to push after it.
BagPushes bagTheSummary(World& world, int connection, client::FightResultRecord& summary);

struct FightWorld {
  client::config::Config config;
  std::mutex mutex;
  std::mt19937 random;
  std::map<int, int> pollsByConnection;
  std::map<int, MapProgress> mapsByRole;
  std::map<int, QueuedFight> queuedByRole;
  // When each role last asked a hang-up fight: a later login sums up the time between as offline fighting.
  std::map<int, std::chrono::steady_clock::time_point> lastPollByRole;
};

}  // namespace devserver
