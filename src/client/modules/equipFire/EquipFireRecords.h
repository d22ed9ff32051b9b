#pragma once
// The smelting and forging messages (16002, 16010-16013), declared once for the client, the devserver and
// the tests.

#include <cstdint>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "platform/net/Record.h"

namespace client {

// 16002 request: the items to smelt.
struct SmeltRequest {
  static constexpr platform::MessageIds ids{16002};
  std::vector<GoodsKey> items;
  template <class V>
  void visit(V& v) {
    v("items", items);
  }
};
PLATFORM_RECORD(SmeltRequest);

// One item a smelting reforged.
struct ReforgedRow {
  std::int32_t typeId = 0;
  std::int16_t serverId = 0;
  std::int16_t platId = 0;
  std::int8_t equipLv = 0;
  std::int8_t equipColor = 0;
  template <class V>
  void visit(V& v) {
    v("typeId", typeId);
    v("serverId", serverId);
    v("platId", platId);
    v("equipLv", equipLv);
    v("equipColor", equipColor);
  }
};

// 16002 answer: the result, the smelting value gained and the reforged items.
struct SmeltAnswer {
  static constexpr platform::MessageIds ids{16002};
  std::int8_t result = 0;
  std::int32_t fireValue = 0;
  std::vector<ReforgedRow> reforged;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("fireValue", fireValue);
    v("reforged", reforged);
  }
};
PLATFORM_RECORD(SmeltAnswer);

// The forging requests that carry no fields: the offer (16010), forging (16011), a new offer (16012).
struct ForgeAsk {
  static constexpr platform::MessageIds ids{16010, 16011, 16012};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ForgeAsk);

// 16010 answer: the forging offer and the artifact offered.
struct ForgeOfferRecord {
  static constexpr platform::MessageIds ids{16010};
  std::int8_t freeTimes = 0;
  std::int32_t freshNeedJewel = 0;
  std::int32_t needFireValue = 0;
  std::int32_t ownFireValue = 0;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("freeTimes", freeTimes);
    v("freshNeedJewel", freshNeedJewel);
    v("needFireValue", needFireValue);
    v("ownFireValue", ownFireValue);
    v("goods", goods);
  }
};
PLATFORM_RECORD(ForgeOfferRecord);

// 16011 answer: the result, then three values the client does not use.
struct ForgeAnswer {
  static constexpr platform::MessageIds ids{16011};
  std::int8_t result = 0;
  std::int32_t unused_i = 0;
  std::int8_t unused_c1 = 0;
  std::int8_t unused_c2 = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("unused_i", unused_i);
    v("unused_c1", unused_c1);
    v("unused_c2", unused_c2);
  }
};
PLATFORM_RECORD(ForgeAnswer);

// 16012 answer: the result of asking a new offer.
struct ForgeRefreshAnswer {
  static constexpr platform::MessageIds ids{16012};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(ForgeRefreshAnswer);

// 16013 request: forge a god artifact of an item type and god type.
struct GodForgeRequest {
  static constexpr platform::MessageIds ids{16013};
  std::int32_t typeId = 0;
  std::int8_t godType = 0;
  template <class V>
  void visit(V& v) {
    v("typeId", typeId);
    v("godType", godType);
  }
};
PLATFORM_RECORD(GodForgeRequest);

// 16013 answer: the result, the item type, the prestige and the smelting value left.
struct GodForgeAnswer {
  static constexpr platform::MessageIds ids{16013};
  std::int8_t result = 0;
  std::int32_t typeId = 0;
  std::int32_t prestige = 0;
  std::int32_t fireValue = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("typeId", typeId);
    v("prestige", prestige);
    v("fireValue", fireValue);
  }
};
PLATFORM_RECORD(GodForgeAnswer);

}  // namespace client
