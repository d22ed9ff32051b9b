/*
 * Holds the demo world's fixed roster of other players and each role's progress, and turns both
 * into the records the client reads. Handlers fetch a role's progress by reference and pass it
 * with the role itself to build the own record. Another player's record is worked out from one
 * roster row, worn equipment included. Nothing here takes the mutex, so callers hold it while they
 * touch the roster or the progress.
 */
#include "tools/devserver/world/RoleWorld.h"

#include <algorithm>
#include <chrono>

#include "tools/devserver/world/World.h"

namespace devserver {

// Rows are filled by position in the field order of OtherPlayer, so a field added in the middle of
// that struct shifts the values here. The first row reads job 1, turn 2, turn level 35, fight
// 986500, vip 9, jewel 5, guild, tier 3.
RoleWorld::RoleWorld() {
  players = {
      {2001, "霸刀", 1, 2, 35, 986500, 9, 5, "凌霄殿", 3},
      {2002, "灵犀", 2, 1, 88, 754300, 7, 4, "凌霄殿", 3},
      {2003, "紫霞", 3, 1, 62, 702100, 6, 3, "蓬莱阁", 3},
      {2004, "破军", 1, 0, 99, 523800, 4, 0, "蓬莱阁", 2},
      {2005, "风行", 2, 0, 96, 488000, 3, 2, "", 2},
      {2006, "清歌", 3, 0, 90, 431250, 2, 1, "昆仑", 2},
      {2007, "[系统公告]", 1, 0, 80, 300000, 1, 0, "昆仑", 1},
      {2008, "青丘", 3, 0, 75, 260000, 0, 0, "", 1},
  };
}

// Keyed by the role's id, so a rename keeps the progress. The reference stays valid when other
// roles are added, as map nodes do not move.
RoleProgress& RoleWorld::of(const DemoRole& role) { return progress[role.id]; }

client::RoleRecord roleRecordOf(const DemoRole& role, const RoleProgress& progress) {
  long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  int level = role.level;
  client::RoleRecord record;
  record.id = role.id;
  record.server_id = kDemoServerId;
  record.plat_id = kDemoPlatformId;
  record.name = role.name;
  record.sex = static_cast<std::int8_t>(role.job == 3 ? 2 : 1);
  record.job = static_cast<std::int8_t>(role.job);
  record.level = static_cast<std::int16_t>(level);
  record.turn = static_cast<std::int8_t>(role.turn);
  record.turn_lv = static_cast<std::int16_t>(level);
  record.golds = static_cast<std::uint32_t>(role.golds);
  record.coins = static_cast<std::uint32_t>(role.coins);
  record.popular = progress.popular;
  record.honour = progress.honour;
  record.scene_id = static_cast<std::int16_t>(role.scene);
  record.current_exp = static_cast<std::uint32_t>(role.exp);
  record.max_exp = static_cast<std::uint32_t>(demoMaxExp(level));
  // Current and maximum values are set together, so the role is shown at full health: level 10
  // gives 900 life and 180 mana.
  record.hp_max = record.hp = 500 + level * 40;
  record.mp_max = record.mp = 100 + level * 8;
  record.att = 50 + level * 6;
  record.str = record.agi = record.int_ = 10 + level * 2;
  record.sta = 10 + level * 2;
  record.def = 20 + level * 3;
  record.a_def = record.m_def = 5 + level * 2;
  record.crit = 5 + level;
  record.dot = 3 + level;
  record.hit = 90 + level;
  record.ten = 4 + level;
  record.fight_num = 1200 + level * 150;
  record.vip_level = static_cast<std::int8_t>(demoVipLevel(role.vipExp));
  record.title_type = static_cast<std::int8_t>(progress.title);
  record.god_prop = {{7, 125}, {7, 30}, {22, 50}};
  record.kill_rate = 50;
  record.server_time = static_cast<std::int32_t>(now);
  return record;
}

// Ids run from firstId + 1 to firstId + 10, so callers must space their ranges. The type id packs
// slot, tier and colour: slot 4, tier 3, colour 4 gives 2040034, which needs tier and colour to
// stay single digits.
std::vector<client::GoodsRecord> wornItems(int tier, int color, int location, int firstId) {
  std::vector<client::GoodsRecord> items;
  for (int slot = 1; slot <= 10; ++slot) {
    client::GoodsRecord item;
    item.id = firstId + slot;
    item.server_id = kDemoServerId;
    item.plat_id = kDemoPlatformId;
    item.type_id = 2000000 + slot * 10000 + tier * 10 + color;
    item.icon_id = item.type_id;
    item.location = static_cast<std::int8_t>(location);
    item.num = 1;
    item.color = static_cast<std::int8_t>(color);
    item.fight_num = 100 * (tier + 1) * (color + 1) + slot;
    item.upgrade_level = static_cast<std::int8_t>(tier);
    item.props = {{1, 7, 20 * (tier + 1), 0, 0}};
    items.push_back(item);
  }
  return items;
}

client::OtherRoleRecord otherRecordOf(const OtherPlayer& player) {
  client::OtherRoleRecord record;
  record.id = player.id;
  record.server_id = kDemoServerId;
  record.plat_id = kDemoPlatformId;
  record.name = player.name;
  record.sex = static_cast<std::int8_t>(player.job == 3 ? 2 : 1);
  record.job = static_cast<std::int8_t>(player.job);
  record.turn = static_cast<std::int8_t>(player.turn);
  record.turn_lv = static_cast<std::int16_t>(player.turnLv);
  // Whole thousands of the fight number drive the stats: 986500 gives 986, so life is 5000 + 19720
  // = 24720.
  int strength = player.fight / 1000;
  record.hp_max = record.hp = 5000 + strength * 20;
  record.mp_max = record.mp = 800 + strength * 4;
  record.att = 300 + strength * 3;
  record.str = record.agi = record.int_ = record.sta = 100 + strength;
  record.def = 150 + strength * 2;
  record.a_def = record.m_def = 80 + strength;
  record.dot = record.crit = record.hit = record.ten = 50 + strength / 2;
  record.fight_num = player.fight;
  // Two rings: the later one is what the slot shows.
  record.equip_list = wornItems(player.tier, std::min(player.tier + 2, 4), 4, player.id * 100);
  // Index 3 is slot 4. The copy's id moves up by 50, clear of the ten worn ids and below the next
  // player's range: player 2001 wears 200101 to 200110 and this ring is 200154.
  client::GoodsRecord secondRing = record.equip_list[3];
  secondRing.id += 50;
  secondRing.type_id = 2040000 + player.tier * 10 + 4;
  record.equip_list.push_back(secondRing);
  record.vip_level = static_cast<std::int8_t>(player.vip);
  record.magic_jewel_lv = static_cast<std::int8_t>(player.jewel);
  return record;
}

}  // namespace devserver
