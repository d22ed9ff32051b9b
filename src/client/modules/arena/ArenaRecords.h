#pragma once
// The arena's messages (21001-21004, 21010-21012), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests without fields: the arena state (21001), the price of an attempt (21003), buying one
// (21004), the honour shop (21010) and its refresh (21012).
struct ArenaAskRequest {
  static constexpr platform::MessageIds ids{21001, 21003, 21004, 21010, 21012};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ArenaAskRequest);

// An opponent the server offers, with the reward of its rank.
struct ArenaOpponent {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::int8_t job = 0;
  std::string name;
  std::int32_t rank = 0;
  std::int32_t fight_num = 0;
  std::int16_t award_gold = 0;
  std::int16_t award_honor = 0;
  std::int16_t award_popu = 0;
  template <class V>
  void visit(V& v) {
    v("id", id), v("server_id", server_id), v("plat_id", plat_id), v("turn", turn), v("turn_lv", turn_lv);
    v("job", job), v("name", name), v("rank", rank), v("fight_num", fight_num), v("award_gold", award_gold);
    v("award_honor", award_honor), v("award_popu", award_popu);
  }
};

// 21001 answer: the own rank with its reward, the challenges left, and the opponents.
struct ArenaStateRecord {
  static constexpr platform::MessageIds ids{21001};
  std::int32_t my_rank = 0;
  std::int16_t award_gold = 0;
  std::int16_t award_honor = 0;
  std::int16_t award_popu = 0;
  std::int8_t fight_num = 0;
  std::int8_t buy_num = 0;
  std::vector<ArenaOpponent> array;
  template <class V>
  void visit(V& v) {
    v("my_rank", my_rank), v("award_gold", award_gold), v("award_honor", award_honor);
    v("award_popu", award_popu), v("fight_num", fight_num), v("buy_num", buy_num), v("array", array);
  }
};
PLATFORM_RECORD(ArenaStateRecord);

// 21002 request: the opponent to challenge.
struct ArenaChallengeRequest {
  static constexpr platform::MessageIds ids{21002};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id), v("server_id", server_id), v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(ArenaChallengeRequest);

// 21002 answer: the opponent, then the result (1 the fight is queued; 2 no challenges left; 3 oneself).
struct ArenaChallengeAnswer {
  static constexpr platform::MessageIds ids{21002};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("id", id), v("server_id", server_id), v("plat_id", plat_id), v("result", result);
  }
};
PLATFORM_RECORD(ArenaChallengeAnswer);

// 21003 answer: the price of one attempt in diamonds and the attempts bought today.
struct ArenaPriceRecord {
  static constexpr platform::MessageIds ids{21003};
  std::int16_t price = 0;
  std::int8_t had_buy = 0;
  template <class V>
  void visit(V& v) {
    v("price", price), v("had_buy", had_buy);
  }
};
PLATFORM_RECORD(ArenaPriceRecord);

// 21004 answer: the result (1 bought, 0 the day's limit, 2 too few diamonds), the role's diamonds, the
// challenges left and the attempts bought today.
struct ArenaBuyAnswer {
  static constexpr platform::MessageIds ids{21004};
  std::int8_t result = 0;
  std::int32_t golds = 0;
  std::int8_t fight_num = 0;
  std::int8_t had_buy = 0;
  template <class V>
  void visit(V& v) {
    v("result", result), v("golds", golds), v("fight_num", fight_num), v("had_buy", had_buy);
  }
};
PLATFORM_RECORD(ArenaBuyAnswer);

// A slot of the honour shop: goods of an item type and count for honour.
struct ArenaShopSlot {
  std::int8_t id = 0;
  std::int32_t type = 0;
  std::int16_t num = 0;
  std::int16_t price = 0;
  std::string name;
  template <class V>
  void visit(V& v) {
    v("id", id), v("type", type), v("num", num), v("price", price), v("name", name);
  }
};

// 21010 answer: the role's honour, the honour of a refresh, the slots.
struct ArenaShopRecord {
  static constexpr platform::MessageIds ids{21010};
  std::int32_t honor = 0;
  std::int16_t refresh_cost = 0;
  std::vector<ArenaShopSlot> info;
  template <class V>
  void visit(V& v) {
    v("honor", honor), v("refresh_cost", refresh_cost), v("info", info);
  }
};
PLATFORM_RECORD(ArenaShopRecord);

// 21011 request: the slot to buy.
struct ArenaShopBuyRequest {
  static constexpr platform::MessageIds ids{21011};
  std::int8_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(ArenaShopBuyRequest);

// 21011 and 21012 answers: 1 done, 0 failed, 2 too little honour.
struct ArenaShopResult {
  static constexpr platform::MessageIds ids{21011, 21012};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(ArenaShopResult);

}  // namespace client
