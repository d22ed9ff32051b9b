#pragma once
// The demon towers' messages (55201 to 55203, 55205 to 55212), declared once for the client, the
// devserver and the tests. The fight reports that 55207, 55208 and 55212 carry after these heads
// are read by FightUtils and written by the report writer.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct TowerEnterRow {
  std::int8_t id = 0;
  std::int8_t isCanEnter = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("isCanEnter", isCanEnter);
  }
};

// 55201 answer: the entries left, and which towers can be entered today.
struct TowerListRecord {
  static constexpr platform::MessageIds ids{55201};
  std::int8_t remainEnterNumber = 0;
  std::vector<TowerEnterRow> towers;
  template <class V>
  void visit(V& v) {
    v("remainEnterNumber", remainEnterNumber);
    v("towers", towers);
  }
};
PLATFORM_RECORD(TowerListRecord);

// 55202, 55209, 55211 and 55212 requests: a tower.
struct TowerRequest {
  static constexpr platform::MessageIds ids{55202, 55209, 55211, 55212};
  std::int8_t towerId = 0;
  template <class V>
  void visit(V& v) {
    v("towerId", towerId);
  }
};
PLATFORM_RECORD(TowerRequest);

struct TowerFloorRow {
  std::int8_t id = 0;
  std::int32_t monId = 0;
  std::int16_t monLv = 0;
  std::string monName;
  std::int8_t monCount = 0;
  std::int8_t pass = 0;
  std::int8_t star = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("monId", monId);
    v("monLv", monLv);
    v("monName", monName);
    v("monCount", monCount);
    v("pass", pass);
    v("star", star);
  }
};

// 55202 answer: the tower's clocks, stars and floors.
struct TowerInfoRecord {
  static constexpr platform::MessageIds ids{55202};
  std::int32_t resetTime = 0;
  std::int16_t remainTime = 0;
  std::int8_t maxStar = 0;
  std::int8_t nowMaxStar = 0;
  std::vector<TowerFloorRow> floors;
  template <class V>
  void visit(V& v) {
    v("resetTime", resetTime);
    v("remainTime", remainTime);
    v("maxStar", maxStar);
    v("nowMaxStar", nowMaxStar);
    v("floors", floors);
  }
};
PLATFORM_RECORD(TowerInfoRecord);

// 55203 request: a tower and which gifts (3 all, 1 or 2 one type).
struct TowerGiftRequest {
  static constexpr platform::MessageIds ids{55203};
  std::int8_t towerId = 0;
  std::int8_t selector = 0;
  template <class V>
  void visit(V& v) {
    v("towerId", towerId);
    v("selector", selector);
  }
};
PLATFORM_RECORD(TowerGiftRequest);

struct TowerGiftRow {
  std::int8_t type = 0;
  std::int32_t id = 0;
  std::int8_t count = 0;
  std::int8_t stat = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("id", id);
    v("count", count);
    v("stat", stat);
  }
};

// 55203 answer.
struct TowerGiftListRecord {
  static constexpr platform::MessageIds ids{55203};
  std::vector<TowerGiftRow> gifts;
  template <class V>
  void visit(V& v) {
    v("gifts", gifts);
  }
};
PLATFORM_RECORD(TowerGiftListRecord);

// 55205 and 55206 requests: a tower and the gift's count.
struct TowerClaimRequest {
  static constexpr platform::MessageIds ids{55205, 55206};
  std::int8_t towerId = 0;
  std::int8_t count = 0;
  template <class V>
  void visit(V& v) {
    v("towerId", towerId);
    v("count", count);
  }
};
PLATFORM_RECORD(TowerClaimRequest);

// 55207 and 55208 requests: a tower and the floor to challenge.
struct TowerChallengeRequest {
  static constexpr platform::MessageIds ids{55207, 55208};
  std::int8_t towerId = 0;
  std::int8_t floor = 0;
  template <class V>
  void visit(V& v) {
    v("towerId", towerId);
    v("floor", floor);
  }
};
PLATFORM_RECORD(TowerChallengeRequest);

// 55207 and 55208 answers, before their fight reports: the result and, unless it is 2 (a data
// error), how many reports follow.
struct TowerChallengeHead {
  static constexpr platform::MessageIds ids{55207, 55208};
  static constexpr int kDataError = 2;
  std::int8_t result = 0;
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    if (result != kDataError) v("count", count);
  }
};
PLATFORM_RECORD(TowerChallengeHead);

struct TowerIdRow {
  std::int8_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};

// 55210 answer: the towers with a star gift to claim.
struct TowerPacketRecord {
  static constexpr platform::MessageIds ids{55210};
  std::vector<TowerIdRow> towers;
  template <class V>
  void visit(V& v) {
    v("towers", towers);
  }
};
PLATFORM_RECORD(TowerPacketRecord);

// 55211 answer: the mystery boss waiting in the tower (monster id 0: none).
struct TowerBossRecord {
  static constexpr platform::MessageIds ids{55211};
  std::int32_t monId = 0;
  std::string monName;
  std::int16_t monLv = 0;
  std::int8_t monCount = 0;
  template <class V>
  void visit(V& v) {
    v("monId", monId);
    v("monName", monName);
    v("monLv", monLv);
    v("monCount", monCount);
  }
};
PLATFORM_RECORD(TowerBossRecord);

// 55212 answer, before its one fight report: the result and the reward.
struct TowerBossFightHead {
  static constexpr platform::MessageIds ids{55212};
  std::int8_t result = 0;
  std::int32_t goodsId = 0;
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("goodsId", goodsId);
    v("count", count);
  }
};
PLATFORM_RECORD(TowerBossFightHead);

}  // namespace client
