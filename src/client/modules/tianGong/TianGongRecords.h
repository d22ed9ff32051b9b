#pragma once
// The sky-palace battle state (38100), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// 1 open, 0 closed
struct TianGongStatusRecord {
  static constexpr platform::MessageIds ids{38100};
  std::int8_t open = 0;
  template <class V>
  void visit(V& v) {
    v("open", open);
  }
};
PLATFORM_RECORD(TianGongStatusRecord);

// The requests without fields: the state (38100), the sign-up state (38101), the sign-up (38102), the
// feed (38103), the own log (38105) and the ranking (38106).
struct TianGongAskRequest {
  static constexpr platform::MessageIds ids{38100, 38101, 38102, 38103, 38105, 38106};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(TianGongAskRequest);

// 38101 answer: 1 when signed up, and the seconds before the battle starts.
struct TianGongJoinRecord {
  static constexpr platform::MessageIds ids{38101};
  std::int8_t joinStatus = 0;
  std::int32_t time = 0;
  template <class V>
  void visit(V& v) {
    v("joinStatus", joinStatus), v("time", time);
  }
};
PLATFORM_RECORD(TianGongJoinRecord);

// 38102 answer: 1 signed up, 2 signed up before, 3 results are being counted, 0 failed.
struct TianGongResultRecord {
  static constexpr platform::MessageIds ids{38102};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(TianGongResultRecord);

// One side of a fight: its camp and HP percents at the start and the end (result 1: this side won).
struct TianGongSide {
  std::string name;
  std::int8_t army = 0;
  std::int8_t blood1Per = 0;
  std::int8_t blood12Per = 0;
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("name", name), v("army", army), v("blood1Per", blood1Per), v("blood12Per", blood12Per),
        v("result", result);
  }
};

// One fight: its replay key ("0": none) and its two sides.
struct TianGongPairRow {
  std::string key;
  TianGongSide side1;
  TianGongSide side2;
  template <class V>
  void visit(V& v) {
    v("key", key), v("side1", side1), v("side2", side2);
  }
};

// 38103 answer: the own revives, camp and streak, the camps' strength and the latest fights.
struct TianGongFeedRecord {
  static constexpr platform::MessageIds ids{38103};
  std::int8_t reviveCount = 0;
  std::int8_t army = 0;
  std::int16_t winCount = 0;
  std::int16_t maxCount = 0;
  std::int16_t army1Count = 0;
  std::int16_t army2Count = 0;
  std::vector<TianGongPairRow> pairs;
  template <class V>
  void visit(V& v) {
    v("reviveCount", reviveCount), v("army", army), v("winCount", winCount), v("maxCount", maxCount);
    v("army1Count", army1Count), v("army2Count", army2Count), v("pairs", pairs);
  }
};
PLATFORM_RECORD(TianGongFeedRecord);

// 38105 answer: the own fights.
struct TianGongLogRecord {
  static constexpr platform::MessageIds ids{38105};
  std::vector<TianGongPairRow> pairs;
  template <class V>
  void visit(V& v) {
    v("pairs", pairs);
  }
};
PLATFORM_RECORD(TianGongLogRecord);

struct TianGongRankRow {
  std::int8_t rank = 0;
  std::int32_t roleID = 0;
  std::int16_t serverID = 0;
  std::int16_t platID = 0;
  std::int8_t turnType = 0;
  std::int16_t level = 0;
  std::int8_t job = 0;
  std::int32_t capacity = 0;
  std::int16_t winCount = 0;
  std::string name;
  std::string guildName;
  template <class V>
  void visit(V& v) {
    v("rank", rank), v("roleID", roleID), v("serverID", serverID), v("platID", platID);
    v("turnType", turnType), v("level", level), v("job", job), v("capacity", capacity);
    v("winCount", winCount), v("name", name), v("guildName", guildName);
  }
};

// 38106 answer: the own rank (0: none) and streak, then the ranking by winning streak.
struct TianGongRankRecord {
  static constexpr platform::MessageIds ids{38106};
  std::int16_t rank = 0;
  std::int16_t winCount = 0;
  std::vector<TianGongRankRow> rows;
  template <class V>
  void visit(V& v) {
    v("rank", rank), v("winCount", winCount), v("rows", rows);
  }
};
PLATFORM_RECORD(TianGongRankRecord);

// 38104: replay the fight of this key; the answer is a fight report.
struct TianGongReplayRequest {
  static constexpr platform::MessageIds ids{38104};
  std::string key;
  template <class V>
  void visit(V& v) {
    v("key", key);
  }
};
PLATFORM_RECORD(TianGongReplayRequest);

// 38104 answer: a fight report follows (read by the fight report reader).
struct TianGongFightHead {
  static constexpr platform::MessageIds ids{38104};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(TianGongFightHead);

}  // namespace client
