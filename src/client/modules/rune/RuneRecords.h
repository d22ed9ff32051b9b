#pragma once
// The rune messages (35001-35005), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <vector>

#include "client/modules/bag/BagRecords.h"
#include "platform/net/Record.h"

namespace client {

// A stone and the socket (1 to 4) it goes into.
struct RuneSetPair {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t pos = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("pos", pos);
  }
};

// 35001 request: the equipment's key and the stones to set.
struct RuneSetRequest {
  static constexpr platform::MessageIds ids{35001};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::vector<RuneSetPair> pairs;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("pairs", pairs);
  }
};
PLATFORM_RECORD(RuneSetRequest);

// 35002 and 35003 requests: a stone's key.
struct RuneStoneRequest {
  static constexpr platform::MessageIds ids{35002, 35003};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(RuneStoneRequest);

// 35004 and 35005 requests: the equipment's key and a socket (0 with 35004: every socket).
struct RuneSocketRequest {
  static constexpr platform::MessageIds ids{35004, 35005};
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t pos = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("pos", pos);
  }
};
PLATFORM_RECORD(RuneSocketRequest);

// 35001 and 35004 answers: the result; on 1 the equipment after it.
struct RuneEquipAnswer {
  static constexpr platform::MessageIds ids{35001, 35004};
  std::int8_t result = 1;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == 1) v("goods", goods);
  }
};
PLATFORM_RECORD(RuneEquipAnswer);

// 35002 answer: what upgrading a stone costs and its luck.
struct RuneUpgradeInfo {
  static constexpr platform::MessageIds ids{35002};
  std::int32_t id = 0;
  std::int16_t sid = 0;
  std::int16_t pid = 0;
  std::int32_t cost = 0;
  std::int32_t need_id = 0;
  std::int16_t need_num = 0;
  std::int16_t have_num = 0;
  std::int16_t luck = 0;
  std::int16_t luck_max = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("sid", sid);
    v("pid", pid);
    v("cost", cost);
    v("need_id", need_id);
    v("need_num", need_num);
    v("have_num", have_num);
    v("luck", luck);
    v("luck_max", luck_max);
  }
};
PLATFORM_RECORD(RuneUpgradeInfo);

// 35003 and 35005 answers: the result and the role's gold coins after it; on 1 the stone (35003) or the
// equipment (35005).
struct RuneCoinsAnswer {
  static constexpr platform::MessageIds ids{35003, 35005};
  std::int8_t result = 1;
  std::uint32_t coins = 0;
  GoodsRecord goods;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("coins", coins);
    if (result == 1) v("goods", goods);
  }
};
PLATFORM_RECORD(RuneCoinsAnswer);

}  // namespace client
