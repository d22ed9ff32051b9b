#pragma once
// Purgatory's messages (12201 to 12204), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct HellFloorRow {
  std::int16_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};

struct HellFirstPassRow {
  std::int16_t hellID = 0;
  std::string roleName;
  template <class V>
  void visit(V& v) {
    v("hellID", hellID);
    v("roleName", roleName);
  }
};

// 12201 answer: the floors ever passed, those passed today, the first passers, the day's resets, the
// cooldown.
struct PurgatoryStateRecord {
  std::vector<HellFloorRow> opened;
  std::vector<HellFloorRow> today;
  std::vector<HellFirstPassRow> firstPassers;
  std::int8_t resetCount = 0;
  std::int16_t cdTime = 0;
  template <class V>
  void visit(V& v) {
    v("opened", opened);
    v("today", today);
    v("firstPassers", firstPassers);
    v("resetCount", resetCount);
    v("cdTime", cdTime);
  }
};
PLATFORM_RECORD(PurgatoryStateRecord);

struct SweepItemRow {
  std::int32_t goodsID = 0;
  std::int16_t num = 0;
  template <class V>
  void visit(V& v) {
    v("goodsID", goodsID);
    v("num", num);
  }
};

struct SweepEntryRow {
  std::int16_t mapID = 0;
  std::int32_t exp = 0;
  std::int32_t coin = 0;
  std::vector<SweepItemRow> items;
  template <class V>
  void visit(V& v) {
    v("mapID", mapID);
    v("exp", exp);
    v("coin", coin);
    v("items", items);
  }
};

// 12202 answer after its result byte 1: what every swept floor gave.
struct PurgatorySweepRecord {
  std::vector<SweepEntryRow> entries;
  template <class V>
  void visit(V& v) {
    v("entries", entries);
  }
};
PLATFORM_RECORD(PurgatorySweepRecord);

// The result byte that opens the answers to 12202 to 12204 and to the tower actions.
struct PurgatoryResultRecord {
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(PurgatoryResultRecord);

// 12204 request: the floor to challenge.
struct HellChallengeRequest {
  std::int16_t floor = 0;
  template <class V>
  void visit(V& v) {
    v("floor", floor);
  }
};
PLATFORM_RECORD(HellChallengeRequest);

}  // namespace client
