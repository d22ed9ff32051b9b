// The guild war in the demo world: the tournament state, both brackets, the
// squads (joined, and emptied by the leaders) and the bouts of a pairing,
// each a simulated battle between the two guilds' fighters. The first
// semi-final begins after its guilds' members have played a while, and the
// server tells them (18047).

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>

#include "client/modules/guild/GuildRecords.h"
#include "client/modules/guild/GuildTeamRecords.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/GuildTeamWorld.h"
#include "tools/devserver/world/GuildWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/fightreport/BattleSimulator.h"
#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The sixteen guilds of the bracket: the world's own three first, then guilds of other servers.
constexpr const char* kOthers[] = {"逍遥宫", "昆仑派", "无双城", "落霞山庄", "万剑宗", "星月阁", "听雨楼",
                                   "青云门", "紫竹林", "寒冰谷", "烈焰堂",   "流云宗", "碧落宫"};
// The made guilds get ids counted up from here. The ids of the world's own guilds must stay out of
// this range, or a made one would be taken for a real one.
constexpr int kOtherIdBase = 500;
// These guilds take the first places of the bracket, and their members alone may join squads.
constexpr int kQualified[] = {88, 89};
// This season's bracket: its stages, and the one open now (the semi-finals).
constexpr int kSeason = 2, kSeasonStages = 3, kOpenStage = 3;
// About how long a hang-up fight takes, for the countdown to the first semi-final; once it began, the time
// left until the final.
constexpr int kSecondsPerFight = 8;
// That is 172800 + 10800 + 1500 = 185100 seconds, a fixed value that does not count down.
constexpr int kSecondsToFinal = 2 * 86400 + 3 * 3600 + 25 * 60;

int fightsBeforeSemiFinal() {
  const char* given = std::getenv("DEVSERVER_GUILD_WAR_FIGHTS");
  // atoi gives 0 for text that is not a number, so an unset variable, "abc", "0" and "-3" all fall
  // back to the default, while "5" gives 5.
  const int fights = given != nullptr ? std::atoi(given) : 0;
  return fights > 0 ? fights : GuildTeamWorld::kFightsBeforeSemiFinal;
}

// A guild's index in the slot list is its place in the bracket: neighbours at 0 and 1, 2 and 3 and
// so on meet in the first stage.
struct Slot {
  int id;
  std::string name;
};

std::vector<Slot> bracketGuilds(const GuildWorld& guilds) {
  std::vector<Slot> slots;
  for (const auto& [id, guild] : guilds.guilds)
    if (std::find(std::begin(kQualified), std::end(kQualified), id) != std::end(kQualified))
      slots.push_back({id, guild.name});
  // The made guilds fill what is left up to sixteen, however many qualified guilds exist. With two
  // of them, i runs from 0 to 13; the last one gets id 513 and, as 13 % 13 is 0, the first name
  // again. Ids stay distinct even where names repeat.
  for (int i = 0; slots.size() < 16; ++i) slots.push_back({kOtherIdBase + i, kOthers[i % 13]});
  return slots;
}

// The signs tell how the pairing stands, one for each side: bracket passes 0 and 0 for one
// waiting, 3 and 3 for one being fought, and 1 and 2 once side 1 has won.
client::GuildTeamFightVo pairing(int reportId, const Slot& a, const Slot& b, int sign1, int sign2) {
  client::GuildTeamFightVo vo;
  vo.fight_report_id = reportId;
  vo.guild_name1 = a.name;
  vo.guild_id1 = a.id;
  vo.server_id1 = vo.server_id2 = kDemoServerId;
  vo.plat_id1 = vo.plat_id2 = kDemoPlatformId;
  vo.sign1 = static_cast<std::int8_t>(sign1);
  vo.guild_name2 = b.name;
  vo.guild_id2 = b.id;
  vo.sign2 = static_cast<std::int8_t>(sign2);
  return vo;
}

