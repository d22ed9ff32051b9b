#pragma once
// The offline or quick-fight summary of push 20002, read by the fight
// controller and written by the devserver and the tests.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct FightResultChest {
  std::int8_t type = 0;  // the chest's item id is 10200 + type
  std::int16_t num = 0;
  std::int16_t cost = 0;  // keys used
  std::int32_t coins = 0;
  std::int32_t golds = 0;
  friend bool operator==(const FightResultChest&, const FightResultChest&) = default;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("num", num);
    v("cost", cost);
    v("coins", coins);
    v("golds", golds);
  }
};

struct FightResultRecord {
  static constexpr platform::MessageIds ids{20002};
  std::int8_t type = 0;  // 0 offline hang-up, anything else a quick fight
  std::int32_t second = 0;
  std::int16_t scene_id = 0;
  std::int16_t fight_num = 0;
  std::int16_t win_num = 0;
  std::int16_t lose_num = 0;
  std::uint32_t reward_exp = 0;
  std::int32_t reward_coin = 0;
  std::int16_t last_level = 0;
  std::int8_t last_turn = 0;
  std::int16_t last_turn_lv = 0;
  std::int16_t curr_level = 0;
  std::int8_t curr_turn = 0;
  std::int16_t curr_turn_lv = 0;
  // Per quality 1 to 5: dropped, then sold.
  std::array<std::int16_t, 5> dropped{};
  std::array<std::int16_t, 5> sold{};
  std::int32_t sell_coins = 0;
  std::vector<FightResultChest> chest;
  friend bool operator==(const FightResultRecord&, const FightResultRecord&) = default;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("second", second);
    v("scene_id", scene_id);
    v("fight_num", fight_num);
    v("win_num", win_num);
    v("lose_num", lose_num);
    v("reward_exp", reward_exp);
    v("reward_coin", reward_coin);
    v("last_level", last_level);
    v("last_turn", last_turn);
    v("last_turn_lv", last_turn_lv);
    v("curr_level", curr_level);
    v("curr_turn", curr_turn);
    v("curr_turn_lv", curr_turn_lv);
    v("dropped", dropped);
    v("sold", sold);
    v("sell_coins", sell_coins);
    v("chest", chest);
  }
};
PLATFORM_RECORD(FightResultRecord);

}  // namespace client
