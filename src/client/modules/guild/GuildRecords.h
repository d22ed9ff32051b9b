/*
 * Gives each guild message one plain struct whose visit template hands the fields, with their
 * names, to a visitor in a fixed order. The ids list says which message numbers share that body,
 * and a request and its answer may use the same number with different structs, as 18006 does.
 * Structs without ids are rows or parts nested in the records that do have them. In most answers
 * the result comes first; two of them use it to decide whether further fields follow, so it must
 * be visited before the rest.
 */
#pragma once
// The guild messages (18000-18020, 18030-18033), declared once for the client,
// the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

// The requests without a body.
struct GuildAsk {
  // The number is the whole message here. Most of these numbers return in an answer struct with a
  // body, such as 18004 in GuildOwnAnswer and 18007 in GuildShopAnswer, so a number alone does not
  // pick the struct; the direction matters too.
  static constexpr platform::MessageIds ids{18000, 18001, 18004, 18005, 18007, 18008,
                                            18010, 18011, 18040, 18041, 18043};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(GuildAsk);
struct GuildActionAsk {
  // Kept apart from GuildAsk but equally empty. 18019, 18020, 18030 and 18032 are answered by
  // records of their own, while 18012, 18031 and 18033 come back as a GuildResult.
  static constexpr platform::MessageIds ids{18012, 18019, 18020, 18030, 18031, 18032, 18033};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(GuildActionAsk);

// The answers that are a result byte alone.
struct GuildResult {
  // Some of these numbers belong to requests that do carry fields: 18003 is also a
  // GuildTextRequest, 18016 a GuildJoinRequest and 18018 a GuildIdRequest.
  static constexpr platform::MessageIds ids{18003, 18012, 18015, 18016, 18017,
                                            18018, 18031, 18033, 18044, 18045};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(GuildResult);

// The player's own guild. guildPos: 1 leader, 2 vice leader, 3 member.
struct GuildVo {
  // This record has no ids because it travels only inside GuildOwnAnswer. The guild screens read
  // it from the controller's model, where it may be absent, so they test it before use.
  std::int32_t guildId = 0;
  std::int8_t guildLv = 0;
  std::string guildName;
  // Member counts are signed bytes, so 127 is the highest value either of them can hold.
  std::int8_t guildPeopleNum = 0;
  std::int8_t guildPeopleMax = 0;
  std::int32_t guildExp = 0;
  std::int32_t guildUpgradeNeedExp = 0;
  std::string guildNotice;
  // The guild's common funds, which pay for shop and academy upgrades; guildOwnBuild below is the
  // player's own contribution, which pays for shop goods and refreshes.
  std::int32_t guildMoney = 0;
  std::int32_t guildOwnBuild = 0;
  std::int8_t guildPos = 0;
  std::int8_t guildSkillLv = 0;
  std::int8_t guildShopLv = 0;
  std::int8_t guildDailySign = 0;
  // The management page shows this number as the entry condition.
  std::int32_t guildJoinFightNum = 0;
  template <class V>
  void visit(V& v) {
    // A visitor that reads or writes in sequence depends on this order: a field inserted in the
    // middle shifts all that follow it, so both ends have to change together.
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

// 18004: the result, and the own guild only on success (2: no guild; other codes carry no record).
struct GuildOwnAnswer {
  static constexpr platform::MessageIds ids{18004};
  static constexpr int kHasGuild = 1;
  // Visit does not test this value. Any result other than kHasGuild has the same effect there: the
  // guild is left out.
  static constexpr int kNoGuild = 2;
  std::int8_t result = 0;
  GuildVo guild;
  template <class V>
  void visit(V& v) {
    v("result", result);
    // The test relies on result having been visited just above, so a visitor that fills the fields
    // has already stored the received value. With result 1 the guild follows; with 2 the visit
    // ends and guild keeps what it held, which is the defaults in a fresh object.
    if (result == kHasGuild) v("guild", guild);
  }
};
PLATFORM_RECORD(GuildOwnAnswer);

// One guild of a list.
struct GuildListVo {
  // The guild id, server and platform together are what GuildJoinRequest carries, so one row of
  // the list holds all that an application needs.
  std::int32_t guildId = 0;
  std::int16_t serverId = 0;
  std::int16_t platId = 0;
  std::int8_t guildLv = 0;
  std::string guildName;
  std::int8_t guildPeopleNum = 0;
  std::int8_t guildPeopleMax = 0;
  template <class V>
  void visit(V& v) {
    v("guildId", guildId);
    v("serverId", serverId);
    v("platId", platId);
    v("guildLv", guildLv);
    v("guildName", guildName);
    v("guildPeopleNum", guildPeopleNum);
    v("guildPeopleMax", guildPeopleMax);
  }
};

// 18000: the guilds a player without a guild may join.
struct GuildListAnswer {
  static constexpr platform::MessageIds ids{18000};
  std::vector<GuildListVo> guilds;
  template <class V>
  void visit(V& v) {
    v("guilds", guilds);
  }
};
PLATFORM_RECORD(GuildListAnswer);

// 18001 (refresh) and 18002 (search): a result, then the list whatever the result.
struct GuildFoundAnswer {
  static constexpr platform::MessageIds ids{18001, 18002};
  std::int8_t result = 0;
  // Filled or empty independently of result, so the list alone does not tell whether the request
  // succeeded.
  std::vector<GuildListVo> guilds;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("guilds", guilds);
  }
};
PLATFORM_RECORD(GuildFoundAnswer);

// 18002 (a name or an id), 18003 (the new guild's name), 18014 (the notice).
struct GuildTextRequest {
  static constexpr platform::MessageIds ids{18002, 18003, 18014};
  // One string serves three requests, and only the message number tells what it means. For 18014
  // it is the text taken from the notice field of the small editor.
  std::string text;
  template <class V>
  void visit(V& v) {
    v("text", text);
  }
};
PLATFORM_RECORD(GuildTextRequest);

// 18016: the guild applied to.
struct GuildJoinRequest {
  static constexpr platform::MessageIds ids{18016};
  // The same three fields, in the same order and widths, as the start of GuildListVo.
  std::int32_t guildId = 0;
  std::int16_t serverId = 0;
  std::int16_t platId = 0;
  template <class V>
  void visit(V& v) {
    v("guildId", guildId);
    v("serverId", serverId);
    v("platId", platId);
  }
};
PLATFORM_RECORD(GuildJoinRequest);

// 18005: the sign-in's coins gained and the role's coins after it.
struct GuildSignAnswer {
  static constexpr platform::MessageIds ids{18005};
  std::int8_t result = 0;
  std::int32_t coinsGained = 0;
  // Unsigned, unlike the gain above: a balance may reach 4294967295, while a signed 32-bit field
  // ends at 2147483647. Code that copies it into an int loses the upper half of that range.
  std::uint32_t coins = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("coinsGained", coinsGained);
    v("coins", coins);
  }
};
PLATFORM_RECORD(GuildSignAnswer);

// 18006: what a donation tier costs.
struct GuildDonateRequest {
  static constexpr platform::MessageIds ids{18006};
  // The request names the price in both currencies and no tier index, so the receiver has to
  // recognise the tier from the two amounts.
  std::int32_t coins = 0;
  std::int32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("coins", coins);
    v("golds", golds);
  }
};
PLATFORM_RECORD(GuildDonateRequest);

// Shares 18006 with GuildDonateRequest, whose coins and golds are signed, while the balances here
// are unsigned. Every field is visited whatever the result, so a failed donation still has the
// full layout.
struct GuildDonateAnswer {
  static constexpr platform::MessageIds ids{18006};
  std::int8_t result = 0;
  std::int32_t moneyGained = 0;
  std::int32_t buildGained = 0;
  std::int32_t ownBuild = 0;
  std::uint32_t coins = 0;
  std::uint32_t golds = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("moneyGained", moneyGained);
    v("buildGained", buildGained);
    v("ownBuild", ownBuild);
    v("coins", coins);
    v("golds", golds);
  }
};
PLATFORM_RECORD(GuildDonateAnswer);

// One entry of the guild shop.
struct GuildShopVo {
  std::int32_t typeId = 0;
  // The price in the player's contribution, which GuildShopItem prints under the goods.
  std::int32_t needBuild = 0;
  template <class V>
  void visit(V& v) {
    v("typeId", typeId);
    v("needBuild", needBuild);
  }
};

// 18007: on success the stock and the costs of an upgrade (guild funds) and a refresh (contribution).
struct GuildShopAnswer {
  static constexpr platform::MessageIds ids{18007};
  std::int8_t result = 0;
  std::int32_t ownBuild = 0;
  std::vector<GuildShopVo> stock;
  std::int32_t upgradeCost = 0;
  std::int32_t refreshCost = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("ownBuild", ownBuild);
    // Any result but 1 ends the visit here, so the stock stays empty and both costs stay 0 in a
    // fresh record. The contribution was visited before the test and is therefore present on
    // failure too.
    if (result != 1) return;
    v("stock", stock);
    v("upgradeCost", upgradeCost);
    v("refreshCost", refreshCost);
  }
};
PLATFORM_RECORD(GuildShopAnswer);