// A bracket of `stages` stages from the sixteen: side 1 always wins; the stage `open` (if any) waits to
// be fought, but for its first pairing once `openBegun` (fighting now). Report ids are season * 1000 +
// stage * 100 + row.
std::vector<client::GuildTeamStage> bracket(const std::vector<Slot>& slots, int season, int stages, int open,
                                            bool openBegun = false) {
  std::vector<client::GuildTeamStage> out;
  // The survivors halve at each stage, 16, 8, 4, 2, so the stages have 8, 4, 2 and 1 pairings.
  // Three stages end with the semi-finals and four with the final.
  std::vector<Slot> alive = slots;
  for (int stage = 1; stage <= stages && alive.size() >= 2; ++stage) {
    client::GuildTeamStage s;
    s.stage = static_cast<std::int8_t>(stage);
    std::vector<Slot> next;
    for (std::size_t i = 0; i + 1 < alive.size(); i += 2) {
      const int row = static_cast<int>(i / 2);
      // The second pairing of stage 3 in season 2 gets 2 * 1000 + 3 * 100 + 1 = 2301. bouts takes
      // the id apart again, so both must use the same layout.
      const int id = season * 1000 + stage * 100 + row;
      // Stages count from 1, so passing 0 as the open stage makes every pairing a decided one.
      if (stage == open)
        s.pairings.push_back(row == 0 && openBegun ? pairing(id, alive[i], alive[i + 1], 3, 3)
                                                   : pairing(id, alive[i], alive[i + 1], 0, 0));
      else
        s.pairings.push_back(pairing(id, alive[i], alive[i + 1], 1, 2));
      // The left side goes on even from an open stage. Slot 0 therefore meets slot 4 in the first
      // semi-final, after beating slots 1 and 2.
      next.push_back(alive[i]);
    }
    out.push_back(std::move(s));
    alive = std::move(next);
  }
  return out;
}

// The values are placed by position, so they must follow the field order of the record. The level
// fills two of the fields, with a 0 between them.
client::GuildTeamVo teamMember(int id, const std::string& name, int job, int level) {
  return {id,
          kDemoServerId,
          kDemoPlatformId,
          name,
          static_cast<std::int16_t>(level),
          0,
          static_cast<std::int16_t>(level),
          static_cast<std::int8_t>(job)};
}

// The squads of a guild, made from its members (or three made fighters a squad for another server's).
std::map<int, std::vector<client::GuildTeamVo>>& squadsOf(GuildTeamWorld& war, const GuildWorld& guilds,
                                                          int guildId) {
  // The squads are made once and then kept, since joining and removing change them in place;
  // making them again would undo those changes. The caller must hold both the guilds' and the
  // war's mutex, also while it uses the returned reference.
  auto found = war.squads.find(guildId);
  if (found != war.squads.end()) return found->second;
  auto& squads = war.squads[guildId];
  // Naming each key creates an empty squad, so a guild with few members still shows three of them.
  for (int squad = 1; squad <= 3; ++squad) squads[squad];
  auto guild = guilds.guilds.find(guildId);
  if (guild != guilds.guilds.end()) {
    // The members marked made are dealt out in turn: the first to squad 1, then 2, 3 and 1 again.
    // Other members are left out here and get a place through the join request.
    int at = 0;
    for (const GuildMember& member : guild->second.members)
      if (member.made)
        squads[at++ % 3 + 1].push_back(teamMember(member.roleId, member.name, member.job, member.turnLv));
  } else {
    // Nine fighters, three to a squad. Guild 500 gets ids 50000 to 50008 and levels 40 to 48.
    // Squad and job use the same formula, so each squad has a single job: fighters 0, 3 and 6 are
    // squad 1 with job 1.
    for (int i = 0; i < 9; ++i)
      squads[i % 3 + 1].push_back(teamMember(
          guildId * 100 + i, std::string(kOthers[(guildId + i) % 13]) + "弟子" + std::to_string(i + 1),
          i % 3 + 1, 40 + i));
  }
  return squads;
}

int squadOfRole(const std::map<int, std::vector<client::GuildTeamVo>>& squads, int roleId) {
  for (const auto& [squad, members] : squads)
    for (const client::GuildTeamVo& member : members)
      if (member.id == roleId) return squad;
  // Squads count from 1, so 0 can stand for a role in none of them.
  return 0;
}

std::vector<client::GuildTeamSquad> squadRecords(
    const std::map<int, std::vector<client::GuildTeamVo>>& squads) {
  std::vector<client::GuildTeamSquad> out;
  for (const auto& [squad, members] : squads) out.push_back({static_cast<std::int8_t>(squad), members});
  return out;
}

std::vector<fightreport::SimFighter> fighters(const std::vector<client::GuildTeamVo>& members) {
  std::vector<fightreport::SimFighter> side;
  for (const client::GuildTeamVo& m : members) {
    // Members beyond the limit of a side simply do not fight; those first in the squad's order do.
    if (side.size() == client::kMaxFightersPerSide) break;
    fightreport::SimFighter f;
    // The strength follows from the level: level 40 gives 1500 + 40 * 40 = 3100 here and an attack
    // of 120 + 3 * 40 = 240. A job of 0 or less is replaced by 1.
    f.vo = fightreport::player(m.id, m.name, 1500 + 40 * m.level, m.job > 0 ? m.job : 1);
    f.attack = 120 + 3 * m.level;
    f.defence = 30;
    side.push_back(f);
  }
  return side;
}

