/*
 * Builds a RoleVo from either role message. One template copies what both carry, by field name,
 * and each conversion then adds what its own message has. Fields absent from a message keep
 * RoleVo's defaults, which callers must fill in themselves.
 */
#include "client/modules/role/RoleRecordConversion.h"

namespace client {
namespace {

// The fields both records carry.
template <class Record>
void copyShared(const Record& record, RoleVo& vo) {
  vo.id = record.id;
  vo.server_id = record.server_id;
  vo.plat_id = record.plat_id;
  vo.name = record.name;
  vo.sex = record.sex;
  vo.job = record.job;
  vo.realm = record.realm;
  vo.turn = record.turn;
  vo.turn_lv = record.turn_lv;
  vo.hp_max = record.hp_max;
  vo.hp = record.hp;
  vo.mp_max = record.mp_max;
  vo.mp = record.mp;
  vo.att = record.att;
  vo.str = record.str;
  vo.agi = record.agi;
  vo.int_ = record.int_;
  vo.sta = record.sta;
  vo.def = record.def;
  vo.a_def = record.a_def;
  vo.m_def = record.m_def;
  vo.dot = record.dot;
  vo.crit = record.crit;
  vo.hit = record.hit;
  vo.ten = record.ten;
  vo.fight_num = record.fight_num;
  vo.vip_level = record.vip_level;
  // Comes after the three ids are copied, because the key is built from vo and not from the
  // record.
  vo.uid = RoleUtils::uniqueId(vo.id, vo.server_id, vo.plat_id);
}

}  // namespace

RoleVo roleFromRecord(const RoleRecord& record) {
  RoleVo vo;
  copyShared(record, vo);
  vo.level = record.level;
  vo.golds = record.golds;
  vo.coins = record.coins;
  vo.popular = record.popular;
  vo.honour = record.honour;
  vo.scene_id = record.scene_id;
  vo.current_exp = record.current_exp;
  vo.max_exp = record.max_exp;
  vo.title_type = record.title_type;
  // Rows of the same type add up: values 15 and 20 give 1.5 + 2.0 = 3.5. Dividing by 10.0 rather
  // than 10 keeps the tenths.
  for (const GodPropRow& row : record.god_prop) vo.god_prop[row.type] += row.value / 10.0;
  vo.kill_rate = record.kill_rate;
  return vo;
}

RoleVo otherRoleFromRecord(const OtherRoleRecord& record) {
  RoleVo vo;
  copyShared(record, vo);
  vo.equip_list = record.equip_list;
  vo.magic_jewel_lv = record.magic_jewel_lv;
  return vo;
}

}  // namespace client
