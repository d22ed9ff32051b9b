#pragma once
// The item record, the one layout every message that carries items uses (the
// item lists, the equipment answers, another player's worn items in 13004),
// and the key the requests address an item by. Headers that hold items include
// this one, not the bag's messages.

#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// One property of an item: its kind (1 main, 2 second, 3 washed, 4 god, 5 god light), type, value, a, b.
struct GoodsPropRow {
  std::int8_t kind = 0;
  std::int8_t type = 0;
  std::int32_t value = 0;
  std::int8_t a = 0;
  std::int8_t b = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("type", type);
    v("value", value);
    v("a", a);
    v("b", b);
  }
};

// One rune socket of an item.
struct GoodsRuneRow {
  std::int8_t pos = 0;
  std::int8_t state = 0;  // 2 open
  std::int32_t type_id = 0;
  std::int8_t type = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("pos", pos);
    v("state", state);
    v("typeid", type_id);
    v("type", type);
    v("value", value);
  }
  bool isOpen() const { return state == 2; }
};

// One owned item as the server describes it.
struct GoodsRecord {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int32_t type_id = 0;
  std::int32_t icon_id = 0;
  std::int8_t location = 0;
  std::int32_t petId = 0;
  std::uint16_t num = 0;
  std::int32_t is_overdue = 0;
  std::int8_t upgrade_level = 0;
  std::int8_t color = 0;
  std::int32_t fight_num = 0;
  std::int8_t god_equip = 0;
  std::int8_t god_lv = 0;
  std::int32_t god_exp = 0;
  std::int8_t god_type = 0;
  std::vector<GoodsPropRow> props;
  std::vector<GoodsRuneRow> runes;
  std::int8_t refine_lv = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("type_id", type_id);
    v("icon_id", icon_id);
    v("location", location);
    v("petId", petId);
    v("num", num);
    v("is_overdue", is_overdue);
    v("upgrade_level", upgrade_level);
    v("color", color);
    v("fight_num", fight_num);
    v("god_equip", god_equip);
    v("god_lv", god_lv);
    v("god_exp", god_exp);
    v("god_type", god_type);
    v("props", props);
    v("runes", runes);
    v("refine_lv", refine_lv);
  }
};
PLATFORM_RECORD(GoodsRecord);

// An item's key: the triple the requests address it by.
struct GoodsKey {
  static constexpr platform::MessageIds ids{15005, 16000, 16001, 16021};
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
PLATFORM_RECORD(GoodsKey);

}  // namespace client
