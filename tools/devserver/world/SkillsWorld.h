#pragma once
// The skill feature's part of the demo world: each role's learned levels, its
// two equipped sets, its inscription chips and free draws, and the seeded
// random source of the inscription draw.

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <vector>

namespace devserver {

struct RoleSkills {
  std::map<int, int> learned;            // kind -> level
  std::array<std::vector<int>, 3> sets;  // by set 1 and 2: skill ids in slot order
  int chips = 40;
  int freeCount = 1;
};

struct SkillsWorld {
  static constexpr std::uint32_t kDrawSeed = 20261228;
  static constexpr int kPrice1 = 100;
  static constexpr int kPrice2 = 900;

  std::mutex mutex;
  std::map<int, RoleSkills> byRole;
  std::mt19937 random{kDrawSeed};

  // The skills of role `roleId` of job `job` (the demo's on first use).
  RoleSkills& of(int roleId, int job);
};

}  // namespace devserver
