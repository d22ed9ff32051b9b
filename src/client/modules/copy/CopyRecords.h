#pragma once
// The map list's messages (12001, 12002, 12101, 12102, 12105), read by the map
// controller and written by the devserver and the tests.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"

namespace client {

// 12001: "hhch" then "h" n × "h".
struct CopyListRecord {
  int open_num = 0;
  int lock_num = 0;
  int fight_num = 0;
  int current_map = 0;
  std::vector<int> map_info;

  static std::optional<CopyListRecord> read(platform::MessageReader& r) {
    CopyListRecord m;
    m.open_num = r.readInt16();
    m.lock_num = r.readInt16();
    m.fight_num = r.readInt8();
    m.current_map = r.readInt16();
    const int n = r.readInt16();
    for (int i = 0; i < n && !r.overran(); ++i) m.map_info.push_back(r.readInt16());
    if (r.overran()) return std::nullopt;
    return m;
  }
  void write(platform::MessageWriter& w) const {
    w.writeFmt("hhchh", {open_num, lock_num, fight_num, current_map, static_cast<int>(map_info.size())});
    for (int id : map_info) w.writeFmt("h", {id});
  }
};

// 12105 answer: "cii" result, experience, coins; "h" n × "ih" items.
struct CopySweepRecord {
  struct Item {
    std::int32_t id = 0;
    int num = 0;
  };
  int result = 0;
  std::int32_t exp = 0;
  std::int32_t coins = 0;
  std::vector<Item> items;

  static std::optional<CopySweepRecord> read(platform::MessageReader& r) {
    CopySweepRecord s;
    s.result = r.readInt8();
    s.exp = r.readInt32();
    s.coins = r.readInt32();
    const int n = r.readInt16();
    for (int i = 0; i < n && !r.overran(); ++i) s.items.push_back({r.readInt32(), r.readInt16()});
    if (r.overran()) return std::nullopt;
    return s;
  }
  void write(platform::MessageWriter& w) const {
    w.writeFmt("ciih", {result, exp, coins, static_cast<int>(items.size())});
    for (const Item& item : items) w.writeFmt("ih", {item.id, item.num});
  }
};

}  // namespace client