// 18008: the refreshed stock whatever the result.
struct GuildShopRefreshAnswer {
  static constexpr platform::MessageIds ids{18008};
  std::int8_t result = 0;
  std::vector<GuildShopVo> stock;
  template <class V>
  void visit(V& v) {
    v("result", result);
    // There is no early return as in GuildShopAnswer: the stock has to be visited on failure as
    // well, or a sequential reader would leave it unread.
    v("stock", stock);
  }
};
PLATFORM_RECORD(GuildShopRefreshAnswer);

// 18009 (the item type bought), 18018 (the skill learnt).
struct GuildIdRequest {
  static constexpr platform::MessageIds ids{18009, 18018};
  // The message number decides the meaning: GuildShopItem::buy sends an entry's typeId through
  // 18009, and GuildSkillItem::askLearn sends a skillId through 18018.
  std::int32_t id = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
  }
};
PLATFORM_RECORD(GuildIdRequest);

// Answers a purchase and repeats the item type, so the receiver need not remember which entry was
// bought. The count is a signed byte and ends at 127.
struct GuildBuyAnswer {
  static constexpr platform::MessageIds ids{18009};
  std::int8_t result = 0;
  std::int32_t ownBuild = 0;
  std::int32_t typeId = 0;
  std::int8_t count = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("ownBuild", ownBuild);
    v("typeId", typeId);
    v("count", count);
  }
};
PLATFORM_RECORD(GuildBuyAnswer);

