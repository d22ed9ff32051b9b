#pragma once
// The role feature's messages, declared once for the client, the devserver
// and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "platform/net/Record.h"

namespace client {

// The role requests that carry no fields: the own record (13001) and the fight settings (13010).
struct RoleAsk {
  static constexpr platform::MessageIds ids{13001, 13010};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(RoleAsk);

// One god-equipment property bonus: the property type and ten times its percentage.
struct GodPropRow {
  std::int8_t type = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("value", value);
  }
};
PLATFORM_RECORD(GodPropRow);

// The attribute block both role records carry in the same place: life, magic,
// the five base attributes, the defences and rates, and the fight power.
struct RoleAttributes {
  std::int32_t hp_max = 0, hp = 0, mp_max = 0, mp = 0, att = 0;
  std::int32_t str = 0, agi = 0, int_ = 0, sta = 0, def = 0;
  std::int32_t a_def = 0, m_def = 0, dot = 0, crit = 0, hit = 0, ten = 0;
  std::int32_t fight_num = 0;
  template <class V>
  void visit(V& v) {
    v("hp_max", hp_max);
    v("hp", hp);
    v("mp_max", mp_max);
    v("mp", mp);
    v("att", att);
    v("str", str);
    v("agi", agi);
    v("int", int_);
    v("sta", sta);
    v("def", def);
    v("a_def", a_def);
    v("m_def", m_def);
    v("dot", dot);
    v("crit", crit);
    v("hit", hit);
    v("ten", ten);
    v("fight_num", fight_num);
  }
};

// 13001 answer: the player's own role record, then the server time.
struct RoleRecord : RoleAttributes {
  static constexpr platform::MessageIds ids{13001};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int8_t sex = 0;
  std::int8_t job = 0;
  std::int8_t realm = 0;
  std::int16_t level = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::uint32_t golds = 0;
  std::uint32_t coins = 0;
  std::int32_t popular = 0;
  std::int32_t honour = 0;
  std::int16_t scene_id = 0;
  std::uint32_t current_exp = 0;
  std::uint32_t max_exp = 0;
  std::int8_t vip_level = 0;
  std::int8_t title_type = 0;
  std::vector<GodPropRow> god_prop;
  std::int16_t kill_rate = 0;
  std::int32_t server_time = 0;

  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("sex", sex);
    v("job", job);
    v("realm", realm);
    v("level", level);
    v("turn", turn);
    v("turn_lv", turn_lv);
    v("golds", golds);
    v("coins", coins);
    v("popular", popular);
    v("honour", honour);
    v("scene_id", scene_id);
    v("current_exp", current_exp);
    v("max_exp", max_exp);
    RoleAttributes::visit(v);
    v("vip_level", vip_level);
    v("title_type", title_type);
    v("god_prop", god_prop);
    v("kill_rate", kill_rate);
    v("server_time", server_time);
  }
};
PLATFORM_RECORD(RoleRecord);

// 13002 push: experience, and the level when the role gained one.
struct ExpGainRow {
  std::int8_t type = 0;
  std::uint32_t exp = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("exp", exp);
  }
};
struct ExpPushRecord {
  static constexpr platform::MessageIds ids{13002};
  std::uint32_t current_exp = 0;
  std::int8_t kind = 0;           // read past
  std::uint32_t amount = 0;       // read past
  std::vector<ExpGainRow> gains;  // read past
  std::int8_t level_up = 0;
  std::int16_t level = 0;
  template <class V>
  void visit(V& v) {
    v("current_exp", current_exp);
    v("kind", kind);
    v("amount", amount);
    v("gains", gains);
    v("level_up", level_up);
    v("level", level);
  }
};
PLATFORM_RECORD(ExpPushRecord);

// 13003 push: the four currencies.
struct CurrencyPushRecord {
  static constexpr platform::MessageIds ids{13003};
  std::uint32_t golds = 0;
  std::uint32_t coins = 0;
  std::int32_t popular = 0;
  std::int32_t honour = 0;
  template <class V>
  void visit(V& v) {
    v("golds", golds);
    v("coins", coins);
    v("popular", popular);
    v("honour", honour);
  }
};
PLATFORM_RECORD(CurrencyPushRecord);

// 13004 request: the three ids of another player.
struct OtherRoleRequest {
  static constexpr platform::MessageIds ids{13004};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(OtherRoleRequest);

// 13004 answer: another player's record with the items the player wears.
struct OtherRoleRecord : RoleAttributes {
  static constexpr platform::MessageIds ids{13004};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int8_t sex = 0;
  std::int8_t job = 0;
  std::int8_t realm = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::vector<GoodsRecord> equip_list;
  std::int8_t vip_level = 0;
  std::int8_t magic_jewel_lv = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("sex", sex);
    v("job", job);
    v("realm", realm);
    v("turn", turn);
    v("turn_lv", turn_lv);
    RoleAttributes::visit(v);
    v("equip_list", equip_list);
    v("vip_level", vip_level);
    v("magic_jewel_lv", magic_jewel_lv);
  }
};
PLATFORM_RECORD(OtherRoleRecord);

// One text field: the fight settings (13010 answer, 13011 request) and the two renames (13014, 18021).
struct TextRecord {
  static constexpr platform::MessageIds ids{13010, 13011, 13014, 18021};
  std::string text;
  template <class V>
  void visit(V& v) {
    v("text", text);
  }
};
PLATFORM_RECORD(TextRecord);

// One result byte: 13011, 13014 and 18021 answers.
struct ResultRecord {
  static constexpr platform::MessageIds ids{13011, 13014, 18021};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(ResultRecord);

// 13012 push: 1 a map to move to after the running fight, 2 the arena changed.
struct MapChangeRecord {
  static constexpr platform::MessageIds ids{13012};
  std::int8_t kind = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("value", value);
  }
};
PLATFORM_RECORD(MapChangeRecord);

// 13013 push: the diamonds after a payment.
struct PaymentPushRecord {
  static constexpr platform::MessageIds ids{13013};
  std::int32_t golds = 0;
  std::int32_t amount = 0;  // read past
  std::string order;        // read past
  template <class V>
  void visit(V& v) {
    v("golds", golds);
    v("amount", amount);
    v("order", order);
  }
};
PLATFORM_RECORD(PaymentPushRecord);

}  // namespace client
