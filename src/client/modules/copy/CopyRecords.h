#pragma once
// The map list's messages (12001, 12002, 12101, 12102, 12105), read by the map
// controller and written by the devserver and the tests.

#include <cstdint>
#include <vector>

#include "platform/net/MessageWriter.h"
#include "platform/net/Record.h"

namespace client {

// The map requests that carry no fields: the list (12001), the challenge price (12101) and buying a
// challenge (12102).
struct CopyAsk {
  static constexpr platform::MessageIds ids{12001, 12101, 12102};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(CopyAsk);

// One opened map of the list.
struct CopyMapRow {
  CopyMapRow(int mapId = 0) : id(static_cast<std::int16_t>(mapId)) {}  // NOLINT: a map id reads as its row
  std::int16_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};

// 12001 answer: the opened and locked maps, the boss challenges left, the hang-up map and the opened maps.
struct CopyListRecord {
  static constexpr platform::MessageIds ids{12001};
  std::int16_t open_num = 0;
  std::int16_t lock_num = 0;
  std::int8_t fight_num = 0;
  std::int16_t current_map = 0;
  std::vector<CopyMapRow> map_info;
  template <class V>
  void visit(V& v) {
    v("open_num", open_num);
    v("lock_num", lock_num);
    v("fight_num", fight_num);
    v("current_map", current_map);
    v("map_info", map_info);
  }
  void write(platform::MessageWriter& writer) const { platform::writeRecord(writer, *this); }
};
PLATFORM_RECORD(CopyListRecord);

// 12002 request: kind 0 hangs up in the map, kind 1 challenges its boss.
struct CopyMoveRequest {
  static constexpr platform::MessageIds ids{12002};
  std::int16_t map_id = 0;
  std::int8_t kind = 0;
  template <class V>
  void visit(V& v) {
    v("map_id", map_id);
    v("kind", kind);
  }
};
PLATFORM_RECORD(CopyMoveRequest);

// 12002 answer: the request's map and kind, and the result (1 done).
struct CopyMoveAnswer {
  static constexpr platform::MessageIds ids{12002};
  std::int16_t map_id = 0;
  std::int8_t kind = 0;
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("map_id", map_id);
    v("kind", kind);
    v("result", result);
  }
};
PLATFORM_RECORD(CopyMoveAnswer);

// 12101 answer: the price of one more boss challenge.
struct CopyPriceRecord {
  static constexpr platform::MessageIds ids{12101};
  std::int8_t unused = 0;
  std::int16_t golds = 0;
  std::int8_t vip_level = 0;
  std::int8_t left = 0;  // purchases left today
  template <class V>
  void visit(V& v) {
    v("unused", unused);
    v("golds", golds);
    v("vip_level", vip_level);
    v("left", left);
  }
};
PLATFORM_RECORD(CopyPriceRecord);

// 12102 answer: the result and the challenges left afterwards.
struct CopyBuyAnswer {
  static constexpr platform::MessageIds ids{12102};
  std::int8_t result = 0;
  std::int8_t fight_num = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("fight_num", fight_num);
  }
};
PLATFORM_RECORD(CopyBuyAnswer);

// 12105 request: sweep the boss of a map.
struct CopySweepRequest {
  static constexpr platform::MessageIds ids{12105};
  std::int16_t map_id = 0;
  template <class V>
  void visit(V& v) {
    v("map_id", map_id);
  }
};
PLATFORM_RECORD(CopySweepRequest);

// 12105 answer: the result, the experience and coins gained and the items gained.
struct CopySweepRecord {
  static constexpr platform::MessageIds ids{12105};
  struct Item {
    std::int32_t id = 0;
    std::int16_t num = 0;
    template <class V>
    void visit(V& v) {
      v("id", id);
      v("num", num);
    }
  };
  std::int8_t result = 0;
  std::int32_t exp = 0;
  std::int32_t coins = 0;
  std::vector<Item> items;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("exp", exp);
    v("coins", coins);
    v("items", items);
  }
  void write(platform::MessageWriter& writer) const { platform::writeRecord(writer, *this); }
};
PLATFORM_RECORD(CopySweepRecord);

}  // namespace client
