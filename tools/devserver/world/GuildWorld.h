#pragma once
// The guild feature's part of the demo world: guilds with members (other
// players the world makes, and the roles that join), sign-ins and donations of
// the day, the contributions, the shop, the skills and each guild's beast.
// Every connection sees the same guilds.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/modules/guild/GuildRecords.h"

namespace devserver {

struct DemoRole;

struct GuildMember {
  int roleId = 0;
  std::string name;
  int job = 1;
  int turn = 0;
  int turnLv = 1;
  int fight = 0;
  int pos = 3;       // 1 leader, 2 vice leader, 3 member
  bool made = true;  // one of the players the world makes (always hanging up)
};

struct DemoGuild {
  int id = 0;
  std::string name;
  int level = 1;
  int exp = 0;
  std::string notice;
  int money = 0;
  int joinFight = 0;
  int shopLv = 1;
  int skillLv = 1;
  std::vector<GuildMember> members;
  // The beast.
  int beastExp = 0;
  int beastBlood = 0;
  bool beastOut = false;
  std::set<int> joinedBeast;
  std::map<int, int> damage;  // role id to damage dealt

  int maxMembers() const { return 20 + 5 * level; }
  int needExp() const { return 3000 * level; }
  GuildMember* member(int roleId);
};

struct GuildWorld {
  static constexpr int kCreatePrice = 300;
  static constexpr int kSignCoins = 500;
  static constexpr int kBeastBlood = 100000;
  static constexpr int kBlessCoins = 800;

  std::mutex mutex;
  std::map<int, DemoGuild> guilds;
  std::map<int, int> guildOfRole;
  std::set<int> signedToday, donatedToday, blessedToday;
  std::map<int, int> ownBuild;
  std::map<int, std::map<int, int>> skillLevels;  // role id to skill id to level learnt
  int nextGuildId = 200;

  GuildWorld();
  DemoGuild* guildOf(int roleId);
  // The own-guild answer of `roleId` (code 2 without a guild).
  client::GuildOwnAnswer ownAnswer(int roleId);
  std::vector<client::GuildListVo> list() const;
  client::GuildPeopleAnswer people(const DemoGuild& guild, const std::set<int>& online) const;
  client::GuildBossVo beast(const DemoGuild& guild, int roleId) const;
  client::GuildSkillAnswer skills(const DemoGuild& guild, int roleId) const;
  // Joins `role` to the guild; the result code.
  int join(const DemoRole& role, int guildId);
  // Creates a guild led by `role`; the result code.
  int create(const DemoRole& role, const std::string& name);
  // The role leaves; the result code.
  int leave(int roleId);
};

}  // namespace devserver
