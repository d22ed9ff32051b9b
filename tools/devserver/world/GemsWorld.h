#pragma once
// The gems part of the demo world: per role the three gems of each of the ten equipment parts and the two
// extra gems of each part, with the counts of the extra gems' items. Gem essence is the role's bag item.

#include <array>
#include <map>
#include <mutex>

#include "client/config/GemstoneTables.h"

namespace devserver {

struct DemoGem {
  int level = 0;
  int exp = 0;
};

struct RoleGems {
  // [part 1-10][index 1-3], stored from 0.
  std::array<std::array<DemoGem, 3>, 10> gems{};
  // [part 1-10][index 1-2] extra gem levels.
  std::array<std::array<int, 2>, 10> extra{};
  // Items 70001 and 70002 owned.
  std::array<int, 2> extraItems{30, 30};
};

struct GemsWorld {
  static constexpr int kExtraTop = 50;

  std::mutex mutex;
  std::map<int, RoleGems> byRole;
  // The costs of each gem level, read from the client's own table once.
  client::config::GemstoneTables table;
  bool tableLoaded = false;
};

}  // namespace devserver
