#pragma once
// The refining messages (16041, 16042), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <vector>

#include "client/modules/bag/BagRecords.h"
#include "platform/net/Record.h"

namespace client {

// 16041 and 16042 requests: the item's id (the 32-bit part of its key).
struct RefineItemRequest {
  static constexpr platform::MessageIds ids{16041, 16042};
  std::int32_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(RefineItemRequest);

// A cost of the next refine: an item type (1000 coins, 1001 diamonds) and its count.
struct RefineCost {
  std::int32_t id = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("num", num);
  }
};

// 16041 answer: the result; on 1 the current and the next level with their bonuses and the costs.
struct RefineInfoRecord {
  static constexpr platform::MessageIds ids{16041};
  std::int8_t result = 1;
  std::int8_t frontLv = 0;
  std::int16_t frontAddtion = 0;
  std::int8_t nextLv = 0;
  std::int16_t nextAddtion = 0;
  std::vector<RefineCost> consumeItems;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result != 1) return;
    v("frontLv", frontLv);
    v("frontAddtion", frontAddtion);
    v("nextLv", nextLv);
    v("nextAddtion", nextAddtion);
    v("consumeItems", consumeItems);
  }
};
PLATFORM_RECORD(RefineInfoRecord);

// 16042 answer: the result; on 1 the refined item.
struct RefineDoneRecord {
  static constexpr platform::MessageIds ids{16042};
  std::int8_t result = 1;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == 1) v("goods", goods);
  }
};
PLATFORM_RECORD(RefineDoneRecord);

}  // namespace client