// The bouts of the pairing with `reportId` (none for one not fought yet): one per squad.
platform::MessageWriter bouts(GuildTeamWorld& war, const GuildWorld& guilds, int reportId) {
  // The reverse of the layout used by bracket: 2301 gives season 2, stage 23 % 10 = 3 and row 1.
  const int season = reportId / 1000, stage = reportId / 100 % 10, row = reportId % 100;
  const std::vector<Slot> slots = bracketGuilds(guilds);
  std::vector<client::GuildTeamStage> stages =
      season == kSeason ? bracket(slots, kSeason, kSeasonStages, kOpenStage) : bracket(slots, season, 4, 0);
  const client::GuildTeamFightVo* fought = nullptr;
  // The id comes from the client, so stage and row are checked before they index anything. A
  // negative id gives a stage of 0 or less and is turned away by the first test, so a negative row
  // is never used.
  if (stage >= 1 && stage <= static_cast<int>(stages.size()) &&
      row < static_cast<int>(stages[stage - 1].pairings.size()))
    fought = &stages[stage - 1].pairings[static_cast<std::size_t>(row)];
  // A pairing still waiting or under way has no bouts to show and is treated like an unknown one:
  // the answer goes out with a count of 0.
  if (fought && (fought->sign1 == 0 || fought->sign1 == 3)) fought = nullptr;
  client::GuildTeamReportHead head;
  std::vector<client::FightReport> reports;
  if (fought) {
    auto& side1 = squadsOf(war, guilds, fought->guild_id1);
    auto& side2 = squadsOf(war, guilds, fought->guild_id2);
    // Seeding with the report id starts the generator alike each time, so asking again for the
    // same report does not draw different numbers.
    std::mt19937 random(static_cast<unsigned>(reportId));
    for (int squad = 1; squad <= 3; ++squad) {
      auto a = fighters(side1[squad]), b = fighters(side2[squad]);
      // A squad with nobody on one side has no bout, so there may be fewer than three reports.
      if (a.empty() || b.empty()) continue;
      reports.push_back(fightreport::simulateBattle(a, b, random));
    }
  }
  // The count leads the message, so the battles are simulated before anything is written.
  head.count = static_cast<std::int16_t>(reports.size());
  platform::MessageWriter answer = platform::recordMessage<18042>(head);
  // Each bout is a short record followed at once by its report, the order the client reads them
  // in. The numbers go by bout, not by squad: 1 with 3, 2 with 2, 3 with 1. If squad 2 had no
  // bout, squad 3's becomes number 2.
  for (std::size_t i = 0; i < reports.size(); ++i) {
    platform::writeRecord(
        answer, client::GuildTeamBoutBuff{static_cast<std::int8_t>(i + 1), static_cast<std::int8_t>(3 - i)});
    fightreport::writeReport(answer, reports[i]);
  }
  return answer;
}

// This season's first semi-final (the pairing whose beginning the server tells).
client::GuildTeamFightVo firstSemiFinal(const GuildWorld& guilds) {
  // Stages are stored from index 0, so stage 3 is at index 2. It needs kOpenStage to be no greater
  // than kSeasonStages, or the index would run past the end.
  return bracket(bracketGuilds(guilds), kSeason, kSeasonStages, kOpenStage)[kOpenStage - 1].pairings.front();
}

}  // namespace

