#pragma once
// The rebirth feature's part of the demo world: each role's soaring points,
// soul upgrades with the end of their cool-down, destiny level and luck, and
// the seeded random source of soaring and destiny attempts.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>

namespace devserver {

struct RoleTurnLife {
  int soaringPoint = 1;  // the next point to activate
  int soulId = 4;        // upgrades made
  std::chrono::steady_clock::time_point soulReady{};
  int luckyLevel = 3;
  int luckyValue = 40;
};

struct TurnLifeWorld {
  static constexpr std::uint32_t kSeed = 20261230;
  static constexpr int kSoulCooldown = 65;
  static constexpr int kClearPrice = 20;
  static constexpr int kLuckyFull = 100;
  static constexpr int kLuckyTop = 10;
  static constexpr int kLuckyItems = 2;

  std::mutex mutex;
  std::map<int, RoleTurnLife> byRole;
  std::mt19937 random{kSeed};
};

}  // namespace devserver
