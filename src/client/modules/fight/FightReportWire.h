#pragma once
// The fixed parts of a fight report as they stand on the wire. The counted
// lists between them (fighters, goods, actions, amounts, buffs) are counted by
// FightUtils on reading, which drops surplus fighters and groups amounts by
// type, and by the report writer on writing; every field is declared here once.

#include <cstdint>
#include <string>

#include "client/modules/fight/FightReport.h"
#include "platform/net/Record.h"

namespace client::fight_wire {

// "cihhiccschiiiic"
struct FighterRow {
  std::int8_t type = 1;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int32_t mid = 0;
  std::int8_t job = 0;
  std::int8_t sex = 0;
  std::string name;
  std::int8_t turn = 1;
  std::int16_t turn_lv = 1;
  std::int32_t hp_max = 0;
  std::int32_t hp = 0;
  std::int32_t mp_max = 0;
  std::int32_t mp = 0;
  std::int8_t star = 0;
  template <class V>
  void visit(V& v) {
    v("type", type), v("id", id), v("server_id", server_id), v("plat_id", plat_id), v("mid", mid);
    v("job", job), v("sex", sex), v("name", name), v("turn", turn), v("turn_lv", turn_lv);
    v("hp_max", hp_max), v("hp", hp), v("mp_max", mp_max), v("mp", mp), v("star", star);
  }
};

// "c" then "ihhiiiiccH": an entry up to its amounts.
struct EntryRow {
  std::int8_t round = 1;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int32_t hp_max = 0;
  std::int32_t hp = 0;
  std::int32_t mp_max = 0;
  std::int32_t mp = 0;
  std::int8_t state = 0;
  std::int8_t is_double = 0;
  std::uint16_t skill_id = 0;
  template <class V>
  void visit(V& v) {
    v("round", round), v("id", id), v("server_id", server_id), v("plat_id", plat_id);
    v("hp_max", hp_max), v("hp", hp), v("mp_max", mp_max), v("mp", mp);
    v("state", state), v("is_double", is_double), v("skill_id", skill_id);
  }
};

// "ci": one amount of an entry.
struct AmountRow {
  std::int8_t type = 0;
  std::int32_t amount = 0;
  template <class V>
  void visit(V& v) {
    v("type", type), v("amount", amount);
  }
};

// "hc"
struct BuffRow {
  std::int16_t id = 0;
  std::int8_t round = 0;
  template <class V>
  void visit(V& v) {
    v("id", id), v("round", round);
  }
};

// "cii": the rewards up to their goods.
struct RewardHead {
  std::int8_t result = 0;
  std::int32_t exps = 0;
  std::int32_t coins = 0;
  template <class V>
  void visit(V& v) {
    v("result", result), v("exps", exps), v("coins", coins);
  }
};

// "ihii"
struct GoodsRow {
  std::int32_t id = 0;
  std::int16_t num = 0;
  std::int32_t oid = 0;
  std::int32_t onum = 0;
  template <class V>
  void visit(V& v) {
    v("id", id), v("num", num), v("oid", oid), v("onum", onum);
  }
};

// "ihi"
struct SoldRow {
  std::int32_t id = 0;
  std::int16_t num = 0;
  std::int32_t coins = 0;
  template <class V>
  void visit(V& v) {
    v("id", id), v("num", num), v("coins", coins);
  }
};

// "cc": the map's win rate and the wait, after the actions.
struct ReportTail {
  std::int8_t rate = 0;
  std::int8_t wait = 0;
  template <class V>
  void visit(V& v) {
    v("rate", rate), v("wait", wait);
  }
};

// Between the wire rows and the report's own records (values outside a
// field's width are cut to it, as the wire would). Inline: the report writer
// of the devserver and the tests uses them without the client library.
namespace detail {
template <class T>
constexpr T cut(int value) {
  return static_cast<T>(value);
}
}  // namespace detail

inline FighterRow rowOf(const FighterVo& f) {
  return FighterRow{detail::cut<std::int8_t>(f.type),
                    f.id,
                    detail::cut<std::int16_t>(f.server_id),
                    detail::cut<std::int16_t>(f.plat_id),
                    f.mid,
                    detail::cut<std::int8_t>(f.job),
                    detail::cut<std::int8_t>(f.sex),
                    f.name,
                    detail::cut<std::int8_t>(f.turn),
                    detail::cut<std::int16_t>(f.turn_lv),
                    f.hp_max,
                    f.hp,
                    f.mp_max,
                    f.mp,
                    detail::cut<std::int8_t>(f.star)};
}

inline FighterVo fighterOf(const FighterRow& r) {
  FighterVo f;
  f.type = r.type;
  f.id = r.id;
  f.server_id = r.server_id;
  f.plat_id = r.plat_id;
  f.mid = r.mid;
  f.job = r.job;
  f.sex = r.sex;
  f.name = r.name;
  f.turn = r.turn;
  f.turn_lv = r.turn_lv;
  f.hp_max = r.hp_max;
  f.hp = r.hp;
  f.mp_max = r.mp_max;
  f.mp = r.mp;
  f.star = r.star;
  return f;
}

inline EntryRow rowOf(const FightVo& e) {
  return EntryRow{detail::cut<std::int8_t>(e.round),
                  e.id,
                  detail::cut<std::int16_t>(e.server_id),
                  detail::cut<std::int16_t>(e.plat_id),
                  e.hp_max,
                  e.hp,
                  e.mp_max,
                  e.mp,
                  detail::cut<std::int8_t>(e.state),
                  detail::cut<std::int8_t>(e.is_double),
                  detail::cut<std::uint16_t>(e.skill_id)};
}

inline void fillEntry(FightVo& e, const EntryRow& r) {
  e.round = r.round;
  e.id = r.id;
  e.server_id = r.server_id;
  e.plat_id = r.plat_id;
  e.hp_max = r.hp_max;
  e.hp = r.hp;
  e.mp_max = r.mp_max;
  e.mp = r.mp;
  e.state = r.state;
  e.is_double = r.is_double;
  e.skill_id = r.skill_id;
}

}  // namespace client::fight_wire
