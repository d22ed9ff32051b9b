#pragma once
// Field PK in the demo world: per role the plunders left today, what it
// bought, whether the names of the list are revealed, its own protection and
// the protection of each player it met (the players of the role world).

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

#include "client/modules/fight/FieldPkRecords.h"
#include "tools/fightreport/BattleSimulator.h"

namespace devserver {

struct FieldPkRole {
  using Clock = std::chrono::steady_clock;
  int count = 5;
  int bought = 0;
  bool revealed = false;
  Clock::time_point protectedUntil{};
  std::map<int, Clock::time_point> playerProtectedUntil;  // by player id
  bool met = false;
};

struct FieldPkWorld {
  static constexpr int kRevealCost = 500;
  static constexpr int kRefreshCost = 1000;
  static constexpr int kFirstBuyCost = 20;
  static constexpr int kProtectSeconds = 600;
  std::mutex mutex;
  std::map<int, FieldPkRole> byRole;
  // Role id -> the player it plunders in its next hang-up fight.
  std::map<int, int> queuedPlunder;
};

struct DemoRole;
struct World;

// The role's part, meeting the players (every third one protected) on first use; under the part's lock.
FieldPkRole& pkOf(World& world, const DemoRole& role);
// The list of players the role meets (12110); under the part's lock.
client::PkListRecord listOf(World& world, FieldPkRole& pk);
// The plunder (12114) or revenge (12115) of `target` by `role`: the result code.
int attack(World& world, const DemoRole& role, const client::PkTargetRequest& target, bool revenge);
// The player that role `roleId` plunders in this hang-up fight, once: nothing when none is queued.
std::optional<fightreport::SimFighter> takeQueuedPlunder(World& world, int roleId);

}  // namespace devserver
