#pragma once
// The shop messages: the shop model (26000), buying slots (26001), renewing
// the slots (26002) and buying coins (26003), declared once for the client,
// the devserver and the tests.

#include <cstdint>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests without fields: the shop model (26000) and the renewal (26002).
struct ShopRequest {
  static constexpr platform::MessageIds ids{26000, 26002};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ShopRequest);

// price_type 1 coins, any other diamonds; percent the price in percent of the full price.
struct ShopSlot {
  std::int8_t index = 0;
  std::int32_t type_id = 0;
  std::int32_t num = 0;
  std::int32_t price = 0;
  std::int8_t price_type = 0;
  std::int8_t percent = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
    v("type_id", type_id);
    v("num", num);
    v("price", price);
    v("price_type", price_type);
    v("percent", percent);
  }
};

// The shop page and the coin buying: the slots, the coin purchases at the role's VIP level, the renewal.
struct ShopRecord {
  static constexpr platform::MessageIds ids{26000};
  std::int16_t luck_rate = 0;
  std::vector<ShopSlot> goods_list;
  std::int8_t vip_level = 0;
  std::int8_t buy_num = 0;
  std::int32_t get_coins = 0;
  std::int32_t need_golds = 0;
  std::int32_t need_golds_10 = 0;
  std::int32_t need_golds_all = 0;
  std::int8_t least_num = 0;
  std::int32_t refresh_cost = 0;
  std::int32_t refresh_time = 0;
  template <class V>
  void visit(V& v) {
    v("luck_rate", luck_rate);
    v("goods_list", goods_list);
    v("vip_level", vip_level);
    v("buy_num", buy_num);
    v("get_coins", get_coins);
    v("need_golds", need_golds);
    v("need_golds_10", need_golds_10);
    v("need_golds_all", need_golds_all);
    v("least_num", least_num);
    v("refresh_cost", refresh_cost);
    v("refresh_time", refresh_time);
  }
};
PLATFORM_RECORD(ShopRecord);

struct ShopIndexRow {
  std::int8_t index = 0;
  template <class V>
  void visit(V& v) {
    v("index", index);
  }
};
struct ShopBuyRequest {
  static constexpr platform::MessageIds ids{26001};
  std::vector<ShopIndexRow> indexes;
  template <class V>
  void visit(V& v) {
    v("indexes", indexes);
  }
};
PLATFORM_RECORD(ShopBuyRequest);

struct ShopBoughtRow {
  std::int32_t type_id = 0;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("type_id", type_id);
    v("num", num);
  }
};
// The role's coins and diamonds after the purchase, whatever the result.
struct ShopBuyAnswer {
  static constexpr platform::MessageIds ids{26001};
  std::int8_t result = 0;
  std::vector<ShopBoughtRow> bought;
  std::uint32_t coins = 0;
  std::uint32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("bought", bought);
    v("coins", coins);
    v("golds", golds);
  }
};
PLATFORM_RECORD(ShopBuyAnswer);

struct ShopRenewAnswer {
  static constexpr platform::MessageIds ids{26002};
  std::int8_t result = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("golds", golds);
  }
};
PLATFORM_RECORD(ShopRenewAnswer);

// The number of coin purchases, 1 to 10.
struct CoinBuyRequest {
  static constexpr platform::MessageIds ids{26003};
  std::int8_t times = 0;
  template <class V>
  void visit(V& v) {
    v("times", times);
  }
};
PLATFORM_RECORD(CoinBuyRequest);

// One purchase: its coins and its crit rate (above 1: a critical purchase).
struct CoinBuyRow {
  std::int32_t coins = 0;
  std::int8_t rate = 0;
  template <class V>
  void visit(V& v) {
    v("coins", coins);
    v("rate", rate);
  }
};
struct CoinBuyAnswer {
  static constexpr platform::MessageIds ids{26003};
  std::int8_t result = 0;
  std::uint32_t coins = 0;
  std::uint32_t golds = 0;
  std::vector<CoinBuyRow> purchases;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("coins", coins);
    v("golds", golds);
    v("purchases", purchases);
  }
};
PLATFORM_RECORD(CoinBuyAnswer);

}  // namespace client