// Counts one fight of the role on this connection towards the start of the first semi-final. Only
// members of its two guilds move the counter. The fight that brings it to 0 sets the begun mark
// and sends 18047 to the entered members of both guilds, each with the name of the other one.
void countGuildWarFight(World& world, peers::GameServer& server, int connection) {
  std::optional<DemoRole> role = world.entered(connection);
  if (!role) return;
  std::map<int, int> roleByConnection;
  {
    // The connections are copied under world.mutex, which is released before the other two are
    // taken, so the three locks are never held together.
    std::lock_guard lock(world.mutex);
    for (const auto& [linked, entered] : world.enteredByConnection) roleByConnection[linked] = entered.id;
  }
  GuildWorld& guilds = world.part<GuildWorld>();
  GuildTeamWorld& war = world.part<GuildTeamWorld>();
  std::vector<std::pair<int, std::string>> told;  // connection, the other guild
  {
    // scoped_lock takes both mutexes without risk of deadlock, whatever order another thread asks
    // for them in.
    std::scoped_lock lock(guilds.mutex, war.mutex);
    const client::GuildTeamFightVo semiFinal = firstSemiFinal(guilds);
    auto otherGuild = [&](int roleId) -> std::optional<std::string> {
      const DemoGuild* guild = guilds.guildOf(roleId);
      if (guild && guild->id == semiFinal.guild_id1) return semiFinal.guild_name2;
      if (guild && guild->id == semiFinal.guild_id2) return semiFinal.guild_name1;
      return std::nullopt;
    };
    // The order of the tests matters, because the last one also counts down. Once the fight has
    // begun, or for a role of another guild, the evaluation stops before it. With 2 left, the
    // first fight gives 1 and returns; the next gives 0 and goes on.
    if (war.semiFinalBegun || !otherGuild(role->id) || --war.fightsBeforeSemiFinal > 0) return;
    // Set under the lock, so just one fight can get past the test above and the notice is sent
    // once.
    war.semiFinalBegun = true;
    for (const auto& [linked, roleId] : roleByConnection)
      if (std::optional<std::string> other = otherGuild(roleId)) told.push_back({linked, *other});
  }
  // Sending waits until both locks are released, which is why the names were copied into the list.
  for (const auto& [linked, other] : told) server.send(linked, client::GuildTeamMatchBegun{other});
}

