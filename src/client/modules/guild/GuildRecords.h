#pragma once
// The guild messages the role and main screen use, declared once for the
// client, the devserver and the tests.

#include <cstdint>
#include <string>

#include "platform/net/Record.h"

namespace client {

// 18004 answer after its result byte (except code 2, no guild): the own guild.
struct GuildVoRecord {
  std::int32_t guildId = 0;
  std::int8_t guildLv = 0;
  std::string guildName;
  std::int8_t guildPeopleNum = 0;
  std::int8_t guildPeopleMax = 0;
  std::int32_t guildExp = 0;
  std::int32_t guildUpgradeNeedExp = 0;
  std::string guildNotice;
  std::int32_t guildMoney = 0;
  std::int32_t guildOwnBuild = 0;
  std::int8_t guildPos = 0;
  std::int8_t guildSkillLv = 0;
  std::int8_t guildShopLv = 0;
  std::int8_t guildDailySign = 0;
  std::int32_t guildJoinFightNum = 0;
  template <class V>
  void visit(V& v) {
    v("guildId", guildId);
    v("guildLv", guildLv);
    v("guildName", guildName);
    v("guildPeopleNum", guildPeopleNum);
    v("guildPeopleMax", guildPeopleMax);
    v("guildExp", guildExp);
    v("guildUpgradeNeedExp", guildUpgradeNeedExp);
    v("guildNotice", guildNotice);
    v("guildMoney", guildMoney);
    v("guildOwnBuild", guildOwnBuild);
    v("guildPos", guildPos);
    v("guildSkillLv", guildSkillLv);
    v("guildShopLv", guildShopLv);
    v("guildDailySign", guildDailySign);
    v("guildJoinFightNum", guildJoinFightNum);
  }
};
PLATFORM_RECORD(GuildVoRecord);

}  // namespace client
