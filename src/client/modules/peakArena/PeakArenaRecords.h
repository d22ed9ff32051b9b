#pragma once
// The peak arena's messages (38001-38009), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests without fields: the own floor (38001), the ranking (38003), the fight log (38005) and the
// open state (38008).
struct PeakArenaAskRequest {
  static constexpr platform::MessageIds ids{38001, 38003, 38005, 38008};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(PeakArenaAskRequest);

// seconds of the open period left; 0 or less: closed
struct PeakArenaStateRecord {
  static constexpr platform::MessageIds ids{38008};
  std::int32_t seconds = 0;
  template <class V>
  void visit(V& v) {
    v("seconds", seconds);
  }
};
PLATFORM_RECORD(PeakArenaStateRecord);

// A player of the own floor.
struct PeakFloorRow {
  std::int8_t type = 0;
  std::int32_t roleID = 0;
  std::int16_t serverID = 0;
  std::int16_t platID = 0;
  std::int8_t turnType = 0;
  std::int16_t level = 0;
  std::int8_t job = 0;
  std::int32_t capacity = 0;
  std::int32_t score = 0;
  std::string name;
  std::string guildName;
  template <class V>
  void visit(V& v) {
    v("type", type), v("roleID", roleID), v("serverID", serverID), v("platID", platID);
    v("turnType", turnType), v("level", level), v("job", job), v("capacity", capacity);
    v("score", score), v("name", name), v("guildName", guildName);
  }
};

// 38001 answer: the own floor, score, the score of the next floor and the floor's players.
struct PeakFloorRecord {
  static constexpr platform::MessageIds ids{38001};
  std::int8_t curFloor = 0;
  std::int32_t curScore = 0;
  std::int32_t nextScore = 0;
  std::vector<PeakFloorRow> roleVoList;
  template <class V>
  void visit(V& v) {
    v("curFloor", curFloor), v("curScore", curScore), v("nextScore", nextScore), v("roleVoList", roleVoList);
  }
};
PLATFORM_RECORD(PeakFloorRecord);

// 38002 challenge and 38007 details: a player's key.
struct PeakTargetRequest {
  static constexpr platform::MessageIds ids{38002, 38007};
  std::int32_t roleID = 0;
  std::int16_t serverID = 0;
  std::int16_t platID = 0;
  template <class V>
  void visit(V& v) {
    v("roleID", roleID), v("serverID", serverID), v("platID", platID);
  }
};
PLATFORM_RECORD(PeakTargetRequest);

struct PeakRankRow {
  std::int8_t rank = 0;
  std::int32_t roleID = 0;
  std::int16_t serverID = 0;
  std::int16_t platID = 0;
  std::int8_t turnType = 0;
  std::int16_t level = 0;
  std::int8_t job = 0;
  std::int32_t capacity = 0;
  std::int32_t score = 0;
  std::int8_t floor = 0;
  std::string name;
  std::string guildName;
  template <class V>
  void visit(V& v) {
    v("rank", rank), v("roleID", roleID), v("serverID", serverID), v("platID", platID);
    v("turnType", turnType), v("level", level), v("job", job), v("capacity", capacity);
    v("score", score), v("floor", floor), v("name", name), v("guildName", guildName);
  }
};

// 38003 answer: the own rank (0: not taking part), score and floor, then the ranking.
struct PeakRankRecord {
  static constexpr platform::MessageIds ids{38003};
  std::int16_t rank = 0;
  std::int32_t score = 0;
  std::int8_t floor = 0;
  std::vector<PeakRankRow> rows;
  template <class V>
  void visit(V& v) {
    v("rank", rank), v("score", score), v("floor", floor), v("rows", rows);
  }
};
PLATFORM_RECORD(PeakRankRecord);

// 38004: a fight report follows (read by the fight report reader).
struct PeakFightHead {
  static constexpr platform::MessageIds ids{38004};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(PeakFightHead);

// One fight of the log: its replay key and both sides (status 1: that side won; score: its change).
struct PeakLogRow {
  std::string key;
  std::string name1;
  std::int32_t roleID1 = 0;
  std::int16_t serverID1 = 0;
  std::int16_t platID1 = 0;
  std::int8_t job1 = 0;
  std::int8_t status1 = 0;
  std::int16_t score1 = 0;
  std::string name2;
  std::int32_t roleID2 = 0;
  std::int16_t serverID2 = 0;
  std::int16_t platID2 = 0;
  std::int8_t job2 = 0;
  std::int8_t status2 = 0;
  std::int16_t score2 = 0;
  template <class V>
  void visit(V& v) {
    v("key", key);
    v("name1", name1), v("roleID1", roleID1), v("serverID1", serverID1), v("platID1", platID1);
    v("job1", job1), v("status1", status1), v("score1", score1);
    v("name2", name2), v("roleID2", roleID2), v("serverID2", serverID2), v("platID2", platID2);
    v("job2", job2), v("status2", status2), v("score2", score2);
  }
};

struct PeakLogRecord {
  static constexpr platform::MessageIds ids{38005};
  std::vector<PeakLogRow> rows;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
  }
};
PLATFORM_RECORD(PeakLogRecord);

// 38006: replay the log fight of this key (the report comes as 38004).
struct PeakReplayRequest {
  static constexpr platform::MessageIds ids{38006};
  std::string key;
  template <class V>
  void visit(V& v) {
    v("key", key);
  }
};
PLATFORM_RECORD(PeakReplayRequest);

// 38009 push after a fight: a number the client does not use, then the player's floor.
struct PeakFloorPush {
  static constexpr platform::MessageIds ids{38009};
  std::int32_t unused = 0;
  std::int8_t floor = 0;
  template <class V>
  void visit(V& v) {
    v("unused", unused), v("floor", floor);
  }
};
PLATFORM_RECORD(PeakFloorPush);

}  // namespace client
