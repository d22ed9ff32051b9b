#pragma once
// A role of the demo world's accounts, as the world keeps it between logins.

#include <array>
#include <string>

namespace devserver {

struct DemoRole {
  int id = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int level = 1;
  // What play changes: experience toward the next level, currencies, the hang-up map.
  long long exp = 0;
  long long coins = 5000;
  long long golds = 100;
  int scene = 101;
  // Diamonds topped up so far: the VIP level follows from them (VIP 4, 1500 of the 2000 VIP 5 needs).
  int vipExp = 1500;
};

// Experience a demo role needs from `level` to the next.
inline long long demoMaxExp(int level) { return 100LL + 60LL * level * level; }

// The topped-up diamonds at which each VIP level begins.
inline constexpr std::array<int, 16> kDemoVipNeeds = {
    0, 0, 0, 0, 0, 2000, 10000, 40000, 100000, 140000, 200000, 240000, 300000, 400000, 500000, 600000};

// The VIP level of `vipExp` topped-up diamonds: the one VIP level every answer of the world gives.
inline int demoVipLevel(int vipExp) {
  int level = 0;
  for (std::size_t i = 0; i < kDemoVipNeeds.size(); ++i)
    if (kDemoVipNeeds[i] <= vipExp) level = static_cast<int>(i);
  return level;
}

}  // namespace devserver