void teachGuildTeamFight(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachGuildTeamFight);
void teachGuildTeamFight(World& world, peers::MessageTable& table) {
  GuildWorld& guilds = world.part<GuildWorld>();
  GuildTeamWorld& war = world.part<GuildTeamWorld>();
  {
    // The counter is set once, when the handlers are taught; a change to the environment variable
    // after that has no effect.
    std::lock_guard lock(war.mutex);
    war.fightsBeforeSemiFinal = fightsBeforeSemiFinal();
  }
  table.teach<client::GuildAsk, 18040>(
      "guild war state",
      [&world, &guilds, &war](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::scoped_lock lock(guilds.mutex, war.mutex);
        client::GuildTeamFightInfo info;
        // The value moves from 3 to 4 when the semi-final begins, in step with the signs in the
        // bracket and the countdown below.
        info.fight_type = static_cast<std::int8_t>(war.semiFinalBegun ? kOpenStage + 1 : kOpenStage);
        info.day = 5;
        info.start_time = 19 * 3600;
        // Before the beginning the countdown is an estimate that only moves when a fight is
        // counted: 3 fights left show 24 seconds.
        info.fight_time = war.semiFinalBegun ? kSecondsToFinal : war.fightsBeforeSemiFinal * kSecondsPerFight;
        const std::vector<Slot> slots = bracketGuilds(guilds);
        info.fight_list_now = bracket(slots, kSeason, kSeasonStages, kOpenStage, war.semiFinalBegun);
        const DemoGuild* guild = guilds.guildOf(role->id);
        if (guild) {
          for (const GuildMember& member : guild->members) info.mine_fight_num += member.fight;
          auto slot =
              std::find_if(slots.begin(), slots.end(), [guild](const Slot& s) { return s.id == guild->id; });
          // Only the first two places count as taking part, which are those of the qualified
          // guilds when both exist. The guild in slot 1 is then reported as number 2; a guild
          // outside the bracket is reported with 0 for both fields.
          const bool in = slot != slots.end() && slot - slots.begin() < 2;
          info.mine_sign = in ? 1 : 0;
          info.mine_num = static_cast<std::int16_t>(in ? slot - slots.begin() + 1 : 0);
        }
        server.send(connection, info);
      });
  table.teach<client::GuildAsk, 18041>(
      "last guild war", [&guilds](peers::GameServer& server, int connection, const client::GuildAsk&) {
        std::lock_guard lock(guilds.mutex);
        // Season 1 is played through all four stages with none open, so it has a final and every
        // pairing has bouts to ask for.
        server.send(connection, client::GuildTeamLastSeason{bracket(bracketGuilds(guilds), 1, 4, 0)});
      });
  table.teach<client::GuildTeamReportRequest>(
      "guild war bouts", [&guilds, &war](peers::GameServer& server, int connection,
                                         const client::GuildTeamReportRequest& asked) {
        // Showing bouts may create squads for either guild, so the war's mutex is needed although
        // this looks like a plain read.
        std::scoped_lock lock(guilds.mutex, war.mutex);
        server.send(connection, bouts(war, guilds, asked.fight_report_id));
      });
  // Kept apart from the message type, since it needs only the connection. A role without a guild
  // gets an empty answer, and the team number is 0 for a member in no squad.
  auto ownSquads = [&world, &guilds, &war](peers::GameServer& server, int connection) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    std::scoped_lock lock(guilds.mutex, war.mutex);
    const DemoGuild* guild = guilds.guildOf(role->id);
    client::GuildTeamMine answer;
    if (guild) {
      auto& squads = squadsOf(war, guilds, guild->id);
      answer.squads = squadRecords(squads);
      answer.mine_team_num = static_cast<std::int8_t>(squadOfRole(squads, role->id));
    }
    server.send(connection, answer);
  };
  table.teach<client::GuildAsk, 18043>(
      "own guild war squads", [ownSquads](peers::GameServer& server, int connection,
                                          const client::GuildAsk&) { ownSquads(server, connection); });
  table.teach<client::GuildTeamJoinRequest>(
      "join a guild war squad", [&world, &guilds, &war](peers::GameServer& server, int connection,
                                                        const client::GuildTeamJoinRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::scoped_lock lock(guilds.mutex, war.mutex);
        const DemoGuild* guild = guilds.guildOf(role->id);
        const bool qualified = guild && std::find(std::begin(kQualified), std::end(kQualified), guild->id) !=
                                            std::end(kQualified);
        // Without a guild the code is 2, outside the qualified guilds 49, and a squad other than 1
        // to 3 gives 0. The range is checked before the number is used as a key, so no fourth
        // squad is created.
        int code = !guild ? 2 : !qualified ? 49 : asked.squad < 1 || asked.squad > 3 ? 0 : 1;
        if (code == 1) {
          auto& squads = squadsOf(war, guilds, guild->id);
          // A role already in the asked squad skips the size test, because its old place is given
          // up before the new one is taken. Anyone else gets 50 when the squad is full, and then
          // keeps the squad they had.
          if (squadOfRole(squads, role->id) != asked.squad &&
              squads[asked.squad].size() >= GuildTeamWorld::kSquadSize)
            code = 50;
          if (code == 1) {
            // Removing the role from every squad first keeps it in one at most. The entry is then
            // made afresh, so it carries the role's present level.
            for (auto& [squad, members] : squads)
              std::erase_if(members, [&role](const client::GuildTeamVo& m) { return m.id == role->id; });
            squads[asked.squad].push_back(teamMember(role->id, role->name, role->job, role->level));
          }
        }
        server.send<18044>(connection, client::GuildResult{static_cast<std::int8_t>(code)});
      });
  table.teach<client::GuildTeamKickRequest>(
      "remove from a guild war squad", [&world, &guilds, &war](peers::GameServer& server, int connection,
                                                               const client::GuildTeamKickRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        std::scoped_lock lock(guilds.mutex, war.mutex);
        DemoGuild* guild = guilds.guildOf(role->id);
        const GuildMember* self = guild ? guild->member(role->id) : nullptr;
        // The code starts at 0 for a leader and becomes 1 only if somebody was really removed, so
        // an id not in that squad is answered 0.
        int code = !guild ? 2 : !self || self->pos > 2 ? 51 : 0;
        if (guild && code == 0) {
          auto& members = squadsOf(war, guilds, guild->id)[asked.squad];
          if (std::erase_if(members, [&asked](const client::GuildTeamVo& m) { return m.id == asked.id; }) > 0)
            code = 1;
        }
        server.send<18045>(connection, client::GuildResult{static_cast<std::int8_t>(code)});
      });
  table.teach<client::GuildTeamOtherRequest>(
      "another guild's war squads",
      [&guilds, &war](peers::GameServer& server, int connection, const client::GuildTeamOtherRequest& asked) {
        std::scoped_lock lock(guilds.mutex, war.mutex);
        client::GuildTeamOther answer;
        answer.squads = squadRecords(squadsOf(war, guilds, asked.guild_id));
        auto guild = guilds.guilds.find(asked.guild_id);
        // One of the world's guilds reports its real level and size. A made guild exists only in
        // the bracket, so its name is looked up there, and its size of 9 matches the nine fighters
        // squadsOf makes for it.
        if (guild != guilds.guilds.end()) {
          answer.guild_name = guild->second.name;
          answer.guild_lv = static_cast<std::int8_t>(guild->second.level);
          answer.guild_num = static_cast<std::int16_t>(guild->second.members.size());
        } else {
          for (const Slot& slot : bracketGuilds(guilds))
            if (slot.id == asked.guild_id) answer.guild_name = slot.name;
          answer.guild_lv = 3;
          answer.guild_num = 9;
        }
        server.send(connection, answer);
      });
}

}  // namespace devserver
