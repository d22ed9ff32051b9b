#pragma once
// The player's own role record, rebuilt from every answer to 13001.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "client/modules/role/RoleUtils.h"

namespace client {

struct RoleVo {
  int id = 0;
  int server_id = 0;
  int plat_id = 0;
  std::string name;
  int sex = 0;
  int job = 0;
  int realm = 0;
  int level = 1;
  int turn = 1;
  int turn_lv = 1;
  std::int64_t golds = 0;
  std::int64_t coins = 0;
  int popular = 0;
  int honour = 0;
  int scene_id = 0;
  std::int64_t current_exp = 0;
  std::int64_t max_exp = 0;
  int hp_max = 0, hp = 0, mp_max = 0, mp = 0, att = 0, str = 0, agi = 0, int_ = 0, sta = 0, def = 0;
  int a_def = 0, m_def = 0, dot = 0, crit = 0, hit = 0, ten = 0;
  int fight_num = 0;
  int vip_level = 0;
  int title_type = 0;
  // Property type -> bonus percentage.
  std::map<int, double> god_prop;
  std::optional<int> kill_rate;
  // The player key ("0" in a new record and after logout).
  std::string uid = "0";
  std::string guild_name;
  std::int64_t vip_exp = 0;
  // Another player's record only (13004): the worn items in message order and the level of the
  // magic treasure, 0 when none.
  std::vector<GoodsRecord> equip_list;
  int magic_jewel_lv = 0;

  // The three ids that identify the role.
  RoleKey key() const { return RoleKey{id, server_id, plat_id}; }
};

// The player key text of the record's three ids (RoleUtils::uniqueId).
inline std::string uniqueId(int id, int serverId, int platId) {
  return RoleUtils::uniqueId(id, serverId, platId);
}

}  // namespace client
