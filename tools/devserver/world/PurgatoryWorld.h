#pragma once
// Purgatory's and the demon towers' part of the demo world: per role the
// floors passed (ever and today), the day's resets and the challenge
// cooldown; the first passer of each floor, server-wide; and per role the
// day's tower with its floors, stars, star gifts and mystery boss.

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace devserver {

using DemoClock = std::chrono::steady_clock;

struct HellProgress {
  std::set<int> opened;
  std::set<int> today;
  int resets = 0;
  DemoClock::time_point cooldownUntil{};
};

struct TowerFloorState {
  bool passed = false;
  int star = 0;
};

struct TowerBossState {
  int monId = 0;
  std::string name;
  int level = 0;
  int count = 1;
};

struct TowerState {
  std::map<int, TowerFloorState> floors;  // floor number -> state, 1 upwards
  std::set<int> claimed;                  // gift types claimed today
  std::optional<TowerBossState> boss;
  DemoClock::time_point cooldownUntil{};
  int stars() const {
    int total = 0;
    for (const auto& [id, floor] : floors) total += floor.star;
    return total;
  }
};

struct TowerProgress {
  int picked = 0;  // the day's tower, 0 before it is picked
  std::map<int, TowerState> towers;
  int bestStars = 0;
};

struct PurgatoryWorld {
  std::mutex mutex;
  std::map<int, HellProgress> hellByRole;
  std::map<int, std::string> firstPassers;
  std::map<int, TowerProgress> towersByRole;
};

}  // namespace devserver
