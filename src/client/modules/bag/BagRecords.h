#pragma once
// The bag feature's messages, declared once for the client, the devserver and
// the tests. The item record and the item key they carry are in GoodsRecord.h.

#include <cstdint>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "platform/net/Record.h"

namespace client {

// 15001 request: the location whose list is asked (1 worn, 2 bag, 3 pets).
struct ItemListRequest {
  static constexpr platform::MessageIds ids{15001};
  std::int8_t location = 0;
  template <class V>
  void visit(V& v) {
    v("location", location);
  }
};
PLATFORM_RECORD(ItemListRequest);

// 15001 answer: the list of one location and the bag's numbers.
struct ItemListRecord {
  static constexpr platform::MessageIds ids{15001};
  std::int8_t location = 0;
  std::vector<GoodsRecord> goods;
  std::int16_t bagUseNum = 0;
  std::int16_t bagMaxNum = 0;
  std::int32_t fireValue = 0;
  std::int32_t bagUpNeedGolds = 0;
  template <class V>
  void visit(V& v) {
    v("location", location);
    v("goods", goods);
    v("bagUseNum", bagUseNum);
    v("bagMaxNum", bagMaxNum);
    v("fireValue", fireValue);
    v("bagUpNeedGolds", bagUpNeedGolds);
  }
};
PLATFORM_RECORD(ItemListRecord);

// An answer that is its one result byte (1 success, other codes index a result table).
struct GoodsResultRecord {
  static constexpr platform::MessageIds ids{15004, 16000, 16001};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(GoodsResultRecord);

// A request that carries one item id (16020).
struct GoodsIdRequest {
  static constexpr platform::MessageIds ids{16020};
  std::int32_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(GoodsIdRequest);

// 15002 request: bulk sale of the bag equipment of one colour (0 white to 3 purple).
struct WholeSaleRequest {
  static constexpr platform::MessageIds ids{15002};
  std::int8_t color = 0;
  template <class V>
  void visit(V& v) {
    v("color", color);
  }
};
PLATFORM_RECORD(WholeSaleRequest);

// 15002 answer: how many items went and the coins they brought.
struct WholeSaleRecord {
  static constexpr platform::MessageIds ids{15002};
  std::int8_t num = 0;
  std::int32_t coins = 0;
  template <class V>
  void visit(V& v) {
    v("num", num);
    v("coins", coins);
  }
};
PLATFORM_RECORD(WholeSaleRecord);

// 15003 request: no fields.
struct BagExpandRequest {
  static constexpr platform::MessageIds ids{15003};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(BagExpandRequest);

// 15003 answer: the result, the new capacity, the next expansion's price and the diamonds left.
struct BagExpandRecord {
  static constexpr platform::MessageIds ids{15003};
  std::int8_t result = 0;
  std::int16_t bagMaxNum = 0;
  std::int32_t bagUpNeedGolds = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("bagMaxNum", bagMaxNum);
    v("bagUpNeedGolds", bagUpNeedGolds);
    v("golds", golds);
  }
};
PLATFORM_RECORD(BagExpandRecord);

// 15004 request: use `num` of the item `id`.
struct UseGoodsRequest {
  static constexpr platform::MessageIds ids{15004};
  std::int32_t id = 0;
  std::int16_t num = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("num", num);
  }
};
PLATFORM_RECORD(UseGoodsRequest);

// 15005 answer: the result, the coins the sale brought and the role's coins after it.
struct SellRecord {
  static constexpr platform::MessageIds ids{15005};
  std::int8_t result = 0;
  std::int32_t coins = 0;
  std::uint32_t totalCoins = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("coins", coins);
    v("totalCoins", totalCoins);
  }
};
PLATFORM_RECORD(SellRecord);

// One item gained (15006).
struct GainRow {
  std::int32_t type_id = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("type_id", type_id);
    v("num", num);
  }
};

// 15006 push: the items the role gained.
struct GainRecord {
  static constexpr platform::MessageIds ids{15006};
  std::vector<GainRow> goods;
  template <class V>
  void visit(V& v) {
    v("goods", goods);
  }
};
PLATFORM_RECORD(GainRecord);

