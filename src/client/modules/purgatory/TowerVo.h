#pragma once
// The towers as the purgatory controller keeps them from the server's answers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client {

// One floor of a tower.
struct TowerFloorVo {
  int towerId = 0;
  int id = 0;
  std::int32_t monId = 0;
  int monLv = 0;
  std::string monName;
  int monCount = 0;
  bool isPass = false;
  int star = 0;
  friend bool operator==(const TowerFloorVo&, const TowerFloorVo&) = default;
};

// The mystery boss waiting in a tower.
struct TowerBossVo {
  std::int32_t monId = 0;
  std::string monName;
  int monLv = 0;
  int monCount = 0;
  friend bool operator==(const TowerBossVo&, const TowerBossVo&) = default;
};

// One tower as the server last told it.
struct TowerVo {
  int id = 0;
  int isCanEnter = 0;
  std::optional<int> resetTime;
  int remainTime = 0;
  int maxStar = 0;
  int nowMaxStar = 0;
  // Top floor first; empty until the tower's first 55202 answer.
  std::vector<TowerFloorVo> info;
  std::optional<TowerBossVo> bossInfo;
};

}  // namespace client
