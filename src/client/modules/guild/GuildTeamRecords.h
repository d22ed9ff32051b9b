#pragma once
// The guild war's messages (18040-18047): the bracket's pairings, the sign-up
// ranking, the squads and their members. The fight reports that 18042 carries
// after its bout count are read by FightUtils and written by the report writer.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// One pairing of a bracket stage. A sign is 0 not fought yet, 1 won, 3 fighting now, else lost.
struct GuildTeamFightVo {
  static constexpr int kFighting = 3;
  std::int32_t fight_report_id = 0;
  std::string guild_name1;
  std::int32_t guild_id1 = 0;
  std::int16_t server_id1 = 0;
  std::int16_t plat_id1 = 0;
  std::int8_t sign1 = 0;
  std::string guild_name2;
  std::int32_t guild_id2 = 0;
  std::int16_t server_id2 = 0;
  std::int16_t plat_id2 = 0;
  std::int8_t sign2 = 0;
  template <class V>
  void visit(V& v) {
    v("fight_report_id", fight_report_id);
    v("guild_name1", guild_name1);
    v("guild_id1", guild_id1);
    v("server_id1", server_id1);
    v("plat_id1", plat_id1);
    v("sign1", sign1);
    v("guild_name2", guild_name2);
    v("guild_id2", guild_id2);
    v("server_id2", server_id2);
    v("plat_id2", plat_id2);
    v("sign2", sign2);
  }
};

// The pairings of one stage (1 the last sixteen .. 4 the final).
struct GuildTeamStage {
  std::int8_t stage = 0;
  std::vector<GuildTeamFightVo> pairings;
  template <class V>
  void visit(V& v) {
    v("stage", stage);
    v("pairings", pairings);
  }
};

// One guild of the sign-up ranking; num is last season's placing (1, 2, 4, 8).
struct GuildTeamRankVo {
  std::int16_t num = 0;
  std::string guild_name;
  std::int32_t guild_id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string manager_name;
  std::int32_t fight_num = 0;
  template <class V>
  void visit(V& v) {
    v("num", num);
    v("guild_name", guild_name);
    v("guild_id", guild_id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("manager_name", manager_name);
    v("fight_num", fight_num);
  }
};

// 18040: the stage that opens next (its weekday, time of day and the seconds left), the ranking,
// this season's bracket and where the own guild stands.
struct GuildTeamFightInfo {
  static constexpr platform::MessageIds ids{18040};
  std::int8_t fight_type = 0;
  std::int8_t day = 0;
  std::int32_t start_time = 0;
  std::int32_t fight_time = 0;
  std::vector<GuildTeamRankVo> fight_list_before;
  std::vector<GuildTeamStage> fight_list_now;
  std::int32_t mine_fight_num = 0;
  std::int16_t mine_num = 0;
  std::int8_t mine_sign = 0;
  template <class V>
  void visit(V& v) {
    v("fight_type", fight_type);
    v("day", day);
    v("start_time", start_time);
    v("fight_time", fight_time);
    v("fight_list_before", fight_list_before);
    v("fight_list_now", fight_list_now);
    v("mine_fight_num", mine_fight_num);
    v("mine_num", mine_num);
    v("mine_sign", mine_sign);
  }
};
PLATFORM_RECORD(GuildTeamFightInfo);

// 18041: last season's bracket.
struct GuildTeamLastSeason {
  static constexpr platform::MessageIds ids{18041};
  std::vector<GuildTeamStage> stages;
  template <class V>
  void visit(V& v) {
    v("stages", stages);
  }
};
PLATFORM_RECORD(GuildTeamLastSeason);

// 18042: the bouts of one pairing; type 1 this season's bracket, 2 last season's.
struct GuildTeamReportRequest {
  static constexpr platform::MessageIds ids{18042};
  std::int8_t type = 0;
  std::int32_t fight_report_id = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("fight_report_id", fight_report_id);
  }
};
PLATFORM_RECORD(GuildTeamReportRequest);

// 18042 answer, before its bouts: how many follow.
struct GuildTeamReportHead {
  static constexpr platform::MessageIds ids{18042};
  std::int16_t count = 0;
  template <class V>
  void visit(V& v) {
    v("count", count);
  }
};
PLATFORM_RECORD(GuildTeamReportHead);

// One bout's buff numbers, before its fight report.
struct GuildTeamBoutBuff {
  std::int8_t buff1 = 0;
  std::int8_t buff2 = 0;
  template <class V>
  void visit(V& v) {
    v("buff1", buff1);
    v("buff2", buff2);
  }
};
PLATFORM_RECORD(GuildTeamBoutBuff);

// One squad member.
struct GuildTeamVo {
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::string name;
  std::int16_t level = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::int8_t job = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("name", name);
    v("level", level);
    v("turn", turn);
    v("turn_lv", turn_lv);
    v("job", job);
  }
};

// One squad (1 vanguard, 2 centre, 3 rear guard) and its members.
struct GuildTeamSquad {
  std::int8_t squad = 0;
  std::vector<GuildTeamVo> members;
  template <class V>
  void visit(V& v) {
    v("squad", squad);
    v("members", members);
  }
};

// 18043: the own guild's squads and the player's own squad (0 none).
struct GuildTeamMine {
  static constexpr platform::MessageIds ids{18043};
  std::vector<GuildTeamSquad> squads;
  std::int8_t mine_team_num = 0;
  template <class V>
  void visit(V& v) {
    v("squads", squads);
    v("mine_team_num", mine_team_num);
  }
};
PLATFORM_RECORD(GuildTeamMine);

// 18044: the squad to join.
struct GuildTeamJoinRequest {
  static constexpr platform::MessageIds ids{18044};
  std::int8_t squad = 0;
  template <class V>
  void visit(V& v) {
    v("squad", squad);
  }
};
PLATFORM_RECORD(GuildTeamJoinRequest);

// 18045: the member removed from a squad.
struct GuildTeamKickRequest {
  static constexpr platform::MessageIds ids{18045};
  std::int8_t squad = 0;
  std::int32_t id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("squad", squad);
    v("id", id);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(GuildTeamKickRequest);

// 18046: another guild's squads, by the pairing it stands in.
struct GuildTeamOtherRequest {
  static constexpr platform::MessageIds ids{18046};
  std::int8_t type = 0;
  std::int8_t stage = 0;
  std::int32_t guild_id = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("type", type);
    v("stage", stage);
    v("guild_id", guild_id);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(GuildTeamOtherRequest);

struct GuildTeamOther {
  static constexpr platform::MessageIds ids{18046};
  std::vector<GuildTeamSquad> squads;
  std::string guild_name;
  std::int8_t guild_lv = 0;
  std::int16_t guild_num = 0;
  template <class V>
  void visit(V& v) {
    v("squads", squads);
    v("guild_name", guild_name);
    v("guild_lv", guild_lv);
    v("guild_num", guild_num);
  }
};
PLATFORM_RECORD(GuildTeamOther);

// 18047 (a push): the own guild's match against this guild has begun.
struct GuildTeamMatchBegun {
  static constexpr platform::MessageIds ids{18047};
  std::string guild_name;
  template <class V>
  void visit(V& v) {
    v("guild_name", guild_name);
  }
};
PLATFORM_RECORD(GuildTeamMatchBegun);

}  // namespace client
