#pragma once
// The role feature's part of the demo world: each entered role's numbers as
// they grow, and the other players of the server that the rankings list and
// whose records (with their worn equipment) the client can look at.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "client/modules/role/RoleRecords.h"

namespace devserver {

struct DemoRole;

inline constexpr int kDemoServerId = 3;
inline constexpr int kDemoPlatformId = 12;

// What the role feature keeps of a role, per role id (experience, level and currencies are the
// role's own, which the fights change).
struct RoleProgress {
  std::int32_t popular = 350;
  std::int32_t honour = 120;
  int title = 9;
  int fightSettingsChat = 0;
  bool renamed = false;  // the role's one rename card is used
  // The fight settings last saved (13011), "" before the first save.
  std::string fightFlags;
};

struct OtherPlayer {
  int id = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int turnLv = 1;
  int fight = 0;
  int vip = 0;
  int jewel = 0;
  std::string guild;
  int tier = 0;  // equipment tier and colour
};

struct RoleWorld {
  std::mutex mutex;
  std::map<int, RoleProgress> progress;
  std::vector<OtherPlayer> players;

  RoleWorld();
  // The progress of `role` (made on first use).
  RoleProgress& of(const DemoRole& role);
};

// The own role record of `role` with `progress`.
client::RoleRecord roleRecordOf(const DemoRole& role, const RoleProgress& progress);
// Ten worn items (one per slot) of a tier and colour; all marked worn by the role (location 1) or
// another player's (4).
std::vector<client::GoodsRecord> wornItems(int tier, int color, int location, int firstId);
// Another player's record with the items the player wears.
client::OtherRoleRecord otherRecordOf(const OtherPlayer& player);

}  // namespace devserver
