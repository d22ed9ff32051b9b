#pragma once
// The events the demon towers fire.

#include <vector>

#include "client/core/event/Event.h"
#include "client/modules/purgatory/TowerVo.h"

namespace client {

// A tower's record as its 55202 answer left it; `clean` when the answer follows the tower's sweep.
struct TowerUpdate {
  int towerId = 0;
  TowerVo tower;
  bool clean = false;
};

namespace GlobalEventType {

// After each 55202 answer: the floor screen shows the tower.
inline constexpr Event<TowerUpdate> UPDATE_TOWERINFO{1201};
// After each 55210 answer: the ids of the towers with a star gift to claim.
inline constexpr Event<std::vector<int>> NEW_TOWER_PACKET{1202};

}  // namespace GlobalEventType
}  // namespace client
