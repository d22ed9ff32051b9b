#pragma once
// A role of the demo world's accounts, as the world keeps it between logins.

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
};

// Experience a demo role needs from `level` to the next.
inline long long demoMaxExp(int level) { return 100LL + 60LL * level * level; }

}  // namespace devserver
