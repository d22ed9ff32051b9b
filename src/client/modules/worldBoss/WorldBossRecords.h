#pragma once
// The world boss's messages (31000 to 31006), read by the world-boss
// controller and written by the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// 31000 answer: the boss and the player's standing in the running event.
struct WorldBossVo {
  static constexpr platform::MessageIds ids{31000};
  std::int32_t openTime = 0;  // 0 while the event runs; only compared with 0
  std::int32_t leftTime = 0;  // seconds the running event has left
  std::int32_t joinNum = 0;
  std::string bossName;
  std::int16_t bossLv = 0;
  std::int8_t bossJob = 0;
  std::int8_t bossSex = 0;
  std::int32_t bossHp = 0;
  std::int32_t bossCurrentHp = 0;
  std::int8_t isJoin = 0;      // 0 before the player joined this event
  std::int32_t downTime = 0;   // seconds left in the attack round; 0 stands for a full round
  std::int32_t attGolds1 = 0;  // diamonds for one attack now
  std::int32_t attGolds2 = 0;  // diamonds for one strong attack
  std::int8_t autoJoin = 0;    // 1: joins every event by itself
  std::int32_t myAtt = 0;
  std::int32_t myRank = 0;
  std::int8_t freeTimes = 0;
  std::int32_t att_num = 0;  // the player's last hit
  std::int8_t att_type = 0;  // its kind: 0 plain, else a fight state code
  template <class V>
  void visit(V& v) {
    v("openTime", openTime);
    v("leftTime", leftTime);
    v("joinNum", joinNum);
    v("bossName", bossName);
    v("bossLv", bossLv);
    v("bossJob", bossJob);
    v("bossSex", bossSex);
    v("bossHp", bossHp);
    v("bossCurrentHp", bossCurrentHp);
    v("isJoin", isJoin);
    v("downTime", downTime);
    v("attGolds1", attGolds1);
    v("attGolds2", attGolds2);
    v("autoJoin", autoJoin);
    v("myAtt", myAtt);
    v("myRank", myRank);
    v("freeTimes", freeTimes);
    v("att_num", att_num);
    v("att_type", att_type);
  }
};
PLATFORM_RECORD(WorldBossVo);

// One row of the damage ranking.
struct WorldBossAttVo {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int16_t level = 0;
  std::int32_t att = 0;     // share of all damage, in percent
  std::int32_t attNum = 0;  // damage dealt
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("level", level);
    v("att", att);
    v("attNum", attNum);
  }
};
PLATFORM_RECORD(WorldBossAttVo);

// 31001 answer: the ranking in server order, then who dealt the last blow ("" when none).
struct WorldBossRankRecord {
  static constexpr platform::MessageIds ids{31001};
  std::vector<WorldBossAttVo> att_list;
  std::string killer;
  template <class V>
  void visit(V& v) {
    v("att_list", att_list);
    v("killer", killer);
  }
};
PLATFORM_RECORD(WorldBossRankRecord);

// The one result byte of the join, attack and auto-join answers (31002 to 31005).
struct WorldBossResultRecord {
  static constexpr platform::MessageIds ids{31002, 31003, 31004, 31005};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(WorldBossResultRecord);

// 31005 request: the auto-join switch.
struct WorldBossAutoJoinRequest {
  static constexpr platform::MessageIds ids{31005};
  std::int8_t on = 0;
  template <class V>
  void visit(V& v) {
    v("on", on);
  }
};
PLATFORM_RECORD(WorldBossAutoJoinRequest);

// 31006 push: 0 when the event is over; any value asks for the boss again.
struct WorldBossPushRecord {
  static constexpr platform::MessageIds ids{31006};
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("value", value);
  }
};
PLATFORM_RECORD(WorldBossPushRecord);

// The requests of no fields: the boss, the ranking, joining, the attack and the strong attack.
struct WorldBossAskRequest {
  static constexpr platform::MessageIds ids{31000, 31001, 31002, 31003, 31004};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(WorldBossAskRequest);

}  // namespace client
