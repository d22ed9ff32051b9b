/*
 * Keeps the demo guilds and turns them into the records sent to the client. The constructor seeds
 * three guilds of made-up players; after that join, create and leave change who belongs where.
 * Membership is held twice, as a member row inside the guild and as the role's entry in
 * guildOfRole, and the two must change together because guildOf starts from the second. The answer
 * builders combine this with per-role state such as signedToday and skillLevels. No method here
 * takes the mutex, so locking is left to the caller.
 */
#include "tools/devserver/world/GuildWorld.h"

#include <algorithm>

#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"

namespace devserver {
namespace {

// Derives level and turn from the id, so a seeded player is the same on every start: 9003 gets
// turnLv 40 + 9003 % 30 = 43 and, being divisible by 3, turn 1. The made flag keeps its default of
// true, which join() clears for roles that come in later.
GuildMember made(int id, const char* name, int job, int fight, int pos) {
  GuildMember member;
  member.roleId = id;
  member.name = name;
  member.job = job;
  member.turnLv = 40 + id % 30;
  member.turn = id % 3 == 0 ? 1 : 0;
  member.fight = fight;
  member.pos = pos;
  return member;
}

// The id is the key under which skillLevels stores what a role has learnt; prop goes out with the
// bonus that skills() adds.
struct DemoSkill {
  int id;
  const char* name;
  int prop;
  const char* des;
};
constexpr DemoSkill kSkills[] = {{1, "破军", 7, "提升伤害"},  {2, "金身", 8, "提升防御"},
                                 {3, "鹰眼", 9, "提升命中"},  {4, "踏云", 10, "提升闪躲"},
                                 {5, "暴怒", 11, "提升暴击"}, {6, "坚毅", 12, "提升坚韧"}};

}  // namespace

// Null when the role is not in this guild. The pointer leads into the members vector, so don't
// keep it across a join or leave that changes that vector.
GuildMember* DemoGuild::member(int roleId) {
  auto found = std::find_if(members.begin(), members.end(),
                            [roleId](const GuildMember& m) { return m.roleId == roleId; });
  return found == members.end() ? nullptr : &*found;
}

GuildWorld::GuildWorld() {
  DemoGuild first;
  first.id = 88;
  first.name = "凌霄殿";
  first.level = 3;
  first.exp = 1200;
  first.notice = "每晚八点帮战，大家准时上线";
  first.money = 5200;
  first.members = {made(9001, "紫霞仙子", 2, 52000, 1), made(9002, "青锋剑客", 1, 41000, 2),
                   made(9003, "玄武真人", 3, 38000, 2), made(9004, "小白龙", 1, 21000, 3),
                   made(9005, "云中鹤", 2, 33000, 3),   made(9006, "碧水寒", 3, 27000, 3)};
  guilds[first.id] = first;
  DemoGuild second;
  second.id = 89;
  second.name = "蓬莱阁";
  second.level = 2;
  second.exp = 800;
  second.notice = "新人欢迎";
  second.money = 1800;
  second.joinFight = 10000;
  second.members = {made(9011, "东海龙王", 1, 47000, 1), made(9012, "蓬莱客", 2, 19000, 3)};
  guilds[second.id] = second;
  DemoGuild third;
  third.id = 90;
  third.name = "天机阁";
  third.level = 1;
  third.notice = "";
  third.members = {made(9021, "天机老人", 3, 30000, 1)};
  guilds[third.id] = third;
  // Works on the map's copies, hence the reference. It also fills the role index, without which
  // guildOf() would find no guild for a seeded player, so further seeded guilds must be inserted
  // above this loop.
  for (auto& [id, guild] : guilds) {
    guild.beastBlood = kBeastBlood;
    for (const GuildMember& member : guild.members) guildOfRole[member.roleId] = id;
  }
}

DemoGuild* GuildWorld::guildOf(int roleId) {
  auto found = guildOfRole.find(roleId);
  if (found == guildOfRole.end()) return nullptr;
  auto guild = guilds.find(found->second);
  return guild == guilds.end() ? nullptr : &guild->second;
}

client::GuildOwnAnswer GuildWorld::ownAnswer(int roleId) {
  client::GuildOwnAnswer answer;
  DemoGuild* guild = guildOf(roleId);
  if (guild == nullptr) {
    answer.result = client::GuildOwnAnswer::kNoGuild;
    return answer;
  }
  answer.result = client::GuildOwnAnswer::kHasGuild;
  client::GuildVo& vo = answer.guild;
  vo.guildId = guild->id;
  vo.guildLv = static_cast<std::int8_t>(guild->level);
  vo.guildName = guild->name;
  vo.guildPeopleNum = static_cast<std::int8_t>(guild->members.size());
  vo.guildPeopleMax = static_cast<std::int8_t>(guild->maxMembers());
  vo.guildExp = guild->exp;
  vo.guildUpgradeNeedExp = guild->needExp();
  vo.guildNotice = guild->notice;
  vo.guildMoney = guild->money;
  // The lookup stores a zero for a role that has no entry yet; from then on people() shows that
  // zero and not its placeholder figure.
  vo.guildOwnBuild = ownBuild[roleId];
  const GuildMember* self = guild->member(roleId);
  vo.guildPos = static_cast<std::int8_t>(self ? self->pos : 3);
  vo.guildSkillLv = static_cast<std::int8_t>(guild->skillLv);
  vo.guildShopLv = static_cast<std::int8_t>(guild->shopLv);
  // 1 while today's sign-in is still open, 0 once it is done.
  vo.guildDailySign = signedToday.count(roleId) ? 0 : 1;
  vo.guildJoinFightNum = guild->joinFight;
  return answer;
}

std::vector<client::GuildListVo> GuildWorld::list() const {
  std::vector<client::GuildListVo> rows;
  for (const auto& [id, guild] : guilds)
    rows.push_back({guild.id, kDemoServerId, kDemoPlatformId, static_cast<std::int8_t>(guild.level),
                    guild.name, static_cast<std::int8_t>(guild.members.size()),
                    static_cast<std::int8_t>(guild.maxMembers())});
  return rows;
}

client::GuildPeopleAnswer GuildWorld::people(const DemoGuild& guild, const std::set<int>& online) const {
  client::GuildPeopleAnswer answer;
  for (const GuildMember& m : guild.members) {
    client::GuildPeopleVo vo;
    vo.peopleId = m.roleId;
    vo.server_id = kDemoServerId;
    vo.plat_id = kDemoPlatformId;
    vo.turn = static_cast<std::int8_t>(m.turn);
    vo.turn_lv = static_cast<std::int16_t>(m.turnLv);
    vo.peopleName = m.name;
    vo.job = static_cast<std::int8_t>(m.job);
    vo.peopleFightNum = m.fight;
    vo.peoplePos = static_cast<std::int8_t>(m.pos);
    vo.peopleOnLine = online.count(m.roleId) ? 1 : 0;
    auto build = ownBuild.find(m.roleId);
    // Roles without a recorded contribution get a fixed filler from their id: 9001 % 7 is 6, so
    // 600.
    vo.peopleBuild = build == ownBuild.end() ? 100 * (m.roleId % 7) : build->second;
    answer.people.push_back(vo);
  }
  return answer;
}

client::GuildBossVo GuildWorld::beast(const DemoGuild& guild, int roleId) const {
  client::GuildBossVo vo;
  vo.color = static_cast<std::int8_t>(std::min(5, guild.level));
  vo.level = static_cast<std::int8_t>(guild.level);
  vo.exp = guild.beastExp;
  vo.maxExp = 1000 * guild.level;
  vo.blood = guild.beastBlood;
  vo.maxBlood = kBeastBlood;
  vo.open = guild.beastOut ? 1 : 0;
  vo.coins = kBlessCoins;
  vo.join = guild.joinedBeast.count(roleId) ? 1 : 0;
  vo.bossTime = guild.beastOut ? 0 : 3725;
  vo.blessTime = blessedToday.count(roleId) ? 4 * 3600 : 0;
  // The damage map is ordered by role id, so it is copied into a vector to rank by damage, highest
  // first. Equal damage comes out in no promised order.
  std::vector<std::pair<int, int>> order(guild.damage.begin(), guild.damage.end());
  std::sort(order.begin(), order.end(), [](auto a, auto b) { return a.second > b.second; });
  long long total = 0;
  for (auto [id, dealt] : order) total += dealt;
  std::int16_t rank = 1;
  for (auto [id, dealt] : order) {
    const GuildMember* m = const_cast<DemoGuild&>(guild).member(id);
    // Shares are whole percents rounded down: 200 and 100 dealt give 66 and 33. The zero test
    // guards the division when no damage was dealt. A role that left keeps its damage entry but
    // has no member row, hence the fallback name.
    vo.att_array.push_back(
        {rank++, m ? m->name : "无名", static_cast<std::int8_t>(total ? dealt * 100 / total : 0)});
  }
  return vo;
}

client::GuildSkillAnswer GuildWorld::skills(const DemoGuild& guild, int roleId) const {
  client::GuildSkillAnswer answer;
  const auto learnt = skillLevels.find(roleId);
  for (const DemoSkill& s : kSkills) {
    int level = 0;
    if (learnt != skillLevels.end()) {
      auto found = learnt->second.find(s.id);
      if (found != learnt->second.end()) level = found->second;
    }
    // The row describes the next level while the bonus reflects what is learnt. With level 3
    // learnt the row carries 4, 200, 8000 and 3 / 3 + 1 = 2, and the bonus is 36; with nothing
    // learnt there is no bonus row.
    answer.skills.push_back({s.id, s.name, static_cast<std::int8_t>(level + 1), 50 * (level + 1),
                             2000 * (level + 1), static_cast<std::int8_t>(level / 3 + 1), s.des});
    if (level > 0) answer.bonuses.push_back({static_cast<std::int8_t>(s.prop), 12 * level});
  }
  answer.academyCost = 1000 * guild.skillLv;
  return answer;
}

// Returns 1 on success, 14 when the role already has a guild, 15 for an unknown guild and 16 for a
// full one; a level 3 guild is full at 35. Nothing is changed before all three checks pass.
int GuildWorld::join(const DemoRole& role, int guildId) {
  if (guildOfRole.count(role.id)) return 14;
  auto found = guilds.find(guildId);
  if (found == guilds.end()) return 15;
  DemoGuild& guild = found->second;
  if (static_cast<int>(guild.members.size()) >= guild.maxMembers()) return 16;
  GuildMember member;
  member.roleId = role.id;
  member.name = role.name;
  member.job = role.job;
  member.turn = role.turn;
  member.turnLv = role.level;
  member.fight = 1000 + role.level * 80;
  member.made = false;
  guild.members.push_back(member);
  guildOfRole[role.id] = guildId;
  return 1;
}

// Adds 34 for an empty name and 43 for one in use to the codes of join(). The membership check
// comes first, so a refused role leaves no empty guild behind.
int GuildWorld::create(const DemoRole& role, const std::string& name) {
  if (guildOfRole.count(role.id)) return 14;
  if (name.empty()) return 34;
  for (const auto& [id, guild] : guilds)
    if (guild.name == name) return 43;
  DemoGuild guild;
  guild.id = nextGuildId++;
  guild.name = name;
  // The constructor fills the beast's blood for seeded guilds only, so a new guild needs it set
  // here.
  guild.beastBlood = kBeastBlood;
  guilds[guild.id] = guild;
  const int code = join(role, guild.id);
  // join() appends, so the last member is the founder, who is raised from the default position 3
  // to leader.
  if (DemoGuild* made = guildOf(role.id)) made->members.back().pos = 1;
  return code;
}

// Returns 2 when the role has no guild. Contribution, skills and the day's sign-in are keyed by
// role and stay, so they follow the role into its next guild.
int GuildWorld::leave(int roleId) {
  DemoGuild* guild = guildOf(roleId);
  if (guild == nullptr) return 2;
  guild->members.erase(std::remove_if(guild->members.begin(), guild->members.end(),
                                      [roleId](const GuildMember& m) { return m.roleId == roleId; }),
                       guild->members.end());
  guildOfRole.erase(roleId);
  return 1;
}

}  // namespace devserver
