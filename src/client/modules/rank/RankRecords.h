#pragma once
// The ranking messages (23001 to 23005), declared once for the client, the
// devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The leader of one ranking kind.
struct RankAllVo {
  std::int8_t type = 0;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t career = 0;
  std::string name;
  std::int32_t num = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("career", career);
    v("name", name);
    v("num", num);
  }
};

// One row of the fight-power rankings (kinds 1 to 4) and of the arena ranking (kind 5).
struct RankFightNumVo {
  std::int8_t rankNum = 0;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int32_t fightNum = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::int8_t career = 0;
  std::string guildName;
  template <class V>
  void visit(V& v) {
    v("rankNum", rankNum);
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("fightNum", fightNum);
    v("turn", turn);
    v("turn_lv", turn_lv);
    v("career", career);
    v("guildName", guildName);
  }
};
using RankGameVo = RankFightNumVo;

// One row of the guild ranking: no role key, rebirth or role level.
struct RankGuildVo {
  std::int8_t rankNum = 0;
  std::string guildName;
  std::int16_t level = 0;
  std::int8_t career = 0;
  std::string name;
  std::int32_t fightNum = 0;
  template <class V>
  void visit(V& v) {
    v("rankNum", rankNum);
    v("guildName", guildName);
    v("level", level);
    v("career", career);
    v("name", name);
    v("fightNum", fightNum);
  }
};

// One row of the level ranking: no fight power.
struct RankExpVo {
  std::int8_t rankNum = 0;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::int8_t career = 0;
  std::string guildName;
  template <class V>
  void visit(V& v) {
    v("rankNum", rankNum);
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("turn", turn);
    v("turn_lv", turn_lv);
    v("career", career);
    v("guildName", guildName);
  }
};

// The requests that carry no fields: the leaders (23001), the arena (23003), the guilds (23004), the levels
// (23005).
struct RankAsk {
  static constexpr platform::MessageIds ids{23001, 23003, 23004, 23005};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(RankAsk);

// A ranking answer that is its list alone.
template <class Row, int Id>
struct RankListRecord {
  static constexpr platform::MessageIds ids{Id};
  std::vector<Row> rows;
  template <class V>
  void visit(V& v) {
    v("rows", rows);
  }
};
using RankAllListRecord = RankListRecord<RankAllVo, 23001>;
using RankGameListRecord = RankListRecord<RankGameVo, 23003>;
using RankGuildListRecord = RankListRecord<RankGuildVo, 23004>;
using RankExpListRecord = RankListRecord<RankExpVo, 23005>;
PLATFORM_RECORD_AS(RankAllListRecord, RankListRecord<RankAllVo, 23001>);
PLATFORM_RECORD_AS(RankGameListRecord, RankListRecord<RankGameVo, 23003>);
PLATFORM_RECORD_AS(RankGuildListRecord, RankListRecord<RankGuildVo, 23004>);
PLATFORM_RECORD_AS(RankExpListRecord, RankListRecord<RankExpVo, 23005>);

// 23002: the job filter (0 all jobs, 1 to 3 one job), as asked and as answered before the rows.
struct RankJobRequest {
  static constexpr platform::MessageIds ids{23002};
  std::int8_t job = 0;
  template <class V>
  void visit(V& v) {
    v("job", job);
  }
};
PLATFORM_RECORD(RankJobRequest);
struct RankFightNumListRecord {
  static constexpr platform::MessageIds ids{23002};
  std::int8_t job = 0;
  std::vector<RankFightNumVo> rows;
  template <class V>
  void visit(V& v) {
    v("job", job);
    v("rows", rows);
  }
};
PLATFORM_RECORD(RankFightNumListRecord);

}  // namespace client