// Answers the upgrade asked for with the empty 18010 of GuildAsk. Level and money are visited
// whatever the result.
struct GuildShopUpgradeAnswer {
  static constexpr platform::MessageIds ids{18010};
  std::int8_t result = 0;
  std::int8_t level = 0;
  std::int32_t money = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("level", level);
    v("money", money);
  }
};
PLATFORM_RECORD(GuildShopUpgradeAnswer);

// One member. peoplePos: 1 leader, 2 vice leader, 3 member; peopleOnLine 1 online, 0 hanging up.
struct GuildPeopleVo {
  // With server_id and plat_id this identifies the member: GuildMemberRequest and
  // GuildAppointRequest carry the same three values to name their target.
  std::int32_t peopleId = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t turn = 0;
  std::int16_t turn_lv = 0;
  std::string peopleName;
  std::int8_t job = 0;
  std::int32_t peopleFightNum = 0;
  std::int8_t peoplePos = 0;
  std::int8_t peopleOnLine = 0;
  std::int32_t peopleBuild = 0;
  template <class V>
  void visit(V& v) {
    v("peopleId", peopleId);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("turn", turn);
    v("turn_lv", turn_lv);
    v("peopleName", peopleName);
    v("job", job);
    v("peopleFightNum", peopleFightNum);
    v("peoplePos", peoplePos);
    v("peopleOnLine", peopleOnLine);
    v("peopleBuild", peopleBuild);
  }
};

// There is no result byte here; the list is the whole body and may be empty.
struct GuildPeopleAnswer {
  static constexpr platform::MessageIds ids{18011};
  std::vector<GuildPeopleVo> people;
  template <class V>
  void visit(V& v) {
    v("people", people);
  }
};
PLATFORM_RECORD(GuildPeopleAnswer);

// 18013: the entry condition (lv is always 0 from this client).
struct GuildConditionRequest {
  static constexpr platform::MessageIds ids{18013};
  std::int32_t score = 0;
  std::int8_t lv = 0;
  template <class V>
  void visit(V& v) {
    v("score", score);
    v("lv", lv);
  }
};
PLATFORM_RECORD(GuildConditionRequest);

// Carries the condition back after the result, in the order of GuildConditionRequest.
struct GuildConditionAnswer {
  static constexpr platform::MessageIds ids{18013};
  std::int8_t result = 0;
  std::int32_t score = 0;
  std::int8_t lv = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("score", score);
    v("lv", lv);
  }
};
PLATFORM_RECORD(GuildConditionAnswer);

// The notice is visited for every result, so a filled text is no proof that the change was
// accepted.
struct GuildNoticeAnswer {
  static constexpr platform::MessageIds ids{18014};
  std::int8_t result = 0;
  std::string notice;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("notice", notice);
  }
};
PLATFORM_RECORD(GuildNoticeAnswer);

// 18015: the member removed.
struct GuildMemberRequest {
  static constexpr platform::MessageIds ids{18015};
  std::int32_t peopleId = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  template <class V>
  void visit(V& v) {
    v("peopleId", peopleId);
    v("server_id", server_id);
    v("plat_id", plat_id);
  }
};
PLATFORM_RECORD(GuildMemberRequest);

