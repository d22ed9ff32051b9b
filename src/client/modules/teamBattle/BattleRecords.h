#pragma once
// The team battle's messages (25001-25008), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests of no fields: the state, join, cancel, create, leave and the records.
struct BattleAskRequest {
  static constexpr platform::MessageIds ids{25001, 25002, 25003, 25004, 25005, 25008};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(BattleAskRequest);

// One pairing of a round; a team id of 0 on a side is a bye, a result of 0 lost.
struct BattlePairingVo {
  std::int16_t round = 0;
  std::int32_t team_id1 = 0;
  std::string team_name1;
  std::int8_t result1 = 0;
  std::int32_t team_id2 = 0;
  std::string team_name2;
  std::int8_t result2 = 0;
  template <class V>
  void visit(V& v) {
    v("round", round);
    v("team_id1", team_id1);
    v("team_name1", team_name1);
    v("result1", result1);
    v("team_id2", team_id2);
    v("team_name2", team_name2);
    v("result2", result2);
  }
};
PLATFORM_RECORD(BattlePairingVo);

// 25001 answer: seconds of preparation left, the player's state (0 none, 1 searching, 2 in a team),
// the round, the player's team and whether the player leads it, then the pairings.
struct BattleStateRecord {
  static constexpr platform::MessageIds ids{25001};
  std::int32_t times = 0;
  std::int8_t state = 0;
  std::int16_t round = 0;
  std::int32_t team_id = 0;
  std::int8_t is_leader = 0;
  std::vector<BattlePairingVo> info;
  template <class V>
  void visit(V& v) {
    v("times", times);
    v("state", state);
    v("round", round);
    v("team_id", team_id);
    v("is_leader", is_leader);
    v("info", info);
  }
};
PLATFORM_RECORD(BattleStateRecord);

// The one result byte of join, cancel, leave and kick.
struct BattleResultRecord {
  static constexpr platform::MessageIds ids{25002, 25003, 25005, 25007};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(BattleResultRecord);

// 25004 answer: the result and a value the client does not use.
struct BattleCreateAnswer {
  static constexpr platform::MessageIds ids{25004};
  std::int8_t result = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("value", value);
  }
};
PLATFORM_RECORD(BattleCreateAnswer);

// 25006 request: the team whose members to list.
struct BattleTeamRequest {
  static constexpr platform::MessageIds ids{25006};
  std::int32_t team_id = 0;
  template <class V>
  void visit(V& v) {
    v("team_id", team_id);
  }
};
PLATFORM_RECORD(BattleTeamRequest);

struct BattleSkillRow {
  std::uint16_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(BattleSkillRow);

// One member of a team with its skills.
struct BattleMemberRow {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::int8_t job = 0;
  std::string name;
  std::int32_t fight_num = 0;
  std::int8_t is_leader = 0;
  std::vector<BattleSkillRow> skill;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("turn", turn);
    v("turn_lv", turn_lv);
    v("job", job);
    v("name", name);
    v("fight_num", fight_num);
    v("is_leader", is_leader);
    v("skill", skill);
  }
};
PLATFORM_RECORD(BattleMemberRow);

// 25006 answer: the result (the rest is read and shown in any case), the total power and the members.
struct BattleTeamAnswer {
  static constexpr platform::MessageIds ids{25006};
  std::int8_t result = 0;
  std::int32_t fight_num = 0;
  std::vector<BattleMemberRow> members;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("fight_num", fight_num);
    v("members", members);
  }
};
PLATFORM_RECORD(BattleTeamAnswer);

// 25007 request: the member to kick.
struct BattleKickRequest {
  static constexpr platform::MessageIds ids{25007};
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
PLATFORM_RECORD(BattleKickRequest);

// 25008 answer: the battle records.
struct BattleRecordsRecord {
  static constexpr platform::MessageIds ids{25008};
  std::vector<BattlePairingVo> info;
  template <class V>
  void visit(V& v) {
    v("info", info);
  }
};
PLATFORM_RECORD(BattleRecordsRecord);

}  // namespace client