// 16014 request: the god item that passes its level on, then the item that receives it.
struct GodPassRequest {
  static constexpr platform::MessageIds ids{16014};
  GoodsKey god;
  GoodsKey target;
  template <class V>
  void visit(V& v) {
    v("god", god);
    v("target", target);
  }
};
PLATFORM_RECORD(GodPassRequest);

// 16014 answer: the result; on success the god item after passing on, then the receiving item.
struct GodPassRecord {
  static constexpr platform::MessageIds ids{16014};
  std::int8_t result = 1;
  GoodsRecord god;
  GoodsRecord target;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result != 1) return;
    v("god", god);
    v("target", target);
  }
};
PLATFORM_RECORD(GodPassRecord);

// 16015 and 16016 request: the god item and the items it eats.
struct GodEatRequest {
  static constexpr platform::MessageIds ids{16015, 16016};
  GoodsKey god;
  std::vector<GoodsKey> foods;
  template <class V>
  void visit(V& v) {
    v("god", god);
    v("foods", foods);
  }
};
PLATFORM_RECORD(GodEatRequest);

// 16015 and 16016 answer: the result; on success the god item as it is (16015) or would be (16016)
// after eating.
struct GodEatRecord {
  static constexpr platform::MessageIds ids{16015, 16016};
  std::int8_t result = 1;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result != 1) return;
    v("goods", goods);
  }
};
PLATFORM_RECORD(GodEatRecord);

// 16031 answer, for every code: a result and one item record.
struct GoodsChangeRecord {
  static constexpr platform::MessageIds ids{16031};
  std::int8_t result = 1;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("goods", goods);
  }
};
PLATFORM_RECORD(GoodsChangeRecord);

// 16020 answer, for every code: stones and coins the role holds afterwards, and the item.
struct StrengthRecord {
  static constexpr platform::MessageIds ids{16020};
  std::int8_t result = 0;
  std::int32_t stoneNum = 0;
  std::uint32_t coins = 0;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("stoneNum", stoneNum);
    v("coins", coins);
    v("goods", goods);
  }
};
PLATFORM_RECORD(StrengthRecord);

// 16021 answer: what the next strengthening costs and the main property's gain in percent.
struct StrengthNeedRecord {
  static constexpr platform::MessageIds ids{16021};
  std::int32_t stoneNum = 0;
  std::int32_t coins = 0;
  std::int8_t add = 0;
  template <class V>
  void visit(V& v) {
    v("stoneNum", stoneNum);
    v("coins", coins);
    v("add", add);
  }
};
PLATFORM_RECORD(StrengthNeedRecord);

// A locked wash line: its property code and slot.
struct WashLock {
  std::int8_t code = 0;
  std::int8_t slot = 0;
  template <class V>
  void visit(V& v) {
    v("code", code);
    v("slot", slot);
  }
};

// 16030 request: the item, the locked lines, 1 for one result or 2 for five.
struct WashRequest {
  static constexpr platform::MessageIds ids{16030};
  std::int32_t id = 0;
  std::vector<WashLock> locks;
  std::int8_t type = 1;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("locks", locks);
    v("type", type);
  }
};
PLATFORM_RECORD(WashRequest);

// One line of a wash result.
struct WashLine {
  std::int8_t kind = 0;
  std::int8_t code = 0;
  std::int32_t value = 0;
  std::int8_t color = 0;
  std::int8_t slot = 0;
  std::int8_t lock = 0;
  template <class V>
  void visit(V& v) {
    v("kind", kind);
    v("code", code);
    v("value", value);
    v("color", color);
    v("slot", slot);
    v("lock", lock);
  }
};

// One wash result: its index and its lines.
struct WashGroup {
  std::int8_t index = 0;
  std::vector<WashLine> lines;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("lines", lines);
  }
};

// 16030 answer: the result, the results, the role's coins afterwards (present for every code).
struct WashRecord {
  static constexpr platform::MessageIds ids{16030};
  std::int8_t result = 0;
  std::vector<WashGroup> groups;
  std::uint32_t coins = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("groups", groups);
    v("coins", coins);
  }
};
PLATFORM_RECORD(WashRecord);

// 16031 request: keep result `index` of the last wash of item `id`.
struct WashConfirmRequest {
  static constexpr platform::MessageIds ids{16031};
  std::int32_t id = 0;
  std::int8_t index = 1;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("index", index);
  }
};
PLATFORM_RECORD(WashConfirmRequest);

}  // namespace client