// 18017: the member appointed and the new post.
struct GuildAppointRequest {
  static constexpr platform::MessageIds ids{18017};
  std::int32_t peopleId = 0;
  std::int16_t server_id = 0;
  std::int16_t plat_id = 0;
  std::int8_t pos = 0;
  template <class V>
  void visit(V& v) {
    v("peopleId", peopleId);
    v("server_id", server_id);
    v("plat_id", plat_id);
    v("pos", pos);
  }
};
PLATFORM_RECORD(GuildAppointRequest);

// Answers the empty 18019 of GuildActionAsk, which the skill page sends once its upgrade question
// is confirmed.
struct GuildAcademyAnswer {
  static constexpr platform::MessageIds ids{18019};
  std::int8_t result = 0;
  std::int8_t level = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("level", level);
  }
};
PLATFORM_RECORD(GuildAcademyAnswer);

// One guild skill; skillLv is the level the next learning reaches.
struct GuildSkillVo {
  std::int32_t skillId = 0;
  std::string skillName;
  // The level held is one less: a value of 4 means level 3 is learnt and 4 comes next, and a value
  // of 1 means nothing is learnt yet.
  std::int8_t skillLv = 0;
  std::int32_t needBuild = 0;
  std::int32_t needGold = 0;
  std::int8_t needLv = 0;
  std::string skillDes;
  template <class V>
  void visit(V& v) {
    v("skillId", skillId);
    v("skillName", skillName);
    v("skillLv", skillLv);
    v("needBuild", needBuild);
    v("needGold", needGold);
    v("needLv", needLv);
    v("skillDes", skillDes);
  }
};

// An attribute bonus of the guild skills (codes 7 to 14).
struct GuildSkillBonus {
  std::int8_t prop = 0;
  std::int32_t value = 0;
  template <class V>
  void visit(V& v) {
    v("prop", prop);
    v("value", value);
  }
};

// The academy's upgrade cost stands between the two lists, so a sequential reader reaches it only
// after the last skill, and the bonuses after that. The skills are what can be learnt next; the
// bonuses are attribute values.
struct GuildSkillAnswer {
  static constexpr platform::MessageIds ids{18020};
  std::vector<GuildSkillVo> skills;
  std::int32_t academyCost = 0;
  std::vector<GuildSkillBonus> bonuses;
  template <class V>
  void visit(V& v) {
    v("skills", skills);
    v("academyCost", academyCost);
    v("bonuses", bonuses);
  }
};
PLATFORM_RECORD(GuildSkillAnswer);

// One row of the beast's damage ranking.
struct GuildBossRank {
  std::int16_t rank = 0;
  std::string name;
  std::int8_t share = 0;  // percent of the damage
  template <class V>
  void visit(V& v) {
    v("rank", rank);
    v("name", name);
    v("share", share);
  }
};

// The divine beast (18030). open > 0 while it is out; join > 0 once the player joined its fight;
// bossTime and blessTime are the seconds left until summoning and blessing.
struct GuildBossVo {
  // This record is a message body itself, unlike the rows it holds in att_array. The request with
  // the same number is the empty one in GuildActionAsk.
  static constexpr platform::MessageIds ids{18030};
  std::int8_t color = 0;
  std::int8_t level = 0;
  std::int32_t exp = 0;
  std::int32_t maxExp = 0;
  std::int32_t blood = 0;
  std::int32_t maxBlood = 0;
  std::int8_t open = 0;
  std::int32_t coins = 0;
  std::int8_t join = 0;
  std::int32_t bossTime = 0;
  std::int32_t blessTime = 0;
  std::vector<GuildBossRank> att_array;
  template <class V>
  void visit(V& v) {
    v("color", color);
    v("level", level);
    v("exp", exp);
    v("maxExp", maxExp);
    v("blood", blood);
    v("maxBlood", maxBlood);
    v("open", open);
    v("coins", coins);
    v("join", join);
    v("bossTime", bossTime);
    v("blessTime", blessTime);
    v("att_array", att_array);
  }
};
PLATFORM_RECORD(GuildBossVo);

// 18032: the role's coins after the blessing.
struct GuildBlessAnswer {
  static constexpr platform::MessageIds ids{18032};
  std::int8_t result = 0;
  // Visited after any result and unsigned like the other coin balances.
  std::uint32_t coins = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("coins", coins);
  }
};
PLATFORM_RECORD(GuildBlessAnswer);

}  // namespace client
