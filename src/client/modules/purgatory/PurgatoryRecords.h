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
  static constexpr platform::MessageIds ids{12201};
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

// 12202 answer: the result, and for 1 (swept) what every swept floor gave.
struct PurgatorySweepRecord {
  static constexpr platform::MessageIds ids{12202};
  static constexpr int kSwept = 1;
  std::int8_t result = 0;
  std::vector<SweepEntryRow> entries;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result == kSwept) v("entries", entries);
  }
};
PLATFORM_RECORD(PurgatorySweepRecord);

// The answers of a result byte: the reset, the challenge, the tower gift claims and the tower sweep.
struct PurgatoryResultRecord {
  static constexpr platform::MessageIds ids{12203, 12204, 55205, 55206, 55209};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(PurgatoryResultRecord);

// 12204 request: the floor to challenge.
struct HellChallengeRequest {
  static constexpr platform::MessageIds ids{12204};
  std::int16_t floor = 0;
  template <class V>
  void visit(V& v) {
    v("floor", floor);
  }
};
PLATFORM_RECORD(HellChallengeRequest);

// The requests of no fields: the state, the sweep, the reset, the tower list and the towers' gifts.
struct PurgatoryAskRequest {
  static constexpr platform::MessageIds ids{12201, 12202, 12203, 55201, 55210};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(PurgatoryAskRequest);

}  // namespace client
