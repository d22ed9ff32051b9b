#pragma once
// The offline or quick-fight summary of push 20002, read by the fight
// controller and written by the devserver and the tests.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"

namespace client {

struct FightResultChest {
  int type = 0;  // the chest's item id is 10200 + type
  int num = 0;
  int cost = 0;
  std::int32_t coins = 0;
  std::int32_t golds = 0;
  friend bool operator==(const FightResultChest&, const FightResultChest&) = default;
};

struct FightResultRecord {
  int type = 0;  // 0 offline hang-up, anything else a quick fight
  std::int32_t second = 0;
  int scene_id = 0;
  int fight_num = 0;
  int win_num = 0;
  int lose_num = 0;
  std::uint32_t reward_exp = 0;
  std::int32_t reward_coin = 0;
  int last_level = 0, last_turn = 0, last_turn_lv = 0;
  int curr_level = 0, curr_turn = 0, curr_turn_lv = 0;
  // Per quality 1 to 5: dropped, then sold.
  std::array<int, 5> dropped{};
  std::array<int, 5> sold{};
  std::int32_t sell_coins = 0;
  std::vector<FightResultChest> chest;
  friend bool operator==(const FightResultRecord&, const FightResultRecord&) = default;

  // Nothing when the body is short (the reader tells why); a negative chest count reads as none.
  static std::optional<FightResultRecord> read(platform::MessageReader& r) {
    FightResultRecord f;
    f.type = r.readInt8();
    f.second = r.readInt32();
    f.scene_id = r.readInt16();
    f.fight_num = r.readInt16();
    f.win_num = r.readInt16();
    f.lose_num = r.readInt16();
    f.reward_exp = r.readUInt32();
    f.reward_coin = r.readInt32();
    f.last_level = r.readInt16();
    f.last_turn = r.readInt8();
    f.last_turn_lv = r.readInt16();
    f.curr_level = r.readInt16();
    f.curr_turn = r.readInt8();
    f.curr_turn_lv = r.readInt16();
    for (int& n : f.dropped) n = r.readInt16();
    for (int& n : f.sold) n = r.readInt16();
    f.sell_coins = r.readInt32();
    const int chests = r.readInt16();
    for (int i = 0; i < chests && !r.overran(); ++i) {
      FightResultChest c;
      c.type = r.readInt8();
      c.num = r.readInt16();
      c.cost = r.readInt16();
      c.coins = r.readInt32();
      c.golds = r.readInt32();
      f.chest.push_back(c);
    }
    if (r.overran()) return std::nullopt;
    return f;
  }

  void write(platform::MessageWriter& w) const {
    w.writeFmt("cihhhh", {type, second, scene_id, fight_num, win_num, lose_num});
    w.writeFmt("Iihchhch", {reward_exp, reward_coin, last_level, last_turn, last_turn_lv, curr_level,
                            curr_turn, curr_turn_lv});
    for (int n : dropped) w.writeFmt("h", {n});
    for (int n : sold) w.writeFmt("h", {n});
    w.writeFmt("i", {sell_coins});
    w.writeFmt("h", {static_cast<int>(chest.size())});
    for (const FightResultChest& c : chest) w.writeFmt("chhii", {c.type, c.num, c.cost, c.coins, c.golds});
  }
};

}  // namespace client
