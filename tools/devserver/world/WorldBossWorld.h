#pragma once
// The world boss of the demo world: one boss whose hit points every
// connection shares, rounds of 60 seconds on the devserver's clock, and per
// role what it joined and dealt. A killed boss is back, whole, after a rest.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <string>

#include "client/modules/worldBoss/WorldBossRecords.h"

namespace devserver {

struct WorldBossFighter {
  std::string name;
  int level = 1;
  bool joined = false;
  long long damage = 0;
  int freeTimes = 3;
  int lastHit = 0;
  int lastKind = 0;
};

struct WorldBossWorld {
  using Clock = std::chrono::steady_clock;
  static constexpr int kHpMax = 2000000;
  static constexpr int kRoundSeconds = 60;
  static constexpr int kEventSeconds = 3600;
  static constexpr int kRestSeconds = 30;
  static constexpr int kAttackCost = 10;
  static constexpr int kStrongCost = 20;

  std::mutex mutex;
  std::mt19937 random{31000};
  int hp = kHpMax;
  Clock::time_point opened = Clock::now();
  Clock::time_point killedAt{};
  std::string killer;
  std::map<int, WorldBossFighter> fighters;  // by role id
  std::map<int, bool> autoJoin;              // by role id

  // Seconds since the event opened.
  int elapsed() const {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - opened).count());
  }
  // A fresh boss once the killed one has rested; the event runs while it has hit points.
  bool running() {
    if (hp <= 0 && Clock::now() - killedAt >= std::chrono::seconds(kRestSeconds)) {
      hp = kHpMax;
      opened = Clock::now();
      killer.clear();
      fighters.clear();
    }
    return hp > 0;
  }
};

struct DemoRole;

// The boss as `role` sees it (31000) and the damage ranking (31001).
client::WorldBossVo bossRecord(WorldBossWorld& boss, const DemoRole& role);
client::WorldBossRankRecord rankRecord(const WorldBossWorld& boss);
// One attack of `role`; the result code, the diamonds it costs in `cost`, whether it killed the boss.
int attack(WorldBossWorld& boss, const DemoRole& role, bool strong, int& cost, bool& killed);

}  // namespace devserver
