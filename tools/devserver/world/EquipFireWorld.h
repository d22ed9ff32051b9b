#pragma once
// The smelting and forging part of the demo world: per role the normal build offer (its free refreshes
// and the item type it offers). Smelting value lives in the role's bag, prestige in its progress.

#include <map>
#include <mutex>

namespace devserver {

struct RoleForge {
  int freeTimes = 2;
  // Index into the demo's list of offered types.
  int offered = 0;
};

struct EquipFireWorld {
  static constexpr int kRefreshPrice = 20;
  static constexpr int kBuildPrice = 500;
  // What one smelted piece gives, per quality step above white.
  static constexpr int kSmeltPerQuality = 900;
  static constexpr int kSmeltBase = 300;

  std::mutex mutex;
  std::map<int, RoleForge> byRole;
};

}  // namespace devserver
