#pragma once
// The field PK messages (12110 to 12115): the players met in the hang-up map,
// revealing them, buying plunders, a new list, the plunder and the revenge.
// Read by the fight controller and written by the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// One player met in the map.
struct PkRoleRow {
  std::int32_t roleID = 0;
  std::int16_t serverID = 0;
  std::int16_t platID = 0;
  std::int16_t level = 0;  // rebirths times 100 plus the level within the rebirth
  std::int8_t job = 0;
  std::int16_t time = 0;  // protection left, in seconds (0 none)
  std::string name;       // empty until revealed
  template <class V>
  void visit(V& v) {
    v("roleID", roleID);
    v("serverID", serverID);
    v("platID", platID);
    v("level", level);
    v("job", job);
    v("time", time);
    v("name", name);
  }
};
PLATFORM_RECORD(PkRoleRow);

// 12110 answer: the plunders left, the own protection, the prices and the players met.
struct PkListRecord {
  static constexpr platform::MessageIds ids{12110};
  std::int16_t count = 0;
  std::int16_t cdTime = 0;  // own protection left, in seconds (0 none)
  std::int32_t needgoldBuy = 0;
  std::int32_t needCoinRefresh = 0;
  std::vector<PkRoleRow> roleList;
  template <class V>
  void visit(V& v) {
    v("count", count);
    v("cdTime", cdTime);
    v("needgoldBuy", needgoldBuy);
    v("needCoinRefresh", needCoinRefresh);
    v("roleList", roleList);
  }
};
PLATFORM_RECORD(PkListRecord);

// The answers of a new list, the reveal, the plunder and the revenge: a result byte.
struct PkResultRecord {
  static constexpr platform::MessageIds ids{12111, 12113, 12114, 12115};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(PkResultRecord);

// 12112 answer: the result (2 too few diamonds), then unless it is 2 the plunders now and the next price.
struct PkBuyCountRecord {
  static constexpr platform::MessageIds ids{12112};
  static constexpr int kTooFewDiamonds = 2;
  std::int8_t result = 0;
  std::int16_t count = 0;
  std::int32_t needgoldBuy = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == kTooFewDiamonds) return;
    v("count", count);
    v("needgoldBuy", needgoldBuy);
  }
};
PLATFORM_RECORD(PkBuyCountRecord);

// The requests of no fields: the list, a new list, one more plunder, the reveal.
struct PkAskRequest {
  static constexpr platform::MessageIds ids{12110, 12111, 12112, 12113};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(PkAskRequest);

// 12114 and 12115 requests: the player to plunder or to take revenge on.
struct PkTargetRequest {
  static constexpr platform::MessageIds ids{12114, 12115};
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
PLATFORM_RECORD(PkTargetRequest);

}  // namespace client
